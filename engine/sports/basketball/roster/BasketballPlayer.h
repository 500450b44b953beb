#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/RandomExtension.h"
#include "engine/league/SportsPlayer.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

// The basketball player: a court position, the per-game profile (the Base values) from which the
// game draws every chance, season and career box-score counters, the energy spent inside one
// game, four training tracks, rating, price, titles and the season rollover.
//
// Counting rule: the FieldGoals counters hold two-pointers only and the 3FieldGoals counters
// three-pointers, so points are 2 x two-point makes + 3 x three-point makes + free throws made.
// Career counters hold finished seasons only; career figures add the season's counters to them.
// A ratio without games or attempts is 0, career figures included.
class BasketballPlayer : public SportsPlayer {
    VEXO_RECORD(BasketballPlayer)
public:
    static constexpr int32_t POSITION_PG = 0;
    static constexpr int32_t POSITION_SG = 1;
    static constexpr int32_t POSITION_SF = 2;
    static constexpr int32_t POSITION_PF = 3;
    static constexpr int32_t POSITION_CENTER = 4;

    static constexpr int32_t TITLE_PLAYER_WEEK = 1;
    static constexpr int32_t TITLE_PLAYER_MONTH = 2;
    static constexpr int32_t TITLE_CUP_MVP = 5;
    static constexpr int32_t TITLE_ALL_STAR = 6;
    static constexpr int32_t TITLE_POSITION_YEAR = 7;
    static constexpr int32_t TITLE_SCORING_TITLE = 8;
    static constexpr int32_t TITLE_REBOUNDS_TITLE = 9;
    static constexpr int32_t TITLE_ROOKIE_YEAR = 10;
    static constexpr int32_t TITLE_DEFENDER_YEAR = 11;
    static constexpr int32_t TITLE_MVP_CANDIDATE = 12;
    static constexpr int32_t TITLE_AST_TITLE = 13;
    static constexpr int32_t TITLE_MVP = 15;

    // League references, kept in single precision as the profile's generation uses them.
    static constexpr float GENERATE_MAX_AMPLITUDE = 1.1f;
    static constexpr float GENERATE_MIN_AMPLITUDE = 0.9f;
    static constexpr float LEAGUE_TWO_POINTS = 0.465f;
    static constexpr float LEAGUE_THREE_POINTS = 0.355f;
    static constexpr float LEAGUE_ASSISTS_PER_GAME = 1.7142857f;
    static constexpr float LEAGUE_REBOUNDS_PER_GAME = 3.125f;
    static constexpr float LEAGUE_STEALS_PER_GAME = 0.6f;
    static constexpr float LEAGUE_BLOCKS_PER_GAME = 0.3f;
    static constexpr float LEAGUE_TURNOVERS_PER_GAME = 1.1f;
    static constexpr float LEAGUE_FOULS_PER_GAME = 3.0f;
    static constexpr float LEAGUE_FREE_THROW_PER_GAME = 2.0f;
    static constexpr float LEAGUE_FREE_THROW_PERCENTAGE = 0.755f;

    static constexpr int32_t MAX_TRAINING_LEVEL = 5;
    static constexpr int32_t MIN_RATING = 60;
    static constexpr int32_t MAX_RATING = 99;
    static constexpr int32_t MAX_DEFENSE_RATING = 99;
    static constexpr int32_t RETIREMENT_AGE = 32;

    enum class TrainingType : int32_t { Shooting = 0, Rebounds = 1, Assists = 2, Defense = 3 };

    int32_t Position = POSITION_PG;
    int32_t SeasonStartedGames = 0;
    double BasePointsPerGame = 0;
    double BaseFieldGoalPercentage = 0;
    double Base3FieldGoalPercentage = 0;
    double BaseFreeThrowsPercentage = 0;
    double BaseOffenseReboundsPerGame = 0;
    double BaseDefenseReboundsPerGame = 0;
    double BaseAssistsPerGame = 0;
    double BaseFoulsPerGame = 0;
    double BaseStealsPerGame = 0;
    double BaseBlocksPerGame = 0;
    double BaseDefensePerGame = 0;
    double Base3DefensePerGame = 0;
    double BaseTurnoversPerGame = 0;
    int32_t SeasonFieldGoalsAttempts = 0;
    int32_t SeasonFieldGoalsMade = 0;
    int32_t Season3FieldGoalsAttempts = 0;
    int32_t Season3FieldGoalsMade = 0;
    int32_t SeasonOffensiveRebounds = 0;
    int32_t SeasonDefensiveRebounds = 0;
    int32_t SeasonSteals = 0;
    int32_t SeasonTurnovers = 0;
    int32_t SeasonFreeThrowsAttempts = 0;
    int32_t SeasonFreeThrowsMade = 0;
    int32_t SeasonAssists = 0;
    int32_t SeasonBlocks = 0;
    int32_t CareerFieldGoalsAttempts = 0;
    int32_t CareerFieldGoalsMade = 0;
    int32_t Career3FieldGoalsAttempts = 0;
    int32_t Career3FieldGoalsMade = 0;
    int32_t careerOffensiveRebounds = 0;
    int32_t careerDefensiveRebounds = 0;
    int32_t careerSteals = 0;
    int32_t careerTurnovers = 0;
    int32_t careerFreeThrowsAttempts = 0;
    int32_t careerFreeThrowsMade = 0;
    int32_t careerAssists = 0;
    int32_t careerBlocks = 0;
    int32_t DefenseRating = 0;
    // The best game score since the last reset.
    int32_t LastGameScore = 0;
    // Energy inside the current game; its scale grows with the level (GameEnergyCap).
    int32_t GameEnergy = 0;
    // Shooting bonus earned as potential is spent, one point a season.
    int32_t PotentialBonus = 0;
    // The one defence training without force is used.
    bool HasTrainedDefense = false;
    int32_t TrainingReboundsLevel = 0;
    int32_t TrainingAssistsLevel = 0;
    int32_t TrainingDefenseLevel = 0;

