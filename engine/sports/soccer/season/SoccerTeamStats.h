#pragma once
#include <cstdint>
#include <string>

#include "engine/league/SportsTeamStats.h"

namespace VexoEngine20 {

// One team's row of the soccer table: three points a win, one a draw.
class SoccerTeamStats : public SportsTeamStats {
    VEXO_RECORD(SoccerTeamStats)
public:
    int32_t Ties = 0;
    // Not written by the game-day loop, which keeps goal totals on the team.
    int32_t GoalsScored = 0;
    int32_t GoalsTaken = 0;

    explicit SoccerTeamStats(std::string teamId = {}) : SportsTeamStats(std::move(teamId)) {}
    explicit SoccerTeamStats(Platform::LoadTag) {}
    void Visit(Platform::Archive& a) override;

    int GetSeasonPoints() const { return 3 * Wins + Ties; }
    int GetGoalAverage() const { return GoalsScored - GoalsTaken; }
    void ReinitStats() override;
};

} // namespace VexoEngine20
