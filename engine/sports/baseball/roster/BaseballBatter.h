#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/sports/baseball/roster/BaseballPlayer.h"

namespace VexoEngine20 {

// A position player: batting and base-running counters, fielding positions, and every batting
// statistic derived from them (average, OBP, slugging, OPS, runs created, wOBA, VORP, WAR), from
// which come the rating, the price, the level, streaks and the archetype.
class BaseballBatter : public BaseballPlayer {
    VEXO_RECORD(BaseballBatter)
public:
    static constexpr const char OF_POSITION[] = "OF";
    static constexpr const char UT_POSITION[] = "UT";
    static constexpr const char MI_POSITION[] = "MI";
    static constexpr const char CI_POSITION[] = "CI";
    static constexpr const char DH_POSITION[] = "DH";
    static constexpr const char C_POSITION[] = "C";
    static constexpr int32_t STRATEGY_CONTACT = 0;
    static constexpr int32_t STRATEGY_POWER = 1;
    static constexpr int32_t STRATEGY_SPEED = 2;
    static constexpr int32_t STRATEGY_DEFENSE = 3;

    static constexpr int32_t BATTER_TITLE_PLAYER_WEEK = 1;
    static constexpr int32_t BATTER_TITLE_PLAYER_MONTH = 2;
    static constexpr int32_t BATTER_TITLE_DEFENDER_YEAR = 3;
    static constexpr int32_t BATTER_TITLE_CUP_MVP = 4;
    static constexpr int32_t BATTER_TITLE_ALL_STAR = 5;
    static constexpr int32_t BATTER_TITLE_INTERNATIONAL_PLAYER = 6;
    static constexpr int32_t BATTER_TITLE_POSITION_YEAR = 7;
    static constexpr int32_t BATTER_TITLE_BATTING_TITLE = 8;
    static constexpr int32_t BATTER_TITLE_RBI_TITLE = 9;
    static constexpr int32_t BATTER_TITLE_HR_TITLE = 10;
    static constexpr int32_t BATTER_TITLE_ROOKIE_YEAR = 11;
    static constexpr int32_t BATTER_TITLE_MVP_CANDIDATE = 12;
    static constexpr int32_t BATTER_TITLE_WORLD_CUP = 13;
    static constexpr int32_t BATTER_TITLE_POWER_CONTEST = 14;
    static constexpr int32_t BATTER_TITLE_JEUX_PARIS = 15;
    static constexpr int32_t BATTER_TITLE_MVP = 18;

    // The generators draw from this table: the six doubled positions are twice as likely as C or SS.
    static constexpr std::array<std::string_view, 14> POSITIONS{"1B", "1B", "2B", "2B", "3B", "3B", "RF",
                                                                "RF", "CF", "CF", "LF", "LF", "C",  "SS"};
    static constexpr std::array<std::string_view, 9> POSITIONS_LIST{"1B", "2B", "3B", "RF", "CF",
                                                                    "LF", "SS", "C",  "DH"};

    int32_t initialAtBat = 0;
    int32_t seasonAtBat = 0;
    int32_t initialDoubleHits = 0;
    int32_t seasonDoubleHits = 0;
    int32_t initialTripleHits = 0;
    int32_t seasonTripleHits = 0;
    int32_t initialRbi = 0;
    int32_t seasonRbi = 0;
    int32_t initialStealsAttempts = 0;
    int32_t seasonStealsAttempts = 0;
    int32_t initialSteals = 0;
    int32_t seasonSteals = 0;
    // Steal attempts against the player while he catches (season only).
    int32_t SeasonStealsAgainstAttempts = 0;
    int32_t SeasonStealsAgainstMade = 0;
    int32_t MaxRbi = 0;
    int32_t MaxSteals = 0;
    // The best game score since the last reset; see SetLastGameScore.
    int32_t lastGameScore = 0;
    // One of POSITIONS_LIST, or a family: "OF", "UT", "CI", "MI".
    std::string preferedPosition;
    // The position played now; empty until the team places him.
    std::string currentPosition;
    bool IsSwitchHitter = false;
    // -1 without a focus, else one of the STRATEGY_ values.
    int32_t FocusStrategy = -1;
    // The career OPS when the batter was generated; 0 when not set.
    double BaseCareerOps = 0;
    // A franchise player's overrides of the rating inputs; 0 means not set.
    double BaseBattingAverage = 0;
    double BaseHits = 0;
    double BaseDoubles = 0;
    double BaseTriples = 0;
    double BaseHomeruns = 0;
    double BaseSteals = 0;
    bool HasChangedPosition = false;

    BaseballBatter();
    explicit BaseballBatter(Platform::LoadTag t) : BaseballPlayer(t) {}

    void Visit(Platform::Archive& a) override;

    // Season counters (the game simulation).
    void IncreaseAtBat() { ++seasonAtBat; }
    void DecreaseAtBat() { --seasonAtBat; }
    void IncreaseHits() override;
    void IncreaseDoubleHits();
    void IncreaseTripleHits();
    void IncreaseHomeruns() override;
    void IncreaseRuns() override;
    void IncreaseRbi();
    void IncreaseStrikeouts();
    void IncreaseStealAttempts(bool success);
    void IncreaseStealsAgainst(bool success);
    void IncreaseInitialStealsForRookie(int bonus) { initialSteals += bonus; }

    int LastGameScore() const { return lastGameScore; }
    // Replaces the kept score when the value is 0 or higher than it.
    void SetLastGameScore(int value);