    // Draws the defence rating 10..60 first, then the player's common draws.
    BasketballPlayer();
    explicit BasketballPlayer(Platform::LoadTag t) : SportsPlayer(t) {}

    void Visit(Platform::Archive& a) override;

    // A complete new player with a profile and an invented earlier career. An initialCoeff below
    // 0.1 takes the coefficient of the level.
    static std::shared_ptr<BasketballPlayer> GeneratePlayer(const std::string& name, int position, int level,
                                                            double initialCoeff);
    // Uniform in [0.9, 1.1).
    static double GetGenVariation();
    // A rookie's coefficient is drawn anew on every call.
    double GetCoeffByLevel() override;
    // The profile from the career counters (players read from authored rosters).
    void CalculateBaseStats();
    // Adds the steal and block bonuses to the current rating; calling it again adds them again.
    void InitDefenseRating();

    // Statistics.
    int GetCareerPointsMade() const;
    int GetSeasonPointsMade() const;
    double GetCareerPtsPerGame() const;
    double GetSeasonPtsPerGame() const;
    double GetCareerFieldGoalPercentage() const;
    double GetCareer3FieldGoalPercentage() const;
    double GetSeasonFieldGoalPercentage() const;
    double Get3SeasonFieldGoalPercentage() const;
    double GetSeasonFreeThrowPercentage() const;
    double GetFreeThrowPercentage() const;
    int GetSeasonRebounds() const;
    int GetCareerRebounds() const;
    double GetSeasonReboundsPerGame() const;
    double GetSeasonOffensiveReboundsPerGame() const;
    double GetSeasonDefensiveReboundsPerGame() const;
    double GetSeasonAssistsPerGame() const;
    double GetSeasonStealsPerGame() const;
    double GetSeasonBlocksPerGame() const;
    double GetCareerReboundsPerGame() const;
    double GetCareerOffensiveReboundsPerGame() const;
    double GetCareerDefensiveReboundsPerGame() const;
    double GetAssistsPerGame() const;
    double GetStealsPerGame() const;
    double GetBlocksPerGame() const;
    double GetSeasonEffectiveFieldGoalPercentage() const;
    double GetCareerEffectiveFieldGoalPercentage() const;
    double GetSeasonEfficiency() const;
    // Over the finished seasons only, per game of those seasons.
    double GetCareerEfficiency() const;
    double GetMvpEfficiency() const;

    // Ratings.
    int GetPlayerRating() const override;
    // "?" for a rookie.
    std::string GetFormattedRating() const;

    // Energy inside a game; the game's clock spends or restores it for every player at every
    // tick, hence inline.
    int GameEnergyCap() const { return Platform::SaturateToInt32(int64_t{PlayerLevel} * 20 + 20); }
    void ResetGameEnergy();
    // Half time: at least half of a fresh start.
    void ResetHalfGameEnergy();
    // Costs the energy on a D100 below 50.
    void UseGameEnergy(int energy) { UseGameEnergy(energy, RandomExtension::RollD100()); }
    // The same with the D100 rolled by the caller.
    void UseGameEnergy(int energy, int d100) {
        const int32_t spent = std::max(0, Platform::SaturateToInt32(int64_t{GameEnergy} - energy));
        GameEnergy = d100 < 50 ? spent : GameEnergy;
    }
    void RegenGameEnergy(int bonus) {
        GameEnergy = std::min(GameEnergyCap(), Platform::SaturateToInt32(int64_t{GameEnergy} + bonus));
    }

    void FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore, bool isStarter);
    // The league's three-argument form carries no starter flag; basketball books its games above.
    void FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore) override;
    void ResetLastGamescore() { LastGameScore = 0; }

    // Training: Shooting is the inherited TrainingBonus.
    using SportsPlayer::TrainPlayer;
    bool CanTrain(TrainingType type) const;
    int GetTrainingLevel(TrainingType type) const;
    void TrainPlayer(TrainingType type);
    int GetGeneralTrainingLevel() const;
    // The shooting track's price.
    int GetNextTrainingLevelPrice() const override;
    int GetNextTrainingLevelPrice(TrainingType type) const;
    int GetNextTrainingLevelPrice(int currentLevel) const;
    // Without force it works once; true when the rating rose.
    bool TrainDefense(bool force);
    int GetDefenseTrainingPrice() const;

    // Season and career.
    void UpdatePlayerAfterSeason(bool fromPreSeason) override;
    void EvolvePlayerIfNeeded() override;
    void AddTitle(int title) override;
    void BecomesAllStar() override;
    void CheckForTitles() override {}
    int GetPlayerPrice() override;
    bool IsReadyForRetirement() override { return Age > RETIREMENT_AGE; }
    virtual bool ShouldRetireBecauseOfPerformance();
    bool IsMvp() override;
    bool IsHot() const override { return false; }
    bool IsCold() const override { return false; }
    bool IsPlayingAtPosition(const std::string& position) const override;

private:
    explicit BasketballPlayer(int defenseRoll);
    int FreshGameEnergy() const;
    int* TrainingLevel(TrainingType type);
};

} // namespace VexoEngine20
