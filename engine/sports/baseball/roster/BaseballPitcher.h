#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/sports/baseball/roster/BaseballPlayer.h"

namespace VexoEngine20 {

// A pitcher: innings, decisions, saves, roles and game scores. The shared counters count what he
// allowed and the strikeouts he made; ERA, WHIP, per-nine rates, FIP, VORP and WAR follow, and
// from the career ERA the rating, the price, the level and retirement.
//
// Innings are a real number: whole innings plus 0.3 per further out (x.3, x.6, then x+1).
class BaseballPitcher : public BaseballPlayer {
    VEXO_RECORD(BaseballPitcher)
public:
    static constexpr const char STARTER_POSITION_LETTERS[] = "SP";
    static constexpr const char RELIEVER_POSITION_LETTERS[] = "RP";
    static constexpr int32_t QUALITY_START_TRESHOLD = 60;

    static constexpr int32_t PITCHER_TITLE_PLAYER_WEEK = 1;
    static constexpr int32_t PITCHER_TITLE_PLAYER_MONTH = 2;
    static constexpr int32_t PITCHER_TITLE_CUP_MVP = 4;
    static constexpr int32_t PITCHER_TITLE_ALL_STAR = 5;
    static constexpr int32_t PITCHER_TITLE_INTERNATIONAL_PLAYER = 6;
    static constexpr int32_t PITCHER_TITLE_SAVES_TITLE = 7;
    static constexpr int32_t PITCHER_TITLE_WINS_TITLE = 8;
    static constexpr int32_t PITCHER_TITLE_K_TITLE = 9;
    static constexpr int32_t PITCHER_TITLE_ERA_TITLE = 10;
    static constexpr int32_t PITCHER_TITLE_ROOKIE_YEAR = 11;
    static constexpr int32_t PITCHER_TITLE_MVP_CANDIDATE = 12;
    static constexpr int32_t PITCHER_TITLE_NO_HITTER = 13;
    static constexpr int32_t PITCHER_TITLE_CLOSER_YEAR = 14;
    static constexpr int32_t PITCHER_TITLE_PERFECT_GAME = 15;
    static constexpr int32_t PITCHER_TITLE_WORLD_CUP = 16;
    static constexpr int32_t PITCHER_TITLE_PITCHING_CONTEST = 17;
    static constexpr int32_t PITCHER_TITLE_JEUX_PARIS = 18;
    static constexpr int32_t PITCHER_TITLE_MVP = 20;

    double InitialInningsPlayed = 0;
    double SeasonInningsPlayed = 0;
    int32_t InitialWins = 0;
    int32_t SeasonWins = 0;
    int32_t InitialLoses = 0;
    int32_t SeasonLoses = 0;
    int32_t SeasonSaves = 0;
    int32_t SeasonSavesAttempts = 0;
    int32_t InitialSaves = 0;
    int32_t InitialSavesAttempts = 0;
    int32_t InitialNotEarnedRuns = 0;
    int32_t SeasonNotEarnedRuns = 0;
    // A starter by trade; a rotation pitcher is a starter not set as a reliever.
    bool IsStarter = true;
    bool IsSetAsReliever = false;
    // The best game score kept; see SetLastGameScore.
    int32_t lastGameScore = 0;
    int32_t SeasonQualityStartsCount = 0;
    int32_t SeasonCompleteGames = 0;
    int32_t SeasonShutouts = 0;
    // The career ERA when the pitcher was generated; 0 when not set.
    double BaseCareerEra = 0;
    bool IsSetAsCloser = false;
    std::vector<int32_t> ListSeasonGameScores;
    int32_t MaxKs = 0;
    int32_t MaxIps = 0;
    int32_t MaxWins = 0;
    int32_t MaxSaves = 0;
    int32_t MaxGamescore = 0;

    BaseballPitcher();
    explicit BaseballPitcher(Platform::LoadTag t) : BaseballPlayer(t) {}

    void Visit(Platform::Archive& a) override;

    // Season counters (the game simulation).
    void IncreaseInningsPlayed();
    void IncreasePitchesInGame(int pitches);
    void IncreaseStrikeouts();
    void IncreaseHomeruns() override;
    void IncreaseRuns() override;
    void IncreaseNotEarnedRuns();
    void IncreaseSeasonCompleteGames() { ++SeasonCompleteGames; }
    void IncreaseSeasonShutouts() { ++SeasonShutouts; }
    // Half as many runs allowed again: for fill-in pitchers whose invented career came out too good.
    void MakeReallyBad();

