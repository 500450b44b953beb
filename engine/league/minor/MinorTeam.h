#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ListExtensions.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/league/minor/AiMinorTeam.h"
#include "engine/league/minor/IMinorTeam.h"
#include "engine/league/minor/IdleGeneratorsData.h"
#include "engine/league/minor/MinorCoach.h"
#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class SportsTeam;
class UniversityData;

// The user's farm team: a small league against 9 computer-run teams, rookie development, idle
// revenue generators and a coach. Each sport derives its own, holding the sport's players.
class MinorTeam : public Platform::Record, public IMinorTeam {
    VEXO_ABSTRACT_RECORD(MinorTeam)
public:
    static constexpr int32_t REVENUE_TYPE_TRAINING = 0;
    static constexpr int32_t REVENUE_TYPE_MONEY = 1;
    static constexpr int32_t REVENUE_TYPE_FANS = 2;
    static constexpr int32_t TITLE_CHAMPION = 0;
    static constexpr int32_t PROBABILITY_RETIRED_HIRE = 10;
    static constexpr int32_t PROBABILITY_RETIRED_UNIVERSITY_HIRE = 50;
    static constexpr int32_t AI_TEAMS_COUNT = 9;
    static constexpr int32_t CANDIDATE_COACHES_COUNT = 10;
    static inline const std::string DEFAULT_COACH_NAME = "Tobrel";
    static inline const std::string DEFAULT_COACH_BIO =
        "Tobrel \"Workhorse\" Marrowick has been in the team for as long as everybody can remember. He's not very "
        "impressive as a coach, but he's reliable";
    static inline const std::string LEGENDARY_DEFAULT_COACH_NAME = "Legendary Tobrel";
    static inline const std::string LEGENDARY_DEFAULT_COACH_BIO =
        "The ultimate form of Tobrel \"Workhorse\" Marrowick, who has been in the team for as long as everybody can "
        "remember. He's not very impressive as a coach, but he's reliable";

    std::string id;
    std::string Name;
    // Empty: the parent team's city.
    std::string City;
    std::string Color;
    std::string Logo;
    std::string CoachName;
    int32_t Wins = 0;
    int32_t Losses = 0;
    double Fans = 4;
    double Money = 0;
    std::vector<int32_t> ListFansGenerators;
    std::vector<int32_t> ListMoneyGenerators;
    std::vector<int32_t> ListTrainingPointsGenerators;
    std::vector<std::shared_ptr<AiMinorTeam>> ListAiTeams;
    std::vector<int32_t> ListTitles;
    Platform::OrderedMap<std::string, int32_t> MapPlayerIdAndTraining;
    std::shared_ptr<VexoEngine20::MinorCoach> MinorCoach;
    int32_t Difficulty = 0;
    // Empty until made (an empty list is made again on demand).
    std::vector<std::shared_ptr<VexoEngine20::MinorCoach>> listAvailableCoaches;

    void Visit(Platform::Archive& a) override;

    double WinningPercentage() const;

    std::string GetId() const final { return id; }
    virtual void UpgradeTeamAfterSeason(bool isPreseason);
    virtual bool CanPlayerBeTrained(const SportsPlayer&) const { return false; }
    virtual int32_t GetTrainingThreshold(const SportsPlayer&) const { return 50; }
    virtual int32_t GetTrainingPointPerWin() const { return 1; }
    virtual void ChangeTeamInCareerMode(const SportsTeam& newTeam);

