/*
 * Declares the soccer player's stored state and the methods that derive everything else from it.
 * The fields hold raw values; callers wanting a playing strength go through the rating getters,
 * which add training and, by default, take off injuries. Season counters and career counters are
 * kept apart, and the inline totals add the two, so they are right at any point of the season.
 * Several overloads share a name with the base class, and the using declarations keep the base
 * versions visible beside them.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/league/SportsPlayer.h"

namespace VexoEngine20 {

// Forward declarations suffice because the two classes appear here only as references and
// pointers.
class SoccerGameStats;
class SoccerBadges;

// The soccer player: a line, a preferred wing, a cell of the team's 5 x 5 lineup grid, four field
// skills and goalkeeping, badges, an individual tactic, season and career counters, a hidden
// potential and training tracks. A goalkeeper's Goals counters hold goals conceded.
class SoccerPlayer : public SportsPlayer {
    VEXO_RECORD(SoccerPlayer)
public:
    enum class PositionType : int32_t { Goalkeeper = 0, Defense = 1, Middle = 2, Attack = 3, ReadyToShoot = 4 };
    // GeneratePlayer casts a random number from 0 to 2 to this type, so the values must stay
    // numbered without gaps.
    enum class PreferredWingType : int32_t { Left = 0, Center = 1, Right = 2 };
    // The five cells run from left to right; None means the player has no cell, which is what
    // IsPlaying tests.
    enum class WingPosition : int32_t { Left = 0, CenterLeft = 1, PureCenter = 2, CenterRight = 3, Right = 4, None = 5 };
    enum class PotentialLearningSpeed : int32_t { Slow = 0, Medium = 1, Fast = 2 };
    enum class BadgeType : int32_t {
        LONG_RANGE_SHOOT = 0, LONG_RANGE_STOP = 1, AGGRESSIVE_DEFENDER = 2, ROULETTE_MAN = 3,
        OFFENSIVE_MID = 4, LONG_PASSER = 5, CLUTCH_SHOOTER = 6, FREE_KICK_SPECIALIST = 7
    };
    enum class IndividualStrategy : int32_t {
        NONE = 0, DEFENSE_PLAY_SAFE = 1, DEFENSE_PLAY_AGGRESSIVE = 2, MIDDLE_MOVE_OFFENSE = 3,
        MIDDLE_DEFENSE = 4, OFFENSE_PASS = 5, OFFENSE_SHOT = 6
    };
    // Shooting has no case of its own in the training switches: it falls to their default, which
    // works on TrainingBonus.
    enum class TrainingType : int32_t { Shooting = 0, Passing = 1, Technicity = 2, Defense = 3 };

    static constexpr int32_t TITLE_PLAYER_WEEK = 2;
    static constexpr int32_t TITLE_PLAYER_MONTH = 4;
    static constexpr int32_t TITLE_GOAL_YEAR = 6;
    static constexpr int32_t TITLE_ROOKIE_YEAR = 8;
    // While it is in ListTitles, each season's end sets the all-star level again.
    static constexpr int32_t TITLE_ALL_STAR = 10;
    static constexpr int32_t TITLE_CUP_MVP = 12;
    static constexpr int32_t TITLE_POSITION_YEAR = 14;
    static constexpr int32_t TITLE_SCORING_TITLE = 15;
    static constexpr int32_t TITLE_BEST_DEFENDER = 16;
    static constexpr int32_t TITLE_MVP = 20;

    int32_t LegendaryTiers = 0;
    PositionType Position = PositionType::Defense;
    PreferredWingType PreferredWing = PreferredWingType::Center;
    // GeneratePlayer starts it equal to Position. Ratings, strategies and IsGoalie follow
    // Position, not this field.
    PositionType CurrentLineupPosition = PositionType::Defense;
    WingPosition CurrentLineupWing = WingPosition::None;
    // Raw skills, without training or injury. GeneratePotential lowers them and
    // ApplyPotentialTraining raises them again, so for a young player they can lie well below what
    // he will reach.
    int32_t ShootingRating = 50, PassingRating = 50, TechnicityRating = 50, DefenseRating = 50, GoalkeeperRating = 10;
    int32_t SeasonGoals = 0, SeasonShots = 0, SeasonShotsOnTarget = 0, SeasonAssists = 0, SeasonPassesAttempts = 0,
            SeasonPassesMade = 0, SeasonPenaltyKicksMade = 0, SeasonPenaltyKicksAttempts = 0, SeasonFouls = 0,
            SeasonYellowCards = 0, SeasonRedCards = 0, SeasonStops = 0;
    double SeasonXg = 0;
    // Has no career counterpart; the count is lost when the season closes.
    int32_t SeasonInterceptions = 0;
    // FinishGame raises these only for a goalkeeper who played.
    int32_t GoalieSeasonWins = 0, GoalieSeasonDraws = 0, GoalieSeasonLoses = 0, GoalieSeasonCleanSheets = 0;
    int32_t CareerStartedGames = 0;
    // Finished seasons only. The running season is missing here until UpdatePlayerAfterSeason
    // moves it over.
    int32_t CareerGoals = 0, CareerShots = 0, CareerShotsOnTarget = 0, CareerAssists = 0, CareerPassesAttempts = 0,
            CareerPassesMade = 0, CareerPenaltyKicksMade = 0, CareerPenaltyKicksAttempts = 0, CareerFouls = 0,
            CareerYellowCards = 0, CareerRedCards = 0, CareerStops = 0;
    double CareerXg = 0;
    int32_t GoalieCareerWins = 0, GoalieCareerDraws = 0, GoalieCareerLoses = 0, GoalieCareerCleanSheets = 0;
    // Points held back from the raw skill of the same name, released one at a time.
    int32_t PotentialShooting = 0, PotentialPassing = 0, PotentialTechnicity = 0, PotentialDefense = 0,
            PotentialGoalkeeping = 0;
    PotentialLearningSpeed PotentialSpeed = PotentialLearningSpeed::Medium;
    // Levels added directly to the effective skill, one point each; the raw skill is not changed
    // by training.
    int32_t TrainingTechnicityLevel = 0, TrainingAssistsLevel = 0, TrainingDefenseLevel = 0;
    // Gains a point per season while Potential is being used up from age 21, and falls from 31 on
    // once none is left; it can go negative.
    int32_t PotentialBonus = 0;
    // The best score starts from 0, so negative scores never show in it, and closing a season does
    // not reset it. The last score is reset, and matches he sat out leave it as it was.
    int32_t BestRecentGameScore = 0, LastGameScore = 0;
    std::vector<BadgeType> ListBadges;
    // A sum, not an average; GetAverageGameRating divides it by the season's games.
    double TotalSeasonRating = 0;
    // An entry's distance from the end is its only link to an age, so nothing may be inserted or
    // skipped.
    std::vector<double> ListSeasonWars;
    IndividualStrategy Strategy = IndividualStrategy::NONE;

    SoccerPlayer() = default;
    // The default member initializers above apply here too, so fields have defined values before
    // anything is read into them.
    explicit SoccerPlayer(Platform::LoadTag t) : SportsPlayer(t) {}
    void Visit(Platform::Archive& a) override;

    // A new player of the line; initialCoeff below 0.1 takes the level's coefficient. A badge
    // may be drawn from the catalogue when one is given.
    static std::shared_ptr<SoccerPlayer> GeneratePlayer(const std::string& name, PositionType position, int level,
                                                        double initialCoeff, const SoccerBadges* badges);
    // Also used by OnPlayerGenerated. The result lies in 0..90, so 0 is a possible skill.
    static int GenerateRatingFromCoeff(double coeff);

    // Effective skills: raw + training track (- injury malus when asked), within 1..99.
    int GetShootingRating(bool withInjury = true) const;
    int GetPassingRating(bool withInjury = true) const;
    int GetTechnicityRating(bool withInjury = true) const;
    int GetDefenseRating(bool withInjury = true) const;
    int GetGoalKeepingRating(bool withInjury = true) const;
    int GetInjuryMalus() const;

    bool IsGoalie() const { return Position == PositionType::Goalkeeper; }
    bool IsPlaying() const { return CurrentLineupWing != WingPosition::None; }
    bool HasBadge(BadgeType badge) const;
    bool PlaysOnWing(PreferredWingType wing) const;
    std::vector<IndividualStrategy> GetApplicableStrategies() const;
    static std::string PositionName(PositionType p);

    std::string ToString() const override;
    int GetPlayerPrice() override;
    bool IsReadyForRetirement() override { return Age > 34; }
    bool IsMvp() override;
    int GetPlayerRating() const override;
    void EvolvePlayerIfNeeded() override;
    void CheckForTitles() override {}
    // An exact, case-sensitive match with the English names from PositionName.
    bool IsPlayingAtPosition(const std::string& position) const override { return PositionName(Position) == position; }
    // Deliberately empty: a call with a number as third argument lands here and records nothing.
    // The match result goes through the five-argument form without a base counterpart.
    void FinishGame(bool, bool, int) override {}
    bool IsHot() const override { return false; }
    bool IsCold() const override { return false; }
    void UpdatePlayerAfterSeason(bool fromPreSeason) override;
    void BecomesAllStar() override;
    int GetYearsWantedForContract() const override;
    void GetAnInjury(int days) override;
    void UpdateFromFranchisePlayer(int stat1, int stat2, int stat3, int stat4, int stat5) override;
    // A new rookie's hidden potential, taken off his raw skills until training releases it.
    void GeneratePotential() override;
    // One point of every positive potential moves into its raw skill.
    void ApplyPotentialTraining();
    bool HasPotentialToTrain() const;
    using SportsPlayer::UpdateFromFranchisePlayer;

    // Training tracks: shooting (and goalkeeping) is TrainingBonus, capped at 10; the others at 5.
    int GetTrainingLevel(TrainingType type) const;
    bool CanBeTrained(TrainingType type) const { return GetTrainingLevel(type) < 5; }
    bool CanBeTrainedInGeneral() const;
    int GetGeneralTrainingLevel() const;
    void TrainPlayer(TrainingType type);
    using SportsPlayer::TrainPlayer;
    // TrainingType is a scoped enum and does not convert to int, so the two overloads cannot be
    // confused.
    int GetNextTrainingLevelPrice(TrainingType type) const { return GetNextTrainingLevelPrice(GetTrainingLevel(type)); }
    int GetNextTrainingLevelPrice(int currentLevel) const;
    using SportsPlayer::GetNextTrainingLevelPrice;

    // Uses the rating without injuries, so a long injury alone does not end a career. A rating of
    // 24 retires, 25 does not.
    bool ShouldRetireBecauseOfPerformance() const { return GetPlayerRating() < 25; }
    int GetPlayerRatingWithPotential() const;
    double GetTransferPrice() const;

    // The match's end for this player (both rosters, played or not).
    void FinishGame(bool hasTeamWon, bool isTie, bool isCleanSheet, const SoccerGameStats& gameStats);
    int GetSeasonGameScore() const;

    // For a goalkeeper this total and the ratios built on it count goals conceded.
    int Goals() const { return SeasonGoals + CareerGoals; }
    int Shots() const { return SeasonShots + CareerShots; }
    int Assists() const { return SeasonAssists + CareerAssists; }
    int YellowCards() const { return SeasonYellowCards + CareerYellowCards; }
    int RedCards() const { return SeasonRedCards + CareerRedCards; }
    int Fouls() const { return SeasonFouls + CareerFouls; }
    int Stops() const { return SeasonStops + CareerStops; }
    int GoalieWins() const { return GoalieSeasonWins + GoalieCareerWins; }
    int GoalieDraws() const { return GoalieSeasonDraws + GoalieCareerDraws; }
    int GoalieLoses() const { return GoalieSeasonLoses + GoalieCareerLoses; }
    int GoalieCleanSheets() const { return GoalieSeasonCleanSheets + GoalieCareerCleanSheets; }
    double GetSeasonPassingCompletion() const;
    double GetCareerPassingCompletion() const;
    double GetSeasonShootingPercentage() const;
    double GetCareerShootingPercentage() const;
    double GetSeasonXg() const { return SeasonXg; }
    double GetxG() const { return SeasonXg + CareerXg; }
    double GetSeasonInterceptionsPerGame() const;
    double GetAverageGameRating() const;
    // Shots faced on target are derived from stops and goals conceded; SeasonShotsOnTarget plays
    // no part in it.
    int GetGoalieSeasonShotsOnTarget() const { return SeasonStops + SeasonGoals; }
    int GetGoalieShotsOnTarget() const { return Stops() + Goals(); }
    double GetSeasonSavePercentage() const;
    double GetSavePercentage() const;
    double GetSeasonCleanSheetPercentage() const;
    double GetCleanSheetPercentage() const;

    // Wins above replacement: a season's value over the given games, the saved history (one
    // value per finished season, oldest first) and what it projects.
    double GetSeasonWar(int games) const;
    void SaveSeasonWar();
    static double GetWeightedWarFromWars(const std::vector<double>& listYearlyWars, int age);
    double GetProjectedWar() const;
    // Past ages read the history, the current age gives the projection, and later ages extend it
    // year by year.
    double GetWarForAge(int age) const;
    double GetBestPlayerWorldScore() const;

    // A favourite player's goal reached its new level.
    void LevelUpFavoritePlayer(int level);
    void ForcePlayerToBeBad();
    // Records read without a technicity skill get one drawn.
    void OnPlayerGenerated();
    void ResetAllCareerStatsForMyPlayer() {}
};

} // namespace VexoEngine20