    int LastGameScore() const { return lastGameScore; }
    // Keeps the value when it is 0 or higher than the kept one; 60 or more is a quality start.
    void SetLastGameScore(int value);
    // As SetLastGameScore, and the score joins the season's list.
    void AddGameScore(int gamescore);
    std::vector<int32_t>& GetListSeasonGameScore() { return ListSeasonGameScores; }

    // Readers: 0 where a divisor is 0 (no innings, no batters, no decisions).
    double inningsPlayed() const { return InitialInningsPlayed + SeasonInningsPlayed; }
    double Era() const;
    double SeasonEra() const;
    double SeasonWhip() const;
    double Whip() const;
    double SeasonK9() const;
    double SeasonBb9() const;
    double SeasonHr9() const;
    double CareerK9() const;
    double CareerBb9() const;
    double StrikeoutsPerNine() const;
    double WalksPerNine() const;
    double OppAverage() const;
    double SeasonFip() const;
    double CareerFip() const;
    double CareerVorp() const;
    int CareerWins() const { return CareerCount(InitialWins, SeasonWins); }
    int CareerLoses() const { return CareerCount(InitialLoses, SeasonLoses); }
    int CareerSaves() const { return CareerCount(InitialSaves, SeasonSaves); }
    int CareerSaveAttempts() const { return CareerCount(InitialSavesAttempts, SeasonSavesAttempts); }
    double CareerStrikeouts() const { return Strikeouts(); }
    double WinningPercentage() const;
    bool IsCloser() const;
    // Neither a starter nor moved to the bullpen: in the rotation.
    bool IsInRotation() const { return IsStarter && !IsSetAsReliever; }

    // Value.
    double GetSeasonVorp(double leagueAverageRa9) const;
    double GetSeasonWar(double leagueAverageRa9) const override;
    double GetSeasonQuickWar() const override;
    double GetCareerQuickWar() const override;
    double GetCareerVorpOnSeasonBase() const;
    double GetBestPitcherWorldScore() const;

    using BaseballPlayer::FinishGame;
    void FinishGame(bool hasTeamWon, bool inLineup, bool isStarter, bool isCloser, bool shouldTakeWinOrLoss);

    // Rating, price, level.
    int GetPlayerRating() const override;
    int GetPlayerRatingForTrade() const override;
    int GetPlayerPrice() override;
    void EvolvePlayerIfNeeded() override;
    void UpdatePlayerAfterSeason(bool fromPreSeason) override;
    bool IsReadyForRetirement() override;
    bool ShouldRetireBecauseOfPerformance() override;
    bool IsHot() const override { return false; }
    bool IsCold() const override { return false; }
    std::string GetPositionLetter() const override;
    int GetRealDefenseRating() const override { return DefenseRating; }
    PlayerArchetype GetPlayerArchetype() const override;
    std::string GetNotableFactsAboutPlayer() const override;
    bool IsMvp() override;
    void CheckForTitles() override {}
    void AddTitle(int title) override;
    void BecomesAllStar() override;
    std::string ToString() const override;

    // An invented pitcher with a past career; a coefficient of 0 or less takes the level's own.
    static std::shared_ptr<BaseballPitcher> GeneratePitcher(const std::string& name, int level, bool isStarter,
                                                            double coeffArg);
    void OnPlayerGenerated(bool isRealPlayer) override;
    using BaseballPlayer::SetStatsFromProdigy;
    void SetStatsFromProdigy(int skill1, int skill2, int skill3, int skill4) override;

    // Orders for std::stable_sort, by season ERA (lowest first).
    // Rotation pitchers first.
    static bool STARTERS_ERA_COMPARATOR(const std::shared_ptr<BaseballPitcher>& a, const std::shared_ptr<BaseballPitcher>& b);
    // Bullpen pitchers first.
    static bool BULLPEN_ERA_COMPARATOR(const std::shared_ptr<BaseballPitcher>& a, const std::shared_ptr<BaseballPitcher>& b);
    // Bullpen first; a pitcher with at most 12 season innings counts as an ERA of 10.
    static bool BULLPEN_ALL_STAR_COMPARATOR(const std::shared_ptr<BaseballPitcher>& a,
                                            const std::shared_ptr<BaseballPitcher>& b);
    // Rotation pitchers ahead of the bullpen, the order inside each group kept.
    static bool BULLPEN_COMPARATOR(const std::shared_ptr<BaseballPitcher>& a, const std::shared_ptr<BaseballPitcher>& b);

protected:
    int MainTrainingHitsBonus() const override { return -1; }

private:
    static int CareerCount(int32_t initial, int32_t season);
    bool HasInnings() const { return inningsPlayed() > 0; }
    double PerNine(double count) const;
    double SeasonPerNine(double count) const;
};

} // namespace VexoEngine20
