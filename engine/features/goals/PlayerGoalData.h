#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/features/goals/PlayerGoal.h"
#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// The player goals of one career: who is the favourite now, and the level and current goal of
// every player who ever was (entries are never removed).
class PlayerGoalData : public Platform::Record {
    VEXO_RECORD(PlayerGoalData)
public:
    // Empty when there is none.
    std::string FavoritePlayerId;
    Platform::OrderedMap<std::string, int32_t> MapPlayerIdAndlevel;
    Platform::OrderedMap<std::string, std::shared_ptr<PlayerGoal>> MapPlayerIdAndGoal;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
