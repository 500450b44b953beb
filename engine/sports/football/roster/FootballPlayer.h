#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/league/SportsPlayer.h"

namespace VexoEngine20 {

// The football player: a field position, season and career counters by kind of play, four line
// ratings, the success score of the running game, rating, price, generation and rollover.
//
// The career counters are the player's abilities: set at generation, changed by university
// specialities and the franchise-player update, and grown at each rollover by the season counters
// (what the games wrote), as the season's games join InitialGames.
// A ratio without attempts, games or makes is 0 (the unguarded ones included), never a
// non-finite value.
class FootballPlayer : public SportsPlayer {
    VEXO_RECORD(FootballPlayer)
public:
    static constexpr int32_t POSITION_QUATERBACK = 0;
    static constexpr int32_t POSITION_HALFBACK = 1;
    static constexpr int32_t POSITION_FULLBACK = 2;
    static constexpr int32_t POSITION_CENTER = 3;
    static constexpr int32_t POSITION_GUARD = 4;
    static constexpr int32_t POSITION_TACKLE = 5;
    static constexpr int32_t POSITION_WIDE_RECEIVER = 6;
    static constexpr int32_t POSITION_TIGHT_END = 7;
    static constexpr int32_t POSITION_DEFENSIVE_END = 10;
    static constexpr int32_t POSITION_DEFENSIVE_TACLE = 11;
    static constexpr int32_t POSITION_LINEBACKER = 12;
    static constexpr int32_t POSITION_CORNER_BACK = 13;
    static constexpr int32_t POSITION_SAFETY = 14;
    static constexpr int32_t POSITION_KICKER = 15;
    // The punter of the game.
    static constexpr int32_t POSITION_KICKOFF_RETURNER = 16;

    static constexpr int32_t TITLE_PLAYER_WEEK = 1;
    static constexpr int32_t TITLE_PLAYER_MONTH = 2;
    static constexpr int32_t TITLE_PLAYER_ROTY = 4;
    static constexpr int32_t TITLE_CUP_MVP = 5;
    static constexpr int32_t TITLE_PLAYER_ALL_STAR = 6;
    static constexpr int32_t TITLE_PLAYER_POSITION_YEAR = 7;
    static constexpr int32_t TITLE_PLAYER_MVP_CANDIDATE = 9;
    static constexpr int32_t TITLE_PLAYER_MVP = 11;

    static constexpr float GENERATE_MIN_AMPLITUDE = 0.85f;
    static constexpr float GENERATE_MAX_AMPLITUDE = 1.15f;

    int32_t playerPosition = POSITION_QUATERBACK;
    // The 21 season counters, added to their career counters and reset together.
    int32_t seasonPassingAttempts = 0;
    int32_t seasonPassingMade = 0;
    int32_t seasonPassingTotalYards = 0;
    int32_t seasonPassingTouchdown = 0;
    int32_t seasonReceivedTouchdown = 0;
    int32_t seasonRushedTouchdown = 0;
    int32_t seasonPassingInterceptions = 0;
    int32_t seasonPassingSacks = 0;
    int32_t seasonReceivingTargets = 0;
    int32_t seasonReceivingReceptions = 0;
    int32_t seasonReceivingYards = 0;
    int32_t seasonDefenseInterceptions = 0;
    int32_t seasonDefenseSacks = 0;
    int32_t seasonDefenseTkl = 0;
    int32_t seasonRushingAttempts = 0;
    int32_t seasonRushingYards = 0;
    int32_t seasonFgAttempts = 0;
    int32_t seasonFgMade = 0;
    int32_t seasonFgYards = 0;
    int32_t seasonPuntsMade = 0;
    int32_t seasonPuntsYards = 0;
    int32_t careerPassingAttempts = 0;
    int32_t careerPassingMade = 0;
    int32_t careerPassingTotalYards = 0;
    int32_t careerPassingTouchdown = 0;
    int32_t careerReceivedTouchdown = 0;
    int32_t careerRushedTouchdown = 0;
    int32_t careerPassingInterceptions = 0;
    int32_t careerPassingSacks = 0;
    int32_t careerRushingAttempts = 0;
    int32_t careerRushingYards = 0;
    int32_t careerReceivingTargets = 0;
    int32_t careerReceivingReceptions = 0;
    int32_t careerReceivingYards = 0;
    int32_t careerDefenseInterceptions = 0;
    int32_t careerDefenseInterceptionsYards = 0;
    int32_t careerDefenseFumbles = 0;
    int32_t careerDefenseSacks = 0;
    int32_t careerDefenseTkl = 0;
    int32_t careerDefenseTklAst = 0;
    int32_t careerFgAttempts = 0;
    int32_t careerFgMade = 0;
    int32_t careerFgYards = 0;
    int32_t careerPuntsMade = 0;
    int32_t careerPuntsYards = 0;
    // Blocking 0..99 on pass and run plays.
    int32_t offensiveLinePassingRating = 0;
    int32_t offensiveLineRunningRating = 0;
    // Rushing the line 0..99 against pass and run plays.
    int32_t defensiveLinePassingRating = 0;
    int32_t defensiveLineRunningRating = 0;
    // Success score of the current game.
    int32_t lastGameScore = 0;
    int32_t SeasonGamescore = 0;
    std::string teamId;
    // Earned while potential is spent; lowered with age.
    int32_t PotentialBonus = 0;
    // Kept with the record; the football module neither sets nor reads it.
    bool IsDravCoverAthlete = false;

    FootballPlayer() = default;
    explicit FootballPlayer(Platform::LoadTag t) : SportsPlayer(t) {}

    void Visit(Platform::Archive& a) override;

