#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/league/SportsSeasonHistory.h"
#include "engine/sports/soccer/season/SoccerTeamStats.h"

namespace VexoEngine20 {

class SoccerSeason;

// A season leader's id with the id of his team at the season's end.
class SoccerPlayerAndTeamIds : public Platform::Record {
    VEXO_RECORD(SoccerPlayerAndTeamIds)
public:
    std::string Item1; // player id
    std::string Item2; // team id

    SoccerPlayerAndTeamIds() = default;
    explicit SoccerPlayerAndTeamIds(Platform::LoadTag) {}
    SoccerPlayerAndTeamIds(std::string playerId, std::string teamId) : Item1(std::move(playerId)), Item2(std::move(teamId)) {}
    void Visit(Platform::Archive& a) override;
};

// One finished soccer season in the league's history: the user's record, the final table, the
// award winners and the two leaders.
class SoccerSeasonHistory : public SportsSeasonHistory {
    VEXO_RECORD(SoccerSeasonHistory)
public:
    using Ids = std::shared_ptr<SoccerPlayerAndTeamIds>;

    int32_t CoachTies = 0;
    std::vector<std::shared_ptr<SoccerTeamStats>> ListTeamStats;
    Ids MvpAndTeamId;
    std::string MvpName;
    Ids RotyAndTeamId;
    std::string RotyName;
    Ids GoalYearAndTeamId;
    std::string GoalYearName;
    Ids GoalsChampionAndTeamId;
    std::string GoalsChampionName;
    int32_t MostGoals = 0;
    Ids AssistsChampionAndTeamId;
    std::string AssistsChampionName;
    int32_t MostAssists = 0;

    SoccerSeasonHistory() = default;
    explicit SoccerSeasonHistory(Platform::LoadTag) {}
    SoccerSeasonHistory(int32_t year, std::string championId, bool didCoachMadePlayoffs, int32_t coachWins, int32_t coachLoses,
                        int32_t coachTies)
        : SportsSeasonHistory(year, std::move(championId), didCoachMadePlayoffs, coachWins, coachLoses), CoachTies(coachTies) {}
    void Visit(Platform::Archive& a) override;

    // The final table (copies), the coach of the year, the MVP, rookie and goalkeeper of the year
    // and the two leaders; a winner no league team holds leaves his fields empty.
    void SetSeasonStats(const SoccerSeason& season);
};

} // namespace VexoEngine20
