#pragma once
#include <cstdint>

#include "engine/sports/common/RosterTextEngines.h"

namespace VexoEngine20 {

// The basketball article writer: power rankings, the all-star game and the players of the year by
// position. Basketball writes no game reports: asking for one is a logic error.
class BasketballTreskoEngine : public RosterTreskoEngine {
public:
    static constexpr int32_t ALL_STAR_MIN_SCORE = 100;
    static constexpr int32_t ALL_STAR_MAX_SCORE = 140;

    BasketballTreskoEngine() : RosterTreskoEngine("basketball", ALL_STAR_MIN_SCORE, ALL_STAR_MAX_SCORE) {}

protected:
    int32_t PositionOf(const SportsPlayer& player) const override;
};

} // namespace VexoEngine20
