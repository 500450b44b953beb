/*
 * Defines the goals a hero can pursue and an archivable record holding the current one.
 */
#pragma once
#include <cstdint>

#include "platform/serialization/Record.h"

namespace Guild {

// What a sandbox hero is after.
class NpcAiProfile : public Platform::Record {
    VEXO_RECORD(NpcAiProfile)
    enum class CurrentGoalType : int32_t {
        // The numbers are written out, so adding a goal with a new number leaves the others
        // unchanged.
        Idle = 0,
        Explore = 1,
        BeatMonster = 2,
        BesiegeEnemy = 3,
        Rest = 4,
        AcquireRessources = 5,
    };

    CurrentGoalType CurrentGoal = CurrentGoalType::Idle;

    void Visit(Platform::Archive& a) override;
};

} // namespace Guild
