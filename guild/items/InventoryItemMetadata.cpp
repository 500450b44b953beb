/*
 * Holds what all item kinds share: the archived fields, neutral answers for effects text and power
 * level, and the buying price. The public GetPrice turns the avatar's skill level into a bonus,
 * and the private one applies that bonus and the event multiplier to BasePrice.
 */
#include "guild/items/InventoryItemMetadata.h"

#include <algorithm>

#include "engine/core/IStringProvider.h"
#include "engine/core/RandomExtension.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/BonusText.h"
#include "guild/config/GuildSkill.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace Guild {

InventoryItemMetadata::InventoryItemMetadata() : Id(VexoEngine20::RandomExtension::GenerateShortId()) {}

void InventoryItemMetadata::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Icon", Icon);
    a.Field("Color", Color);
    a.Field("Rarity", Rarity);
    a.Field("MainTag", MainTag);
    a.Field("ListTags", ListTags);
    a.Field("ListPowerTags", ListPowerTags);
    a.Field("Description", Description);
    a.Field("BasePrice", BasePrice);
    a.Field("CanBeSoldByMerchant", CanBeSoldByMerchant);
}

std::string InventoryItemMetadata::GetEffectsLabel(const VexoEngine20::IStringProvider&) const {
    return {};
}

int32_t InventoryItemMetadata::GetPowerLevel() const {
    return 0;
}

int32_t InventoryItemMetadata::GetPrice(const GuildCharacter& character, const GuildSkill* skill,
                                        float multiplier) const {
    if (!skill)
        return GetPrice(0, multiplier);
    // A level above the skill's maximum (an old save) earns no more than the maximum.
    return GetPrice(skill->GetTotalBonus(character.GetSkillLevel(*skill)), multiplier);
}

// Each point of skill effect takes 2 percent off. Effect 25 halves the price, so a base of 201
// with multiplier 0.5 gives 50.25, cut to 50. From effect 50 on the item is free, and a negative
// effect raises the price.
int32_t InventoryItemMetadata::GetPrice(int32_t skillEffect, float multiplier) const {
    // Doubling in 64 bits keeps a huge effect from overflowing before the clamp.
    int64_t discount = std::clamp<int64_t>(int64_t{2} * skillEffect, INT32_MIN, INT32_MAX);
    // The discount stops at the full price: a price is never negative.
    float factor = std::max(0.0f, 1.0f - static_cast<float>(discount) / 100.0f);
    float price = factor * static_cast<float>(BasePrice) * multiplier;
    // Catches a negative BasePrice or multiplier, which the factor's own limit does not.
    return std::max(0, Platform::TruncateToInt(price));
}

std::string InventoryItemMetadata::FormatBonus(int32_t bonus) {
    return FormatSignedBonus(bonus);
}

} // namespace Guild
