/*
 * Adds grip, attack, damage dice and initiative to the common item fields; a weapon made with the
 * defaults is one-handed and rolls one six-sided die without bonuses.
 */
#pragma once
#include "guild/items/InventoryItemMetadata.h"

namespace Guild {

class WeaponMetadata : public InventoryItemMetadata {
    VEXO_RECORD(WeaponMetadata)
    enum class WeaponType : int32_t { OneHand = 0, TwoHands = 1 };

    WeaponType Type = WeaponType::OneHand;
    int32_t AttackBonus = 0;
    int32_t DamageDie = 6;
    int32_t DamageRollCount = 1;
    int32_t DamageBonus = 0;
    int32_t InitiativeBonus = 0;

    WeaponMetadata() = default;
    // Loading takes this path, which draws no fresh id.
    explicit WeaponMetadata(Platform::LoadTag t) : InventoryItemMetadata(t) {}

    void Visit(Platform::Archive& a) override;
    std::string GetEffectsLabel(const VexoEngine20::IStringProvider& strings) const override;
    int32_t GetPowerLevel() const override;
};

} // namespace Guild
