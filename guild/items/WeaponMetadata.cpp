/*
 * Archives the weapon numbers after the common item fields and derives the damage range and power
 * level from them.
 */
#include "guild/items/WeaponMetadata.h"

#include "engine/core/IStringProvider.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace Guild {

void WeaponMetadata::Visit(Platform::Archive& a) {
    InventoryItemMetadata::Visit(a);
    a.Field("Type", Type);
    a.Field("AttackBonus", AttackBonus);
    a.Field("DamageDie", DamageDie);
    a.Field("DamageRollCount", DamageRollCount);
    a.Field("DamageBonus", DamageBonus);
    a.Field("InitiativeBonus", InitiativeBonus);
}

std::string WeaponMetadata::GetEffectsLabel(const VexoEngine20::IStringProvider& strings) const {
    // Each roll yields at least 1, so 2 rolls of a 6-sided die with bonus 3 show 5 to 15. The
    // 64-bit sums cannot overflow.
    int64_t lowest = int64_t{DamageRollCount} + DamageBonus;
    int64_t highest = int64_t{DamageBonus} + int64_t{DamageRollCount} * DamageDie;
    std::string label = Platform::Format(strings.GetString("inventory_weapon_effects_formatter"), lowest,
                                         highest, AttackBonus);
    if (InitiativeBonus != 0)
        label += "\n" + strings.GetString("inventory_effects_initiative", FormatBonus(InitiativeBonus));
    return label;
}

// The die is halved in whole numbers, so 7 counts as 3. Two rolls of 6, damage bonus 3 and attack
// bonus 1 give 10; InitiativeBonus is left out.
int32_t WeaponMetadata::GetPowerLevel() const {
    return Platform::SaturateToInt32(int64_t{DamageBonus} + int64_t{DamageRollCount} * (DamageDie / 2) + AttackBonus);
}

} // namespace Guild
