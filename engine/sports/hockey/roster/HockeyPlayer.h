/*
 * Models a hockey player and freezes one season of his into a separate record. Two sets of
 * counters stand side by side, one for the running season and one for the finished ones, and the
 * inline totals add them on each call instead of storing a sum. PreferedPosition decides whether
 * he counts as a wing, centre, defender or goalie, yet skater and goalie counters exist in the
 * same object whatever the position. FinishGame receives the line of a finished game, and
 * HockeyPlayerHistory is built from a player, so it has to be taken while his season counters
 * still hold that season.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/SportsPlayer.h"

namespace VexoEngine20 {

// A declaration is enough here because the class is used only through a pointer; code that reads
// the stats needs the full type.
class HockeyGameStats;

// The hockey player: a position, the per-game base rates from which the game draws its chances,
// season and career counters (a total is season plus career), ratings and price, point shares,
// a yearly value history, aging, defence training and retirement.
//
// A ratio without shots, faceoffs or games is 0, so no rate, rating or price is ever not a number.
class HockeyPlayer : public SportsPlayer {
    VEXO_RECORD(HockeyPlayer)
public:
    // These values index POSITIONS, and their order carries meaning: IsOffensivePlayer() tests for
    // a value below POSITION_DEFENSE, so the three forward positions must stay under 3.
    static constexpr int32_t POSITION_LEFT_WING = 0;
    static constexpr int32_t POSITION_CENTER = 1;
    static constexpr int32_t POSITION_RIGHT_WING = 2;
    static constexpr int32_t POSITION_DEFENSE = 3;
    static constexpr int32_t POSITION_GOALIE = 4;
    static inline const std::array<std::string, 5> POSITIONS{"LW", "C", "RW", "D", "G"};

    // The title ids have gaps (3, 13 to 16, 18 and 19 are not used here), so treat them as keys
    // and not as positions in a dense array.
    static constexpr int32_t TITLE_PLAYER_WEEK = 1;
    static constexpr int32_t TITLE_PLAYER_MONTH = 2;
    static constexpr int32_t TITLE_CUP_MVP = 4;
    static constexpr int32_t TITLE_ALL_STAR = 5;
    static constexpr int32_t TITLE_POSITION_YEAR = 6;
    static constexpr int32_t TITLE_GOALS_TITLE = 7;
    static constexpr int32_t TITLE_ASSISTS_TITLE = 8;
    static constexpr int32_t TITLE_POINTS_TITLE = 9;
    static constexpr int32_t TITLE_DEFENDER_TITLE = 10;
    static constexpr int32_t TITLE_ROOKIE_YEAR = 11;
    static constexpr int32_t TITLE_MVP_CANDIDATE = 12;
    static constexpr int32_t TITLE_GOAL_YEAR = 17;
    static constexpr int32_t TITLE_MVP = 20;

    static constexpr int32_t PLAYER_TYPE_SHARP_SHOOTER = 0;
    static constexpr int32_t PLAYER_TYPE_ELITE_SHOOTER = 1;
    static constexpr int32_t PLAYER_TYPE_SHOT_CREATOR = 2;
    static constexpr int32_t PLAYER_TYPE_DEFENDING_FORWARD = 3;
    static constexpr int32_t PLAYER_TYPE_ELITE_DEFENDER = 4;
    static constexpr int32_t PLAYER_TYPE_PHYSICAL_DEFENDER = 5;
    static constexpr int32_t PLAYER_TYPE_WILDCARD_DEFENDER = 6;
    static constexpr int32_t PLAYER_TYPE_YOUNG_TALENT = 7;

    // Both bounds are floats. Widened to double they become about 0.89999998 and 1.10000002, so
    // they do not compare equal to the double literals 0.9 and 1.1.
    static constexpr float GENERATE_MIN_AMPLITUDE = 0.9f;
    static constexpr float GENERATE_MAX_AMPLITUDE = 1.1f;

    // Skater season counters.
    int32_t SeasonGoals = 0;
    int32_t SeasonAssists = 0;
    int32_t SeasonPenaltiesTime = 0;
    int32_t SeasonEvenStrengthGoals = 0;
    int32_t SeasonPowerPlayGoals = 0;
    int32_t SeasonShortHandedGoals = 0;
    int32_t SeasonGameWinningGoals = 0;
    int32_t SeasonEvenStrengthAssists = 0;
    int32_t SeasonPowerPlayAssists = 0;
    int32_t SeasonShortHandedAssists = 0;
    int32_t SeasonShotsOnGoal = 0;
    int32_t SeasonBlocks = 0;
    int32_t SeasonHits = 0;
    int32_t SeasonFaceoffWins = 0;
    int32_t SeasonFaceoffLosses = 0;
    int32_t SeasonHatTricks = 0;
    int32_t SeasonGoalsMadeOnIce = 0;
    int32_t SeasonGoalsAgainstOnIce = 0;
    bool HasTrainedDefense = false;
    int32_t PotentialBonus = 0;
    int32_t DefenseRating = 0;
    std::vector<double> ListSeasonWars;
    // Career counters of the finished seasons.
    int32_t careerGoals = 0;
    int32_t careerAssists = 0;
    // Points() does not read this field; it adds goals and assists, so changing this value alone
    // leaves the total as it was.
    int32_t careerPoints = 0;
    int32_t careerPenaltiesTime = 0;
    int32_t careerEvenStrengthGoals = 0;
    int32_t careerPowerPlayGoals = 0;
    int32_t careerShortHandedGoals = 0;
    int32_t careerGameWinningGoals = 0;
    int32_t careerEvenStrengthAssists = 0;
    int32_t careerPowerPlayAssists = 0;
    int32_t careerShortHandedAssists = 0;
    int32_t careerShotsOnGoal = 0;
    int32_t careerBlocks = 0;
    int32_t careerHits = 0;
    int32_t careerFaceoffWins = 0;
    int32_t careerFaceoffLosses = 0;
    int32_t careerHatTricks = 0;
    int32_t careerGoalsMadeOnIce = 0;
    int32_t careerGoalsAgainstOnIce = 0;
    // Goalie season and career counters.
    int32_t SeasonGoalsAgainst = 0;
    int32_t SeasonShotsAgainst = 0;
    int32_t SeasonSavesAgainst = 0;
    int32_t SeasonWins = 0;
    int32_t SeasonLoses = 0;
    int32_t SeasonShutouts = 0;
    int32_t SeasonQualityStarts = 0;
    int32_t SeasonReallyBadStarts = 0;
    int32_t careerGoalsAgainst = 0;
    int32_t careerShotsAgainst = 0;
    int32_t careerSavesAgainst = 0;
    int32_t careerWins = 0;
    int32_t careerLoses = 0;
    int32_t careerShutouts = 0;
    int32_t careerQualityStarts = 0;
    int32_t careerReallyBadStarts = 0;
    int32_t goalieDurability = 0;
    // Base rates: goals per shot, per-game assists, hits and blocks, saves per shot (goalies).
    double BaseFieldGoalPercentage = 0;
    double BaseAssistsPerGame = 0;
    double BaseHitsPerGame = 0;
    double BaseBlocksPerGame = 0;
    double BaseGoalieSavesPercentage = 0;
    int32_t MaxGoals = 0;
    int32_t MaxAssists = 0;
    int32_t MaxBlocks = 0;
    int32_t MaxSaves = 0;
    int32_t LastGameScore = 0;
    int32_t Order = 0;
    // The position predicates below all read this field. Until it is set, a new player counts as a
    // left wing, and so as an offensive player.
    int32_t PreferedPosition = POSITION_LEFT_WING;

    // Draws the defence rating 20..99, then the goalie durability, then the common player draws.
    HockeyPlayer();
    // Makes no hockey draws: the fields keep their initial values, so defence rating and
    // durability are 0 until they are filled in.
    explicit HockeyPlayer(Platform::LoadTag t) : SportsPlayer(t) {}

    void Visit(Platform::Archive& a) override;

    // A coefficient of -1 takes the level's.
    static std::shared_ptr<HockeyPlayer> GeneratePlayer(const std::string& name, int position, int level,
                                                        double coefficient);
    // Uniform in [0.9, 1.1), drawn anew on every call.
    static double GetAmplitude();
    void CalculateBaseStats();

    // Totals: season plus career.
    int Goals() const { return SeasonGoals + careerGoals; }
    // A total survives the change of season only if the season count is added to the career count
    // and cleared in the same step. With 20 and 50 the total is 70, and 0 + 70 keeps it; without
    // the clearing it would be 20 + 70 = 90.
    int Assists() const { return SeasonAssists + careerAssists; }
    int Shots() const { return SeasonShotsOnGoal + careerShotsOnGoal; }
    int Hits() const { return SeasonHits + careerHits; }
    int Blocks() const { return SeasonBlocks + careerBlocks; }
    int FaceoffWins() const { return SeasonFaceoffWins + careerFaceoffWins; }
    int FaceoffLosses() const { return SeasonFaceoffLosses + careerFaceoffLosses; }
    int GoalieShotsAgainst() const { return SeasonShotsAgainst + careerShotsAgainst; }
    int GoalieGoalsAgainst() const { return SeasonGoalsAgainst + careerGoalsAgainst; }
    int SavesAgainst() const { return SeasonSavesAgainst + careerSavesAgainst; }
    int Wins() const { return SeasonWins + careerWins; }
    int Losses() const { return SeasonLoses + careerLoses; }
    int Shutouts() const { return SeasonShutouts + careerShutouts; }
    int QualityStarts() const { return SeasonQualityStarts + careerQualityStarts; }
    int ReallyBadStarts() const { return SeasonReallyBadStarts + careerReallyBadStarts; }
    int PenaltiesTime() const { return SeasonPenaltiesTime + careerPenaltiesTime; }
    int Points() const { return Goals() + Assists(); }
    int SeasonPoints() const { return SeasonGoals + SeasonAssists; }

    // Right wing (2) passes and defence (3) does not. A goalie (4) fails both this test and
    // IsDefensivePlayer(), so "not offensive" does not mean "defender".
    bool IsOffensivePlayer() const { return PreferedPosition < POSITION_DEFENSE; }
    bool IsWingPlayer() const { return PreferedPosition == POSITION_LEFT_WING || PreferedPosition == POSITION_RIGHT_WING; }
    bool IsCenterPlayer() const { return PreferedPosition == POSITION_CENTER; }
    bool IsDefensivePlayer() const { return PreferedPosition == POSITION_DEFENSE; }
    bool IsGoalie() const { return PreferedPosition == POSITION_GOALIE; }

    // End of a game, for every player of both teams; stats null when he has no line.
    void FinishGame(bool hasTeamWon, bool wasPlaying, const HockeyGameStats* stats);
    // Makes the inherited call do nothing for hockey. Overload choice matters: a literal 0 as
    // third argument is an int and lands here, so a player without a line must be passed nullptr
    // to reach the overload that takes stats.
    void FinishGame(bool, bool, int) override {}
    // The position is not checked, so the caller decides for whom this runs.
    void InitGoalieEnergy() { changeEnergy(goalieDurability); }

    // Ratings.
    int GetShootingRating() const;
    int GetBlocksRating() const;
    int GetAssistsRating() const;
    int GetDefenseRating() const;
    int GetDefenseDraftRating() const;
    int GetGoalieSavesRating() const;
    int GetGoalieDurabilityRating() const;
    int GetPlayerRating() const override;
    // Not const, unlike the ratings, so a price cannot be asked for through a const HockeyPlayer
    // reference.
    int GetPlayerPrice() override;
    int GetPlayerArchetype() const;

    // Strictly greater: at 32 the answer is false, and 33 is the first age that passes.
    bool IsReadyForRetirement() override { return Age > 32; }
    virtual bool ShouldRetireBecauseOfPerformance();
    bool IsMvp() override;
    bool IsHot() const override { return false; }
    bool IsCold() const override { return false; }
    // Empty on purpose of the override: a call through the base class awards no hockey title.
    void CheckForTitles() override {}
    bool IsPlayingAtPosition(const std::string& position) const override;
    void EvolvePlayerIfNeeded() override;
    void UpdatePlayerAfterSeason(bool fromPreSeason) override;
    void BecomesAllStar() override;
    int GetNextTrainingLevelPrice() const override;
    // Stores the value as given, with no range check, and leaves PotentialBonus alone.
    void SetPlayerPotential(int potential) { Potential = potential; }
    // A bonus of 4 still allows training and 5 ends it; a legendary player is refused at any
    // bonus. HasTrainedDefense plays no part here.
    bool CanBeTrained() const { return !IsLegendary() && TrainingBonus < 5; }
    void TrainDefense(bool force);
    int GetDefenseTrainingPrice() const;

    // Statistics.
    double GetShootingPercentage() const;
    double GetSeasonShootingPercentage() const;
    double GetSavingPercentageForGoalie() const;
    double GetSeasonSavingPercentage() const;
    double GetAssistsPerGame() const;
    double GetHitsPerGame() const;
    double GetBlocksPerGame() const;
    double GoalsAgainstAverage() const;
    double SeasonGoalsAgainstAverage() const;
    double GetFoulsPerGame() const;
    double GetFaceoffWinPercentage() const;
    double GetSeasonFaceoffWinPercentage() const;
    double GetGoalsCreated() const;
    double GetSeasonGoalsCreated() const;
    // Goals created is a double, so the division keeps its fraction: 12 goals created give 2.4
    // shares.
    double GetOps() const { return GetGoalsCreated() / 5; }
    double GetSeasonOps() const { return GetSeasonGoalsCreated() / 5; }
    double GetDps() const;
    double GetSeasonDps() const;
    // With 2.4 offensive and 1.5 defensive shares the result is 3.9. GetGps() is not a term of
    // this sum.
    double GetPs() const { return GetOps() + GetDps(); }
    double GetSeasonPs() const;
    double GetGps() const;
    double GetSeasonGps() const;

    // Value history.
    void SaveSeasonWar();
    double GetSeasonWar(int seasonGames) const;
    double GetProjectedWar() const;
    // Static, so the result depends on the list and age passed in and not on any player's own
    // history.
    static double GetWeightedWarFromWars(const std::vector<double>& wars, int age);
    double GetWarForAge(int age) const;

private:
    // Carries the two hockey draws into the private constructor. A base class is constructed
    // before the members of this class, so a draw that must precede the base's work has to be made
    // as an argument to a delegated constructor. Braced initialisation evaluates in field order,
    // so swapping these fields would swap the draws too.
    struct Draws {
        int32_t defenseRating;
        int32_t goalieDurability;
    };
    explicit HockeyPlayer(Draws draws);
    // Games and on-ice difference come in as arguments, so one formula can serve a single season
    // as well as a total.
    double DefensiveShares(double games, int onIceDifference) const;
};

// One player's frozen line of one season, kept by the season records.
class HockeyPlayerHistory : public Platform::Record {
    VEXO_RECORD(HockeyPlayerHistory)
public:
    // Player and team are held by id and not by pointer, so this line neither keeps them alive nor
    // depends on their lifetime.
    std::string PlayerId;
    std::string TeamId;
    int32_t SeasonGames = 0;
    // The shares are stored as results because the on-ice goal counts are not kept here; they
    // cannot be worked out again from this record.
    double SeasonPs = 0;
    double SeasonOps = 0;
    double SeasonDps = 0;
    double SeasonGps = 0;
    int32_t SeasonGoals = 0;
    int32_t SeasonAssists = 0;
    int32_t SeasonPenaltiesTime = 0;
    int32_t SeasonShotsOnGoal = 0;
    int32_t SeasonBlocks = 0;
    int32_t SeasonHits = 0;
    int32_t SeasonFaceoffWins = 0;
    int32_t SeasonFaceoffLosses = 0;
    int32_t SeasonHatTricks = 0;
    int32_t SeasonGoalsAgainst = 0;
    int32_t SeasonShotsAgainst = 0;
    int32_t SeasonSavesAgainst = 0;
    int32_t SeasonWins = 0;
    int32_t SeasonLoses = 0;
    int32_t SeasonShutouts = 0;
    int32_t SeasonQualityStarts = 0;
    int32_t SeasonReallyBadStarts = 0;
    double SeasonGoalsAgainstAverage = 0;

    HockeyPlayerHistory() = default;
    explicit HockeyPlayerHistory(Platform::LoadTag) {}
    // The team is passed separately, so the caller chooses which team the season is filed under.
    // Build the line before the player's season counters are cleared.
    HockeyPlayerHistory(const HockeyPlayer& player, const std::string& teamId);

    void Visit(Platform::Archive& a) override;

    // Computed from the copied counters: 20 goals and 35 assists stay 55 points here, whatever the
    // player does in later seasons.
    int SeasonPoints() const { return SeasonGoals + SeasonAssists; }
    double GetSeasonSavingPercentage() const;
    double GetSeasonFaceoffWinPercentage() const;
    double GetSeasonShootingPercentage() const;
    std::string ToString() const;
};

} // namespace VexoEngine20
