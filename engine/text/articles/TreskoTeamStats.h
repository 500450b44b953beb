#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace VexoEngine20 {

class SportsTeam;
class SportsTeamStats;

// The standings summary a game article quotes: record, place in the conference, games behind the
// leader or ahead of the second team.
class TreskoTeamStats {
public:
    int32_t wins = 0;
    int32_t loses = 0;
    int32_t PlayoffsWins = 0;
    int32_t PlayoffsLoses = 0;
    // 1-based place in the team's conference.
    int32_t rank = 0;
    int32_t gb = 0;
    int32_t lead = 0;
    std::shared_ptr<SportsTeam> firstRankedTeam;

    TreskoTeamStats(int32_t wins, int32_t loses, int32_t rank, int32_t gb, int32_t lead,
                    std::shared_ptr<SportsTeam> firstRankedTeam, int32_t playoffsWins, int32_t playoffsLoses);

    // Half games are dropped: the gaps are halved toward zero.
    static TreskoTeamStats GetTreskoTeamStatsFromTeamStats(
        const std::vector<std::shared_ptr<SportsTeam>>& listTeams,
        const std::vector<std::shared_ptr<SportsTeamStats>>& listTeamStats, const SportsTeam& selectedTeam,
        const SportsTeamStats& selectedTeamStats);
};

} // namespace VexoEngine20
