#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/league/SportsTeam.h"
#include "engine/sports/soccer/season/SoccerGameDay.h"

namespace VexoEngine20 {

class SoccerSeason;

// The soccer knockout over the season's round lists: the best 16 of the table, 1 against 16 and
// 8 against 9, one match a pairing, one round a day, each round after the first drawn anew among
// the winners. Stateless.
class SoccerPlayoffsEngine {
public:
    static constexpr int WINS_REQUIRED = 1;
    static constexpr size_t CONFERENCE_BEST = 8;

    // The 16 ids in bracket order; a league of fewer than 16 teams is refused (std::invalid_argument).
    static std::vector<std::string> Seeding(const SoccerSeason& season);
    static void StartPlayoffs(SoccerSeason& season);
    static void CheckIfPlayoffsDayIsNeeded(SoccerSeason& season);
    static std::shared_ptr<SoccerGameDay> CreatePlayoffsSeriesGameIfNeeded(const SoccerSeason& season, const std::string& firstTeamId,
                                                                           const std::string& secondTeamId, int winsRequired,
                                                                           std::shared_ptr<SoccerGameDay> gameDay);
    static void AddTeamForNextPlayoffsRound(SoccerSeason& season);
    static void GeneratePlayoffsFinale(SoccerSeason& season);
    static std::vector<std::shared_ptr<SportsTeam>> GetBestTeamsInConference(const std::vector<std::shared_ptr<SportsTeam>>& listSortedTeams,
                                                                             int conference);
};

} // namespace VexoEngine20
