/*
 * Draws one equipment slot as either a worn item or an empty place, on widgets that may each be
 * absent. Awake records the background colour set by the template, and SetItemMeta and SetAsEmpty
 * both put it back, so Awake has to run before a rarity colour can be undone. A cell may be filled
 * many times, so both methods set icon, name, price, halo and background.
 */
#include "app/screens/character/EquipmentSlotCell.h"

#include "app/ui/SpritePaths.h"
#include "guild/config/RgbaColor.h"
#include "guild/items/InventoryItemMetadata.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void EquipmentSlotCell::Describe(Platform::FieldTable& f) {
    f.Field("CellButton", &EquipmentSlotCell::CellButton);
    f.Field("CellBackground", &EquipmentSlotCell::CellBackground);
    f.Field("ItemIcon", &EquipmentSlotCell::ItemIcon);
    f.Field("ItemName", &EquipmentSlotCell::ItemName);
    f.Field("ItemPrice", &EquipmentSlotCell::ItemPrice);
    f.Field("Halo", &EquipmentSlotCell::Halo);
    f.Field("EmptyIcon", &EquipmentSlotCell::EmptyIcon);
    f.Field("EmptyItemLabel", &EquipmentSlotCell::EmptyItemLabel);
    f.Field("RareColor", &EquipmentSlotCell::RareColor);
    f.Field("EpicColor", &EquipmentSlotCell::EpicColor);
    f.Field("OrvalentColor", &EquipmentSlotCell::OrvalentColor);
    f.Field("FallbackIcon", &EquipmentSlotCell::FallbackIcon);
}

void EquipmentSlotCell::Awake() {
    // A slot shown again with a lesser item goes back to the template's look.
    if (auto* background = CellBackground.Get()) {
        templateBackground = background->color;
        // While this is false, templateBackground is only its white default and must not be
        // painted.
        templateBackgroundKept = true;
    }
}

void EquipmentSlotCell::SetItemMeta(const Guild::InventoryItemMetadata& item) {
    if (auto* icon = ItemIcon.Get()) {
        icon->SetSprite(SpritePaths::FromConfigurationOr(item.Icon, FallbackIcon));
        const auto& c = item.Color;
        // An item without a colour resets the tint to white, else the previous item's tint would
        // stay.
        icon->color = c ? Platform::Color{c->R, c->G, c->B, c->A} : Platform::Color::White();
    }
    if (auto* name = ItemName.Get()) {
        // Markup in an item's name is shown as typed, not interpreted.
        name->richText = false;
        name->SetText(item.Name);
    }
    if (auto* price = ItemPrice.Get()) price->SetText(std::to_string(item.BasePrice));
    const bool rare = item.Rarity >= Guild::ItemRarity::Rare;
    if (auto* halo = Halo.Get()) halo->SetActive(rare);
    if (auto* background = CellBackground.Get()) {
        // Rare and Epic are matched by name and whatever else passed the test above gets
        // OrvalentColor, so a rarity added above Epic would take that colour too.
        if (rare)
            background->color = item.Rarity == Guild::ItemRarity::Rare   ? RareColor
                                : item.Rarity == Guild::ItemRarity::Epic ? EpicColor
                                                                         : OrvalentColor;
        else if (templateBackgroundKept)
            background->color = templateBackground;
    }
}

void EquipmentSlotCell::SetAsEmpty() {
    if (auto* icon = ItemIcon.Get()) {
        icon->SetSprite(EmptyIcon);
        icon->color = Platform::Color::White();
    }
    if (auto* name = ItemName.Get()) name->SetText(GetString(EmptyItemLabel));
    if (auto* price = ItemPrice.Get()) price->SetText("");
    if (auto* halo = Halo.Get()) halo->SetActive(false);
    if (auto* background = CellBackground.Get(); background && templateBackgroundKept) background->color = templateBackground;
}

} // namespace GuildApp
