#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Pair.h"
#include "engine/league/SportsTeamStats.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"

namespace VexoEngine20 {

// What the league-wide rules (awards, statistics, trades) read of a basketball season: its teams
// in the season's order and their standings rows. The season hands its own lists in; the view
// keeps references, so it lives no longer than the call it is made for.
class BasketballLeague {
public:
    using TeamPtr = std::shared_ptr<BasketballTeam>;
    using Teams = std::vector<TeamPtr>;
    using StatsList = std::vector<std::shared_ptr<SportsTeamStats>>;
    using PlayerPtr = std::shared_ptr<BasketballPlayer>;
    // A rostered player with the team that holds him.
    using TeamAndPlayer = Pair<TeamPtr, PlayerPtr>;

    BasketballLeague(const Teams& listTeams, const StatsList& listTeamsStats)
        : ListTeams(listTeams), ListTeamsStats(listTeamsStats) {}

    const Teams& ListTeams;
    const StatsList& ListTeamsStats;

    // Every rostered player, team by team in the league's order, roster order within a team.
    std::vector<TeamAndPlayer> GetAllListPlayers() const {
        std::vector<TeamAndPlayer> all;
        for (const auto& team : ListTeams) {
            if (!team) continue;
            for (const auto& p : team->ListPlayers)
                if (p) all.emplace_back(team, p);
        }
        return all;
    }
};

} // namespace VexoEngine20
