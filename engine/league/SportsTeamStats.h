#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One team's standings row for the current season. Sports with ties or points derive from it.
class SportsTeamStats : public Platform::Record {
    VEXO_RECORD(SportsTeamStats)
public:
    static inline const std::string NO_STREAK = "-";

    std::string TeamId;
    int32_t Wins = 0;
    int32_t Loses = 0;
    int32_t PlayoffsWins = 0;
    int32_t PlayoffsLoses = 0;
    std::string Streak = NO_STREAK;

    explicit SportsTeamStats(std::string teamId = {}) : TeamId(std::move(teamId)) {}

    // 0 before the first decided game.
    double Percentage() const {
        int64_t decided = int64_t{Wins} + Loses;
        return decided == 0 ? 0.0 : static_cast<double>(Wins) / static_cast<double>(decided);
    }

    virtual void ReinitStats() {
        Wins = 0;
        Loses = 0;
        PlayoffsWins = 0;
        PlayoffsLoses = 0;
        Streak = NO_STREAK;
    }
    void ReinitPlayoffsStats() {
        PlayoffsWins = 0;
        PlayoffsLoses = 0;
    }

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
