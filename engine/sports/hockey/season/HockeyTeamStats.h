#pragma once
#include <cstdint>
#include <string>

#include "engine/league/SportsTeamStats.h"

namespace VexoEngine20 {

// One club's standings row: wins count 2 points, overtime losses 1 (also counted in Loses).
class HockeyTeamStats : public SportsTeamStats {
    VEXO_RECORD(HockeyTeamStats)
public:
    int32_t OvertimeLoses = 0;

    explicit HockeyTeamStats(std::string teamId = {}) : SportsTeamStats(std::move(teamId)) {}

    void Visit(Platform::Archive& a) override;

    int GetSeasonPoints() const { return 2 * Wins + OvertimeLoses; }
    void ReinitStats() override {
        SportsTeamStats::ReinitStats();
        OvertimeLoses = 0;
    }
};

} // namespace VexoEngine20
