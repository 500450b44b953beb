#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One event of a half-inning in a game's play record. The result codes are also the outcomes
// the at-bat model answers with.
class GameHit : public Platform::Record {
    VEXO_RECORD(GameHit)
public:
    static constexpr int32_t OUT = 0;
    static constexpr int32_t WALK = 1;
    static constexpr int32_t SINGLE = 2;
    static constexpr int32_t DOUBLE = 3;
    static constexpr int32_t TRIPLE = 4;
    static constexpr int32_t HOMERUN = 5;
    static constexpr int32_t RUN = 6;
    static constexpr int32_t PITCHING = 7;
    static constexpr int32_t STRIKEOUT = 8;
    static constexpr int32_t STEAL = 9;
    static constexpr int32_t SACRIFICE = 10;
    static constexpr int32_t ERROR = 11;
    static constexpr int32_t RBI = 12;

    // The batter, the runner, or for PITCHING the pitcher.
    std::string hitterId;
    int32_t result = OUT;
    // For an ERROR: the Name of the fielder who made it.
    std::string errorName;
    bool IsCaughtStealing = false;

    GameHit() = default;
    GameHit(std::string hitterId, int32_t result) : hitterId(std::move(hitterId)), result(result) {}

    void Visit(Platform::Archive& a) override;

    bool isOut() const { return result == OUT || result == STRIKEOUT || result == SACRIFICE; }
    bool IsHit() const { return result >= SINGLE && result <= HOMERUN; }
};

// A team's play record in a game: by inning number (from 1, in inning order), the events of its
// half-innings at bat, each list opening with the PITCHING entry of the pitcher then on the mound.
using GameHitList = std::vector<std::shared_ptr<GameHit>>;
using InningHitResults = Platform::OrderedMap<int32_t, GameHitList>;

} // namespace VexoEngine20
