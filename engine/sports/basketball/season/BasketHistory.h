#pragma once
#include <cstdint>
#include <string>

#include "engine/league/SportsSeasonHistory.h"

namespace VexoEngine20 {

// One basketball year of the league's history: its champion and the user's record.
class BasketHistory : public SportsSeasonHistory {
    VEXO_RECORD(BasketHistory)
public:
    BasketHistory() = default;
    explicit BasketHistory(Platform::LoadTag) {}
    BasketHistory(int32_t year, std::string championId, bool didCoachMadePlayoffs, int32_t coachWins, int32_t coachLoses)
        : SportsSeasonHistory(year, std::move(championId), didCoachMadePlayoffs, coachWins, coachLoses) {}

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
