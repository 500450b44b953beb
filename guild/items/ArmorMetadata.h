/*
 * Adds a defense bonus and an initiative malus, both zero until set, to the common item fields.
 */
#pragma once
#include "guild/items/InventoryItemMetadata.h"

namespace Guild {

class ArmorMetadata : public InventoryItemMetadata {
    VEXO_RECORD(ArmorMetadata)
    int32_t DefenseBonus = 0;
    int32_t InitiativeMalus = 0;

    ArmorMetadata() = default;
    // Loading takes this path, which draws no fresh id.
    explicit ArmorMetadata(Platform::LoadTag t) : InventoryItemMetadata(t) {}

    void Visit(Platform::Archive& a) override;
    std::string GetEffectsLabel(const VexoEngine20::IStringProvider& strings) const override;
    int32_t GetPowerLevel() const override;
};

} // namespace Guild
