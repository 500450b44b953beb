#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Pair.h"
#include "engine/core/catalogue/GameConsts.h"
#include "engine/league/ITeam.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class SportsPlayer;
class SportsTeamStats;

// The abstract league team: identity and colours, coach, money, training points, popularity, Elo,
// streak and last ten, rival, titles and the AI front office's strategy. The roster belongs to
// the subclass.
class SportsTeam : public Platform::Record, public ITeam {
    VEXO_ABSTRACT_RECORD(SportsTeam)
public:
    static constexpr int32_t CONFERENCE_WEST = 0;
    static constexpr int32_t CONFERENCE_EAST = 1;
    static constexpr int32_t CONFERENCE_CENTRAL = 2;
    static inline const std::string FREE_AGENTS_NAME = "Free Agents";
    static inline const std::string SPECIAL_TEAM_NAME = "Special";
    static constexpr int32_t COACHING_TEAM_BUILDING = 0;
    static inline const std::string TEAM_NAME_FORMATTER = "The {0} {1}";
    static inline const std::string TEAM_NAME_LOWER_FORMATTER = "the {0} {1}";
    static inline const std::string SHARP = "#";
    static constexpr int32_t AWARD_COACH_YEAR = 5;
    static constexpr int32_t AWARD_CONFERENCE_CHAMPION = 8;
    static constexpr int32_t AWARD_BASEBALL_CUP_CHAMPION = 10;
    static constexpr int32_t AWARD_HALBRIN_AWARD = 11;
    static constexpr int32_t AWARD_TAVREL_AWARD = 12;
    static constexpr int32_t AWARD_WORLD_CUP = 13;
    static constexpr int32_t ECONOMY_STRATEGY_REGULAR = 0;
    static constexpr int32_t ECONOMY_STRATEGY_RESTRICTIVE = 1;
    static constexpr int32_t ECONOMY_STRATEGY_VERY_RESTRICTIVE = 2;
    static constexpr int32_t ECONOMY_STRATEGY_NO_LONG_CONTRACT = 3;
    static constexpr int32_t ECONOMY_STRATEGY_SABERMETRICS = 4;
    static constexpr int32_t ECONOMY_STRATEGY_NEGOTIATE = 5;
    static constexpr int32_t ELO_START = 1200;

    static constexpr int32_t MIN_POPULARITY = 1;
    static constexpr int32_t MAX_POPULARITY = GameConsts::MAX_FANS_POPULARITY;
    static inline const std::string INITIAL_STREAK = "/";
    // The story mode's rival coach keeps his name when coaches change.
    static inline const std::string KEPT_COACH_MARK = "Vantrel";
    static constexpr size_t L10_MAX_LENGTH = 20;

    std::string Id;
    std::string City;
    std::string Name;
    std::string Color;
    std::string Logo;
    std::string CustomLogoUrl;
    std::string CustomBackgroundUrl;
    int32_t Conference = 0;
    int32_t TrainingPoints = 500;
    std::string CoachName = "coach";
    int32_t CoachingStyle = COACHING_TEAM_BUILDING;

protected:
    double teamMoney = 180;

public:
    double OriginalTeamMoney = 0;
    // "W" or "L" followed by its length; "/" before the first game.
    std::string Streak = INITIAL_STREAK;
    // The last ten results as "W#" / "L#", oldest first.
    std::string L10;
    std::vector<int32_t> ListTeamTitles;

protected:
    int32_t popularity = 50;

public:
    int32_t Elo = ELO_START;
    std::string RivalTeamId;
    int32_t RivalryWins = 0;
    int32_t RivalryLosses = 0;
    // No value when the last game was not against the rival.
    std::optional<bool> HasRecentlyWonAgainstRival;
    int32_t OverallWins = 0;
    int32_t OverallLosses = 0;
    int32_t OverallPlayoffsWins = 0;
    int32_t OverallPlayoffsLosses = 0;
    int32_t OverallTies = 0;
    int32_t DraftOrder = -1;
    int32_t EconomyStrategy = ECONOMY_STRATEGY_REGULAR;
    bool EconomyIsRebuilding = false;
    int32_t PayrollBoostersUsed = 0;
    int32_t PreviousPowerRanking = -1;

