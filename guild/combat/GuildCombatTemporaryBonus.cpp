/*
 * Hands each field of a bonus to the archive under its own name, the remaining duration included,
 * so rounds already spent are reflected.
 */
#include "guild/combat/GuildCombatTemporaryBonus.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void GuildCombatTemporaryBonus::Visit(Platform::Archive& a) {
    a.Field("DebugOrigin", DebugOrigin);
    a.Field("AttackBonus", AttackBonus);
    a.Field("DamagesBonus", DamagesBonus);
    a.Field("ArmorBonus", ArmorBonus);
    a.Field("HpBonus", HpBonus);
    a.Field("OnGoingDamages", OnGoingDamages);
    a.Field("RemainingDuration", RemainingDuration);
}

} // namespace Guild
