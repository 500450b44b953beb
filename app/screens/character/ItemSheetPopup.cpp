/*
 * Fills the popup's widgets from one item's metadata, skipping those that are not bound, and only
 * then opens it through the base class.
 */
#include "app/screens/character/ItemSheetPopup.h"

#include "app/ui/SpritePaths.h"
#include "engine/core/StringExtensions.h"
#include "guild/config/RgbaColor.h"
#include "guild/items/InventoryItemMetadata.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace GuildApp {

void ItemSheetPopup::Describe(Platform::FieldTable& f) {
    // The base popup registers its own fields first; without this call they would be missing from
    // the table.
    GamePopup::Describe(f);
    f.Field("ItemName", &ItemSheetPopup::ItemName);
    f.Field("ItemDescription", &ItemSheetPopup::ItemDescription);
    f.Field("EffectsLabel", &ItemSheetPopup::EffectsLabel);
    f.Field("ItemIcon", &ItemSheetPopup::ItemIcon);
    f.Field("ItemParticles", &ItemSheetPopup::ItemParticles);
    f.Field("ActionButton", &ItemSheetPopup::ActionButton);
    f.Field("FallbackIcon", &ItemSheetPopup::FallbackIcon);
}

void ItemSheetPopup::Show(const Guild::InventoryItemMetadata& meta) {
    if (auto* name = ItemName.Get()) {
        name->richText = false;
        name->SetText(meta.Name);
    }
    if (auto* description = ItemDescription.Get()) description->SetText(meta.Description);
    // The effects text comes as HTML and is converted before the label gets it.
    if (auto* effects = EffectsLabel.Get())
        effects->SetText(VexoEngine20::StringExtensions::FromHtml(meta.GetEffectsLabel(*this)));
    if (auto* icon = ItemIcon.Get()) {
        icon->SetSprite(SpritePaths::FromConfigurationOr(meta.Icon, FallbackIcon));
        const auto& c = meta.Color;
        // Reset to white without a colour, since the popup is reused between items.
        icon->color = c ? Platform::Color{c->R, c->G, c->B, c->A} : Platform::Color::White();
    }
    // Strictly above Uncommon: an Uncommon item shows no particles, the next rarity does.
    if (auto* particles = ItemParticles.Get()) particles->SetActive(meta.Rarity > Guild::ItemRarity::Uncommon);
    GamePopup::Show();
}

} // namespace GuildApp
