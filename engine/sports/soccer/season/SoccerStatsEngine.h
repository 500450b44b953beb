#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Pair.h"
#include "engine/sports/soccer/season/SoccerSeason.h"

namespace VexoEngine20 {

// The league's statistics questions, read from the season's current players and teams each call.
// Rankings are stable (earlier in season and roster order first among equals).
class SoccerStatsEngine {
public:
    using PlayerPtr = std::shared_ptr<SoccerPlayer>;
    using TeamPtr = std::shared_ptr<SoccerTeam>;

    // From day 10 on, players with fewer than half the days in games are left out.
    static std::vector<PlayerPtr> GetEligiblePlayersForRankings(const SoccerSeason& season, bool shouldFilter);
    static PlayerPtr GetBestGoalsPlayer(const SoccerSeason& season);
    static PlayerPtr GetBestAssistsPlayer(const SoccerSeason& season);
    static PlayerPtr GetBestShotPercentage(const SoccerSeason& season);
    static PlayerPtr GetBestXgPlayer(const SoccerSeason& season);
    static PlayerPtr GetBestSavesPlayer(const SoccerSeason& season);

    static std::vector<TeamPtr> GetSortedTeamsByGoals(const SoccerSeason& season);
    static std::vector<TeamPtr> GetSortedTeamsByAssists(const SoccerSeason& season);
    static std::vector<TeamPtr> GetSortedTeamsByXg(const SoccerSeason& season);
    static std::vector<TeamPtr> GetSortedTeamsBySaves(const SoccerSeason& season);
    static std::vector<TeamPtr> GetSortedTeamsByGoalsAllowed(const SoccerSeason& season);
    static std::vector<TeamPtr> GetSortedTeamsByPopularity(const SoccerSeason& season);

    // Up to 5 forwards, 5 midfielders, 5 defenders and a keeper, each with his team.
    static std::vector<Pair<std::shared_ptr<SportsTeam>, PlayerPtr>> GetAllStarPlayers(const SoccerSeason& season, bool forYoungPlayers);

    using PlayerListFilter = std::function<std::vector<PlayerPtr>(std::vector<PlayerPtr>)>;
    // Player search: level -1 is any level; the query is looked for as given in the lower-cased
    // name (none matches everyone); the free agents or every league team in order; then each
    // filter in turn takes the list and gives the next.
    static std::vector<PlayerPtr> GetFilteredListPlayers(SoccerSeason& season, int playerLevel,
                                                         const std::optional<std::string>& searchQuery, bool isFreeAgents,
                                                         const std::vector<PlayerListFilter>& listPredicates = {});
};

} // namespace VexoEngine20
