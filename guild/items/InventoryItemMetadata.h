#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/config/RgbaColor.h"
#include "guild/items/ItemTags.h"
#include "guild/powers/PowerTag.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {
class IStringProvider;
}

namespace Guild {

class GuildCharacter;
class GuildSkill;

// One item kind of the catalogue. The authored lists hold only weapons and armours.
class InventoryItemMetadata : public Platform::Record {
    VEXO_RECORD(InventoryItemMetadata)
    using ItemRarity = Guild::ItemRarity;
    using ItemTags = Guild::ItemTags;

    std::string Id;
    std::string Name;
    std::string Icon;
    std::shared_ptr<RgbaColor> Color = std::make_shared<RgbaColor>();
    ItemRarity Rarity = ItemRarity::Common;
    ItemTags MainTag = ItemTags::Weapon;
    std::vector<ItemTags> ListTags;
    std::vector<PowerTag> ListPowerTags;
    std::string Description;
    int32_t BasePrice = 0;
    bool CanBeSoldByMerchant = true;

    InventoryItemMetadata(); // fresh short id
    explicit InventoryItemMetadata(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    virtual std::string GetEffectsLabel(const VexoEngine20::IStringProvider& strings) const;
    virtual int32_t GetPowerLevel() const;

    // Buying price for an avatar, with the Trade skill (may be null) and an event discount
    // multiplier (1 when none). Never negative.
    int32_t GetPrice(const GuildCharacter& character, const GuildSkill* skill, float multiplier) const;

protected:
    static std::string FormatBonus(int32_t bonus);

private:
    int32_t GetPrice(int32_t skillEffect, float multiplier) const;
};

} // namespace Guild
