#pragma once
#include <cstdint>
#include <string>

#include "platform/serialization/Record.h"

namespace Guild {

// A buff, heal-over-time or damage-over-time on one combatant for a number of rounds.
class GuildCombatTemporaryBonus : public Platform::Record {
    VEXO_RECORD(GuildCombatTemporaryBonus)
    std::string DebugOrigin; // name of the power that made it
    int32_t AttackBonus = 0;
    int32_t DamagesBonus = 0;
    int32_t ArmorBonus = 0;
    int32_t HpBonus = 0;
    int32_t OnGoingDamages = 0;
    int32_t RemainingDuration = 0;

    GuildCombatTemporaryBonus() = default;
    GuildCombatTemporaryBonus(int32_t duration, std::string origin)
        : DebugOrigin(std::move(origin)), RemainingDuration(duration) {}

    void Visit(Platform::Archive& a) override;

    bool IsDead() const { return RemainingDuration <= 0; }
    void OnRoundStarted() { RemainingDuration -= 1; }
};

} // namespace Guild
