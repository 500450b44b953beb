#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/sports/basketball/roster/BasketballTeam.h"
#include "engine/sports/basketball/season/BasketballGameDay.h"

namespace VexoEngine20 {

class BasketballSeason;

// The basketball bracket: the eight best teams of each conference, drawn into pairs without
// seeding, first-round series won at 3, the second round, the semifinal across conferences and
// the finale at 4; one game day at a time for the series still open. Stateless.
class BasketballPlayoffsEngine {
public:
    static constexpr size_t TEAMS_PER_CONFERENCE = 8;
    static constexpr int FIRST_ROUND_WINS = 3;
    static constexpr int SERIES_WINS = 4;
    static constexpr int32_t STANDINGS_TEAMS_PER_CONFERENCE = 15;

    // The eight of each conference by win percentage (ties keep the league order), each list
    // shuffled, West then East; then the first playoff day. A conference of fewer than eight
    // teams is refused before anything changes (std::invalid_argument).
    static void StartPlayoffs(BasketballSeason& season);
    // The first eight teams of the conference in the given order.
    static std::vector<std::shared_ptr<SportsTeam>> GetBestTeamsInConference(
        const std::vector<std::shared_ptr<BasketballTeam>>& listSortedTeams, int conference);
    static void CheckIfPlayoffsDayIsNeeded(BasketballSeason& season);
    static std::shared_ptr<BasketballGameDay> CreatePlayoffsSeriesGameIfNeeded(const BasketballSeason& season,
                                                                               const std::string& firstTeamId,
                                                                               const std::string& secondTeamId, int winsRequired,
                                                                               std::shared_ptr<BasketballGameDay> gameDay);
    static void AddTeamForNextPlayoffsRound(BasketballSeason& season);
    // One game day with one game between the finalists, the first at home.
    static void GeneratePlayoffsFinale(BasketballSeason& season);
};

} // namespace VexoEngine20
