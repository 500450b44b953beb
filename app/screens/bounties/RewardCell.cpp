/*
 * Turns one reward into a text, an icon and, for a catalogue item, a background in its rarity's
 * colour. SetReward chooses text and icon together in one switch, and only item rewards go on to
 * the colour.
 */
#include "app/screens/bounties/RewardCell.h"

#include "app/ui/ColorUtils.h"
#include "guild/config/GuildReward.h"
#include "guild/engine/GuildEngine.h"
#include "guild/items/InventoryItemMetadata.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace GuildApp {

void RewardCell::Describe(Platform::FieldTable& f) {
    f.Field("IconBackgroundMask", &RewardCell::IconBackgroundMask);
    f.Field("Icon", &RewardCell::Icon);
    f.Field("Text", &RewardCell::Text);
    f.Field("GoldSprite", &RewardCell::GoldSprite);
    f.Field("XpSprite", &RewardCell::XpSprite);
    f.Field("ItemSprite", &RewardCell::ItemSprite);
    f.Field("BackgroundAlpha", &RewardCell::BackgroundAlpha);
}

void RewardCell::SetReward(const Guild::GuildReward& reward) {
    using Guild::RewardType;
    std::string text;
    // Gold is set beforehand, so the default branch has only its text to write: 50 gold reads
    // "x50".
    const Platform::SpriteRef* sprite = &GoldSprite;
    switch (reward.Type) {
    case RewardType::Xp:
        text = Platform::Format(AMOUNT_FORMATTER, reward.XpReward);
        sprite = &XpSprite;
        break;
    case RewardType::Item: {
        // The item by its name; "Item" only when the catalogue no longer has it.
        auto item = Guild::GuildEngine::Instance().GetItemMetadataById(reward.ItemMetaId);
        text = item && !item->Name.empty() ? item->Name : ITEM_TEXT;
        sprite = &ItemSprite;
        break;
    }
    case RewardType::ItemDrop:
        text = ITEM_DROP_TEXT;
        sprite = &ItemSprite;
        break;
    default:
        text = Platform::Format(AMOUNT_FORMATTER, reward.GoldReward);
        break;
    }
    if (auto* label = Text.Get()) label->SetText(text);
    if (auto* icon = Icon.Get()) icon->sprite = *sprite;

    // From here on the mask is only ever switched on; each early return leaves it as it was.
    if (reward.Type != RewardType::Item) return;
    auto item = Guild::GuildEngine::Instance().GetItemMetadataById(reward.ItemMetaId);
    auto* mask = IconBackgroundMask.Get();
    if (!item || !mask) return;
    // The rarity's number is the index of its colour. With five colours, 0 to 4 pass; a negative
    // value turns into a huge one in the cast and fails the same range check.
    const auto rarity = static_cast<size_t>(item->Rarity);
    const ColorUtils* palette = ColorUtils::Instance.Get();
    if (!palette || rarity >= palette->RarityColors.size()) return; // no palette in this scene
    Platform::Color color = palette->RarityColors[rarity];
    // The palette supplies the hue only; its own alpha is replaced by this cell's.
    color.a = BackgroundAlpha;
    mask->color = color;
    mask->Object().SetActive(true);
}

} // namespace GuildApp
