/*
 * Draws one item kind, or an empty slot, into a cell that may already show something else. Awake
 * stores the template's background colour, and both SetItemMeta and SetAsEmpty go back to it
 * through ShowTemplateLook, so no halo or rarity colour is left from the previous drawing.
 * SetPriceAdjustedWithSkills then replaces just the price text. ShowItemIcon is static, which lets
 * the item sheet draw its icon the same way.
 */
#include "app/screens/items/MerchantItemCell.h"

#include "app/ui/SpritePaths.h"
#include "guild/config/RgbaColor.h"
#include "guild/engine/GuildEngine.h"
#include "guild/items/InventoryItemMetadata.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void MerchantItemCell::Describe(Platform::FieldTable& f) {
    f.Field("CellButton", &MerchantItemCell::CellButton);
    f.Field("CellBackground", &MerchantItemCell::CellBackground);
    f.Field("ItemIcon", &MerchantItemCell::ItemIcon);
    f.Field("ItemName", &MerchantItemCell::ItemName);
    f.Field("ItemPrice", &MerchantItemCell::ItemPrice);
    f.Field("Halo", &MerchantItemCell::Halo);
    f.Field("PriceTag", &MerchantItemCell::PriceTag);
    f.Field("EmptyIcon", &MerchantItemCell::EmptyIcon);
    f.Field("EmptyItemLabel", &MerchantItemCell::EmptyItemLabel);
    f.Field("RareColor", &MerchantItemCell::RareColor);
    f.Field("EpicColor", &MerchantItemCell::EpicColor);
    f.Field("OrvalentColor", &MerchantItemCell::OrvalentColor);
}

// The colour has to be read before the first SetItemMeta, which may overwrite it with a rarity
// colour.
void MerchantItemCell::Awake() {
    if (auto* background = CellBackground.Get()) {
        templateBackground = background->color;
        templateBackgroundKept = true;
    }
}

void MerchantItemCell::ShowTemplateLook() {
    if (auto* halo = Halo.Get()) halo->SetActive(false);
    // Without the flag, a cell drawn before Awake would have its background painted with the white
    // default of templateBackground.
    if (auto* background = CellBackground.Get(); background && templateBackgroundKept) background->color = templateBackground;
}

void MerchantItemCell::SetItemMeta(const Guild::InventoryItemMetadata& item) {
    if (auto* icon = ItemIcon.Get()) ShowItemIcon(*icon, item);
    if (auto* name = ItemName.Get()) name->SetText(item.Name);
    if (auto* price = ItemPrice.Get()) price->SetText(std::to_string(item.BasePrice));
    if (auto* tag = PriceTag.Get()) tag->SetActive(true);
    ShowTemplateLook();
    // The reset comes before this return, so a cell going from Epic to Uncommon loses both halo
    // and colour. From Rare up, whatever is neither Rare nor Epic takes OrvalentColor.
    if (item.Rarity < Guild::ItemRarity::Rare) return;
    if (auto* halo = Halo.Get()) halo->SetActive(true);
    if (auto* background = CellBackground.Get())
        background->color = item.Rarity == Guild::ItemRarity::Rare   ? RareColor
                            : item.Rarity == Guild::ItemRarity::Epic ? EpicColor
                                                                     : OrvalentColor;
}

void MerchantItemCell::ShowItemIcon(Platform::Image& icon, const Guild::InventoryItemMetadata& item) {
    // The fallback is the path the image holds at the moment of the call.
    icon.SetSprite(SpritePaths::FromConfigurationOr(item.Icon, icon.sprite.path));
    // A kind without a colour gets the default RgbaColor; the tint is written either way, so an
    // earlier item's tint does not stay.
    const Guild::RgbaColor tint = item.Color ? *item.Color : Guild::RgbaColor();
    icon.color = Platform::Color{tint.R, tint.G, tint.B, tint.A};
}

// Call it after SetItemMeta, which writes BasePrice into the same label and would undo the
// adjusted price.
void MerchantItemCell::SetPriceAdjustedWithSkills(const Guild::InventoryItemMetadata& item,
                                                  const Guild::GuildCharacter& character, const Guild::GuildSkill*) {
    if (auto* price = ItemPrice.Get())
        price->SetText(std::to_string(Guild::GuildEngine::Instance().GetItemPriceForCharacter(item, character)));
}

void MerchantItemCell::SetAsEmpty() {
    if (auto* icon = ItemIcon.Get()) {
        icon->SetSprite(EmptyIcon.path);
        // Clears the tint ShowItemIcon may have left on the image.
        icon->color = Platform::Color::White();
    }
    if (auto* name = ItemName.Get()) name->SetText(GetString(EmptyItemLabel));
    if (auto* price = ItemPrice.Get()) price->SetText("");
    if (auto* tag = PriceTag.Get()) tag->SetActive(false);
    ShowTemplateLook();
}

} // namespace GuildApp