    // Categories.
    bool isOffensive() const { return playerPosition < 10; }
    bool isDefensive() const { return playerPosition >= 10 && playerPosition <= 14; }
    bool isInSpecialTeam() const { return playerPosition >= 15 && playerPosition <= 16; }
    bool isPotentialReceiver() const { return playerPosition >= 6 && playerPosition <= 7; }
    bool isRusher() const { return seasonRushingAttempts > 0 || careerRushingAttempts > 0; }
    // A dense index 0..14: the code, minus 2 above 9.
    int GetPlayerPositionIndex() const { return playerPosition > 9 ? playerPosition - 2 : playerPosition; }

    // SportsPlayer, in the order of its slots.
    std::string ToString() const override;
    int GetPlayerPrice() override;
    bool IsReadyForRetirement() override;
    bool IsMvp() override;
    int GetPlayerRating() const override;
    void EvolvePlayerIfNeeded() override;
    void CheckForTitles() override {}
    // His position code as text, the key the team's needs are listed under: without it the free-
    // agent search would find nobody for any need.
    bool IsPlayingAtPosition(const std::string& position) const override;
    // gameScore is not used.
    void FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore) override;
    bool IsHot() const override { return false; }
    bool IsCold() const override { return false; }
protected:
    float GetBasePrice() const override;
public:
    void UpdatePlayerAfterSeason(bool isPreseason) override;
    void AddTitle(int title) override;
    void BecomesAllStar() override;
    void UpdateFromFranchisePlayer(int stat1, int stat2, int stat3, int stat4, int stat5) override;
    using SportsPlayer::UpdateFromFranchisePlayer;

    // Ratings.
    // The rating, or 80 % of it while injured.
    int GetPlayerRatingAdjusted() const;
    // "?" for a rookie.
    std::string GetFormattedRating() const;
    int GetOffensiveRatingForPlay(bool isRunningPlay) const {
        return isRunningPlay ? offensiveLineRunningRating : offensiveLinePassingRating;
    }
    int GetDefensiveRatingForPlay(bool isRunningPlay) const {
        return isRunningPlay ? defensiveLineRunningRating : defensiveLinePassingRating;
    }
    int GetOffensiveTotalRating() const;
    int GetDefensiveTotalRating() const;
    bool ShouldRetireBecauseOfPerformance() const { return GetPlayerRating() <= 50; }
    bool CanBeTrained() const;
    int getNextTrainingLevelPrice() const;
    double contractFormatted() const { return ContractFormatted(); }

    // Game events; GS is lastGameScore, divisions are integer.
    void onPassSuccessful(int yards);
    void onPassForTouchdown();
    void onPassReceivedForTouchdown();
    // Called for the thrower and for the intercepting defender: both counters move.
    void onPassInterception();
    void onSack();
    void onReception(bool success, int yards);
    void onRushTouchdown();
    void onSackMade() { ++seasonDefenseSacks; }
    void OnDefenseTackle() { ++seasonDefenseTkl; }
    void ApplyCoachingBonus(int bonus) { lastGameScore += bonus; }
    void ResetLastGamescore();

    // Statistics: career values unless the name says season.
    int getQuaterbackSacks() const { return careerPassingSacks; }
    int getPassingAttempts() const { return careerPassingAttempts; }
    int getPassingMade() const { return careerPassingMade; }
    int getPassingYards() const { return careerPassingTotalYards; }
    double GetSeasonPassingPercentage() const;
    double GetPassingPercentage() const;
    int getPassingInterceptions() const;
    double getPassingYardsAverage() const;
    double getSeasonPassingYardsAverage() const;
    int getReceivingYards() const { return careerReceivingYards; }
    int getReceivingTargets() const { return careerReceivingTargets; }
    int getReceivingReceptions() const { return careerReceivingReceptions; }
    double getReceivingPercentage() const;
    double getReceivingAverageYards() const;
    double getSeasonReceivingPercentage() const;
    double getSeasonReceivingYardsAverage() const;
    int getRushingYards() const { return careerRushingYards; }
    int getRushingAttempts() const { return careerRushingAttempts; }
    double getRushingYardsAverage() const;
    double getSeasonRushingAverageYards() const;
    double getFieldGoalSuccessPercentage() const;
    double getSeasonFieldGoalSuccessPercentage() const;
    double getSeasonFieldGoalYardsAverage() const;
    int getFieldGoalAttempts() const { return careerFgAttempts; }
    int getFieldGoalMade() const { return careerFgMade; }
    double getFieldGoalYardsAverage() const;
    int GetDefenseSacks() const;
    int getPuntYards() const { return careerPuntsYards; }
    int getPuntsMade() const { return careerPuntsMade; }
    double getPuntYardsAverage() const;
    double GetSeasonPuntYardsAverage() const;

    // Generation from the league averages. An initialCoeff below 0.1 takes the level's own.
    static std::shared_ptr<FootballPlayer> generatePlayer(const std::string& name, int position, int level,
                                                          double initialCoeff);
    static void GeneratePassing(FootballPlayer& player, double coeff);
    static void GenerateRushing(FootballPlayer& player, double coeff);
    static void GenerateReceiving(FootballPlayer& player, double coeff);
    static void GenerateDefense(FootballPlayer& player, double coeff);
    static void GenerateKicking(FootballPlayer& player, double coeff);
    static void GenerateReturns(FootballPlayer& player, double coeff);
    static void GenerateOffensiveLineRating(FootballPlayer& player);
    // One gaussian D100.
    static int GetLineRating();
    // (int)(g x baseValue x coeff x U(0.85, 1.15)), g the initial games when forEachGame.
    static int GenerateCarac(const FootballPlayer& player, double baseValue, double coeff, bool forEachGame);
};

} // namespace VexoEngine20