    // A new minor team of the sport's class T: name and logo of a drawn team name, colour of a
    // drawn city, a drawn coach name, one fans generator, the default coach and the AI league.
    template <class T>
    static std::shared_ptr<T> CreateNewMinorTeam(const std::vector<std::shared_ptr<TeamName>>& listTeamNames,
                                                 const std::vector<std::shared_ptr<VexoEngine20::City>>& listCities,
                                                 const std::vector<std::string>& listLastNames) {
        auto team = std::make_shared<T>();
        team->FillNewMinorTeam(listTeamNames, listCities, listLastNames);
        return team;
    }
    // Nine new rivals: unlocked team names, drawn cities and coach names, new coach skills.
    static void GenerateAiTeams(MinorTeam& minorTeam, const std::vector<std::shared_ptr<TeamName>>& listTeamNames,
                                const std::vector<std::shared_ptr<VexoEngine20::City>>& listCities,
                                const std::vector<std::string>& listLastNames);

    std::string GetTeamCompleteName(const SportsTeam& team) const;
    int32_t GetDivisionRank() const;
    std::vector<std::shared_ptr<AiMinorTeam>> GetStandings(const SportsTeam& coachTeam) const;
    // The rest of the league's day: the first team (the minor team's opponent) sits out, the
    // others play in pairs. The list after the first must hold an even number of teams.
    static void GenerateAiGames(std::vector<std::shared_ptr<AiMinorTeam>> listShuffledTeams);
    // The minor-league game day every farm team plays, after a game of the big-league team: the
    // AI teams copied and shuffled, the farm's own result drawn by the sport (DrawMinorGameResult),
    // the records of the farm, its coach of the day (CoachOfTheDay) and the day's opponent, rookie
    // development on a win, the coach level-up mail when he has just become able to level up, and
    // the rest of the league's day. Returns whether the farm team won.
    bool HandleMinorTeam(SportsTeam& foundTeam, bool hasBigLeagueTeamWon, IPostmanEngine* postmanEngine) override;
    void GivePotentialTrainingToPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listPlayers);

    std::shared_ptr<IdleGenerator> getGeneratorForRevenueType(const IdleGeneratorsData& generatorsData,
                                                              const std::vector<int32_t>& list, int32_t revenueType) const;
    int32_t GeneratePoints(const IdleGeneratorsData& generatorsData);
    bool addFanGenerator(const IdleGeneratorsData& generatorsData);
    bool addMoneyGenerator(const IdleGeneratorsData& generatorsData);
    bool addTrainingGenerator(const IdleGeneratorsData& generatorsData);
    void LevelUpMaxGenerators(const IdleGeneratorsData& generatorsData);
    void ResetFaContracts();

    // Coach staff.
    std::shared_ptr<VexoEngine20::MinorCoach> GetCurrentCoach();
    void RecruitCoach(const std::shared_ptr<VexoEngine20::MinorCoach>& selectedCoach);
    std::shared_ptr<VexoEngine20::MinorCoach> GenerateDefaultCoach();
    std::vector<std::shared_ptr<VexoEngine20::MinorCoach>>& GetListAvailableCoaches(bool force);
    bool OnPlayerRetires(const SportsPlayer& player);
    bool OnUniversityCoachRetires(const std::string& name, const UniversityData& universityData,
                                  const std::string& universityName);

protected:
    // The sport's draw of the farm's own result, with its own win chance (a base higher after a
    // big-league win, a term for the farm roster, the coach's bonus, a difficulty penalty).
    virtual bool DrawMinorGameResult(bool hasBigLeagueTeamWon) = 0;
    // The coach the day's game counts for: the current one, the default coach made when there is
    // none. A sport whose farm may play without a coach answers none then.
    virtual std::shared_ptr<VexoEngine20::MinorCoach> CoachOfTheDay() { return GetCurrentCoach(); }

    MinorTeam();
    MinorTeam(std::string name, std::string color);
    explicit MinorTeam(Platform::LoadTag) {}

private:
    void FillNewMinorTeam(const std::vector<std::shared_ptr<TeamName>>& listTeamNames,
                          const std::vector<std::shared_ptr<VexoEngine20::City>>& listCities, const std::vector<std::string>& listLastNames);
    bool BuyGenerator(const IdleGeneratorsData& data, std::vector<int32_t>& list, int32_t revenueType, double& currency);
};

} // namespace VexoEngine20