    void Visit(Platform::Archive& a) override;

    double TeamMoney() const { return teamMoney; }
    // Zero or less stores 0.
    void SetTeamMoney(double value) { teamMoney = value <= 0 ? 0 : value; }
    int32_t Popularity() const { return popularity; }
    // Kept within 1..10000.
    void SetPopularity(int32_t value);
    void AddPopularity(int32_t bonus);

    std::string Trigram() const;
    double moneyForFreeAgents() const { return TeamMoney() - currentPayroll(); }
    double moneyForExtension() const { return TeamMoney() - nextYearPayroll(); }

    virtual std::string ToString() const { return City + " " + Name; }

    std::string GetId() const final { return Id; }
    // "The {City} {Name}", or "the ..." inside a sentence.
    virtual std::string teamCompleteName() const;
    virtual double currentPayroll() const = 0;
    virtual double nextYearPayroll() const = 0;
    virtual std::vector<Pair<std::string, double>> listTeamNeeds() const = 0;
    virtual std::string getTeamCompleteName(bool startsWithLowerCase) const;
    virtual std::shared_ptr<SportsPlayer> getPlayerById(const std::string& id) const = 0;
    virtual std::shared_ptr<SportsPlayer> getPlayerByName(const std::string& playerName) const = 0;
    virtual std::shared_ptr<SportsPlayer> GetBestPlayer() const = 0;
    virtual std::vector<std::shared_ptr<SportsPlayer>> GetListAllPlayers() const = 0;
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listFreeAgentPlayers) override = 0;
    virtual void AddNewPlayer(const std::shared_ptr<SportsPlayer>& newPlayer, bool reorganizePitchingStaff) = 0;
    virtual void ApplyMoraleBonus(int bonus) = 0;
    virtual void ApplyEnergyBonus(int bonus) = 0;
    // Once per game of the team.
    virtual void UpdateStreak(bool win, bool isPlayoffs, bool isTie);
    virtual void ChangeCoach(const std::string& newCoachName);
    // The value the standings rank the team by: the win percentage of its row, or a sport's season
    // points (decided by the team's class, so a sport with points overrides it).
    virtual double GetStandingsRankingPoints(const SportsTeamStats& row) const;
    // How many teams of a conference the sport's playoffs and lists start from.
    virtual int32_t GetTeamsPerConference() const { return 10; }

    // No clamp: a negative bonus may leave the team in debt.
    void AddMoneyBonus(double bonusMoney) { teamMoney += bonusMoney; }
    void AddTrainingPoints(int points);
    void addElo(double bonus);
    void createNewRival(const std::string& teamId) { RivalTeamId = teamId; }
    void HasPlayedAgainstRival(bool hasPlayed, bool hasWon);
    void AddAwardTitle(int award) { ListTeamTitles.push_back(award); }
    bool hasAward(int award) const;
    void StartRebuilding() { EconomyIsRebuilding = true; }
    void StopRebuilding() { EconomyIsRebuilding = false; }
    bool HasPlayer(const SportsPlayer& player) const;
    // Clears the free-agency restriction of every roster contract; how many had one.
    int ResetFaContracts();

protected:
    SportsTeam();
    explicit SportsTeam(Platform::LoadTag) {}
    void reinitElo() { Elo = ELO_START; }

    // What the players' current contracts pay, and what they earn next year: the payrolls of
    // every sport's roster.
    template <class Players> static double CurrentContractsOf(const Players& players) {
        double payroll = 0;
        for (const auto& p : players)
            if (p && p->CurrentContract) payroll += p->CurrentContract->money;
        return payroll;
    }
    template <class Players> static double NextYearContractsOf(const Players& players) {
        double payroll = 0;
        for (const auto& p : players)
            if (p) payroll += p->getNextYearMoneyContract();
        return payroll;
    }
};

} // namespace VexoEngine20
