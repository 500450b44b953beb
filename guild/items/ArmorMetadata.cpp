/*
 * Stores the two armour numbers after the common item fields and shows both in the effects text.
 */
#include "guild/items/ArmorMetadata.h"

#include "engine/core/IStringProvider.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void ArmorMetadata::Visit(Platform::Archive& a) {
    InventoryItemMetadata::Visit(a);
    a.Field("DefenseBonus", DefenseBonus);
    a.Field("InitiativeMalus", InitiativeMalus);
}

std::string ArmorMetadata::GetEffectsLabel(const VexoEngine20::IStringProvider& strings) const {
    return strings.GetString("inventory_armor_effects_formatter", DefenseBonus, InitiativeMalus);
}

// The initiative malus does not lower the level: defense 4 with malus 3 still gives 4.
int32_t ArmorMetadata::GetPowerLevel() const {
    return DefenseBonus;
}

} // namespace Guild
