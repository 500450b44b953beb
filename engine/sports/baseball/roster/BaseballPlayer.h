#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/league/SportsPlayer.h"

namespace VexoEngine20 {

class ProdigyCharacter;

// The baseball player shared by batters and pitchers. Every statistic is kept twice: what the
// player did before this season (an invented past for generated players, then every finished
// season) and this season's count. Career values are always the sum of the two; ratings, prices
// and levels are derived from the counters and never stored. The season end folds the season
// counters into the initial ones.
//
// For a pitcher the shared counters count what he allowed (runs, hits, homeruns, walks) and the
// strikeouts he made.
class BaseballPlayer : public SportsPlayer {
    VEXO_ABSTRACT_RECORD(BaseballPlayer)
public:
    static constexpr int32_t META_VERSION = 22;
    static constexpr float GENERATE_MAX_AMPLITUDE = 1.1f;
    static constexpr float GENERATE_MIN_AMPLITUDE = 0.9f;
    static constexpr int32_t HAND_RIGHT = 0;
    static constexpr int32_t HAND_LEFT = 1;

    enum class IndividualStategy : int32_t { Regular = 0, FocusOnPower = 1, FocusOnContact = 2, FocusOnStealing = 3 };
    enum class PlayerArchetype : int32_t {
        None = 0,
        PowerPlayer = 1,
        ContactHitter = 2,
        Leadoff = 3,
        FiveTools = 4,
        Defender = 5,
        ControlPitcher = 6,
    };
    enum class TrainingType : int32_t { MainTraining = 0, Power = 1, SpeedOrCommand = 2, Defense = 3 };

    int32_t hand = HAND_RIGHT;
    int32_t initialRuns = 0;
    int32_t seasonRuns = 0;
    int32_t initialHits = 0;
    int32_t seasonHits = 0;
    int32_t initialHomeruns = 0;
    int32_t seasonHomeruns = 0;
    int32_t initialBaseOnBall = 0;
    int32_t seasonWalks = 0;
    int32_t initialStrikeouts = 0;
    int32_t seasonStrikeouts = 0;
    int32_t SeasonErrors = 0;
    // Read by the at-bat model; kept within -5..5.
    double BonusHits = 0;
    int32_t DefenseRating = 0;
    bool HasTrainedDefense = false;
    // Growth (positive) or decline (negative) gathered over the seasons.
    int32_t PotentialBonus = 0;
    // WAR of each finished season, oldest first.
    std::vector<double> ListSeasonWars;
    bool IsProdigy = false;
    int32_t TrainingPowerLevel = 0;
    int32_t TrainingSpeedOrCommandLevel = 0;
    int32_t MaxHits = 0;
    int32_t MaxRuns = 0;
    int32_t MaxHomeruns = 0;
    IndividualStategy Strategy = IndividualStategy::Regular;

    void Visit(Platform::Archive& a) override;

    // Career values: before this season plus this season.
    double Runs() const { return static_cast<double>(initialRuns) + seasonRuns; }
    double Hits() const { return static_cast<double>(initialHits) + seasonHits; }
    double Homeruns() const { return static_cast<double>(initialHomeruns) + seasonHomeruns; }
    double Walks() const { return static_cast<double>(initialBaseOnBall) + seasonWalks; }
    double Strikeouts() const { return static_cast<double>(initialStrikeouts) + seasonStrikeouts; }

    // The sport's part of a baseball player.
    virtual std::string GetNotableFactsAboutPlayer() const = 0;
    virtual double GetSeasonWar(double leagueAverageRa9) const = 0;
    virtual double GetSeasonQuickWar() const = 0;
    virtual double GetCareerQuickWar() const = 0;
    virtual std::string GetPositionLetter() const = 0;
    virtual PlayerArchetype GetPlayerArchetype() const = 0;
    virtual int GetRealDefenseRating() const = 0;

    // Season counters.
    virtual void IncreaseHits();
    virtual void IncreaseHomeruns();
    virtual void IncreaseRuns();
    void IncreaseBaseOnBall() { ++seasonWalks; }

    // Adjustments of an invented past career while a player is generated.
    void IncreaseInitialHitsForRookie(int bonus) { initialHits += bonus; }
    void AugmentContactGeneration(int bonus) { initialHits += bonus; }
    void IncreaseInitialHrForRookie(int bonus) { initialHomeruns += bonus; }
    void AugmentPowerGeneration(int bonus) { initialHomeruns += bonus; }
    void IncreaseInitialStrikeoutsForRookie(int bonus) { initialStrikeouts += bonus; }
    void ApplyDefenseSpecialty() { DefenseRating += 10; }

    // Games and seasons.
    bool IsPlayingAtPosition(const std::string& position) const override;
    void FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore) override;
    void UpdatePlayerAfterSeason(bool fromPreSeason) override;
    // Called for every player at the end of a season, before the counters are folded.
    void SaveSeasonWar(double averageRunsPerOut);
    virtual bool ShouldRetireBecauseOfPerformance();

    // Training tracks. None of the training operations checks its track's limit: callers ask
    // CanTrain (or CanBeTrained) first.
    bool CanBeTrained() const { return TrainingBonus < 5; }
    bool CanTrain(TrainingType type) const;
    int GetTrainingLevel(TrainingType type) const;
    int GetGeneralTrainingLevel() const;
    void TrainPlayer() override;
    void TrainPlayer(TrainingType type);
    void TrainDefense(bool forceTraining);
    int GetNextTrainingLevelPrice() const override;
    int GetNextTrainingLevelPrice(TrainingType type) const;
    int GetNextTrainingLevelPrice(int currentLevel) const;
    int GetDefenseTrainingPrice() const;
    virtual int GetChangePositionPrice() const;
    bool CanReceiveSixthStarTraining() const;
    bool HasReceivedSixthStarTraining() const { return TrainingPowerLevel > 5; }
    void UpgradeSixthStarTraining();
    int GetSixthStarTrainingPrice() const { return 2500 - 20 * Age; }
    void AddOrRemoveHitsBonus(int bonus);

    // Value.
    double GetProjectedWar() const;
    static double GetWeightedWarFromWars(const std::vector<double>& listYearlyWars, int age);
    double GetWarForAge(int age) const;
    int GetInternationalPrice() const;

    // Other modes.
    virtual void OnPlayerGenerated(bool isRealPlayer);
    // The prodigy turned professional: his four skills shape the career.
    void SetStatsFromProdigy(const ProdigyCharacter& character);
    virtual void SetStatsFromProdigy(int skill1, int skill2, int skill3, int skill4);
    virtual void ResetAllCareerStatsForMyPlayer();
    using SportsPlayer::UpdateFromFranchisePlayer;
    void UpdateFromFranchisePlayer(int stat1, int stat2, int stat3, int stat4, int stat5) override;

protected:
    // A new player: the defense rating is drawn first, then the league player's own draws.
    BaseballPlayer();
    explicit BaseballPlayer(Platform::LoadTag t) : SportsPlayer(t) {}

    // +1 for a batter, -1 for a pitcher: what the main training does to the hits bonus.
    virtual int MainTrainingHitsBonus() const = 0;

    // Money in single precision, rounded half to even and never below 0.
    static int RoundPrice(float price);

private:
    explicit BaseballPlayer(int defenseRoll);
};

} // namespace VexoEngine20