    // Career counts.
    double AtBat() const { return static_cast<double>(initialAtBat) + seasonAtBat; }
    double DoubleHits() const { return static_cast<double>(initialDoubleHits) + seasonDoubleHits; }
    double TripleHits() const { return static_cast<double>(initialTripleHits) + seasonTripleHits; }
    double Rbi() const { return static_cast<double>(initialRbi) + seasonRbi; }
    double Steals() const { return static_cast<double>(initialSteals) + seasonSteals; }
    double StealAttempts() const { return static_cast<double>(initialStealsAttempts) + seasonStealsAttempts; }
    double Singles() const;
    double SeasonSingles() const;

    // Rates: 0 where a divisor is 0 (no at-bats, plate appearances or attempts).
    double SeasonAverage() const;
    double Average() const;
    double AverageToHit() const;
    double SeasonObp() const;
    double Obp() const;
    double ObpForRating() const;
    double SeasonSluggingAverage() const;
    double SluggingAverage() const;
    double SluggingAverageForRating() const;
    double SeasonOps() const { return SeasonObp() + SeasonSluggingAverage(); }
    double CareerOps() const { return Obp() + SluggingAverage(); }
    double CareerOpsForRating() const;
    double SeasonRunsCreated() const;
    double CareerRunsCreated() const;
    double StealPercentage() const;
    double StealPercentageForRating() const;
    double SeasonStealPercentage() const;
    double SeasonStealsAgainstPercentage() const;
    double SeasonWoba() const;
    // 0 for a career without a plate appearance.
    double CareerWoba() const;
    int LineupValue() const;

    // Value.
    double GetSeasonWobaPlus(double leagueAverageWoba) const;
    double GetSeasonVorp(double leagueAverageRunsPerOut) const;
    // The argument is the league's runs per out.
    double GetSeasonWar(double leagueAverageRa9) const override;
    double GetSeasonQuickWar() const override;
    double GetCareerQuickWar() const override;
    double GetCareerVorp() const;
    double GetCareerVorpOnSeasonBase() const;
    int GetSeasonPowerSpeed() const;
    double GetSeasonHrRatio() const;
    double GetSeasonWalksRatio() const;
    double GetSeasonKRatio() const;
    double GetBestBatterWorldScore() const;

    // Inputs of the at-bat model.
    double GetDoublesFactorToHit() const;
    double GetTriplesFactorToHit() const;
    double GetHomerunFactorToHit() const;
    // The chances that a hit of his is a double or a triple: the share of his hits (of his base
    // hits while his franchise base values are set), with EXTRA_BASE_PRIOR_HITS hits at the
    // league's share added. A share read per hit reproduces itself, so the league's doubles and
    // triples hold over any number of games and seasons; a short record reads near the league's.
    static constexpr double EXTRA_BASE_PRIOR_HITS = 100;
    double GetDoublesShareOfHits() const;
    double GetTriplesShareOfHits() const;
    double GetTrueStealPercentage() const;

    // Positions.
    std::string GetPositionLetter() const override { return preferedPosition; }
    bool IsPlayingAtPosition(const std::string& position) const override { return position == preferedPosition; }
    bool IsPlayingAtPreferredPosition() const;
    bool IsPlayingAtUtilitySpot() const { return IsPlayingAtPosition(currentPosition); }
    bool IsPlayingAtUtilitySpot(const std::string& position) const;
    // Once per career, except at creation.
    void ChangePosition(const std::string& position, bool isFromCreation);
    int GetRealDefenseRating() const override;

    // Titles.
    void AddTitle(int title) override;
    void BecomesAllStar() override;
    bool IsMvp() override;
    void CheckForTitles() override {}

    // Rating, price, level.
    int GetPlayerRating() const override;
    int GetPlayerRatingForTrade() const override;
    int GetPlayerPrice() override;
    void EvolvePlayerIfNeeded() override;
    void UpdatePlayerAfterSeason(bool fromPreSeason) override;
    void FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore) override;
    bool IsReadyForRetirement() override;
    bool IsHot() const override;
    bool IsCold() const override;
    PlayerArchetype GetPlayerArchetype() const override;
    std::string GetNotableFactsAboutPlayer() const override;

    // An invented batter with a past career; a coefficient of 0 or less takes the level's own.
    static std::shared_ptr<BaseballBatter> GenerateBatter(const std::string& name, const std::string& position,
                                                          int level, double initialCoeff);
    void OnPlayerGenerated(bool isRealPlayer) override;
    using BaseballPlayer::SetStatsFromProdigy;
    void SetStatsFromProdigy(int skill1, int skill2, int skill3, int skill4) override;
    using BaseballPlayer::UpdateFromFranchisePlayer;
    void UpdateFromFranchisePlayer(int stat1, int stat2, int stat3, int stat4, int stat5) override;
    void ResetAllCareerStatsForMyPlayer() override;

    // Batting order: the best wOBA first (the career one until 25 season at-bats); for std::stable_sort.
    static bool LINEUP_WOBA_COMPARATOR(const std::shared_ptr<BaseballBatter>& a, const std::shared_ptr<BaseballBatter>& b);

protected:
    int MainTrainingHitsBonus() const override { return 1; }

private:
    double SeasonPlateAppearances() const { return static_cast<double>(seasonAtBat) + seasonWalks; }
    double CareerPlateAppearances() const { return AtBat() + Walks(); }
    bool HasBaseBattingAverage() const { return BaseBattingAverage > 0; }
};

} // namespace VexoEngine20
