/*
 * Fills an item sheet from one item kind's metadata and hands its button clicks on to events held
 * beside it. Show writes the texts, icon and sparkles before the base popup opens, while SetAction
 * and HideAction touch only the action button, so the caller settles that button separately.
 * Clicks look up ItemDetailsActions on the popup's own scene object each time. Widgets are checked
 * before use, so a template may leave them out.
 */
#include "app/screens/items/ItemDetailsPopup.h"

#include "app/screens/items/ItemDetailsActions.h"
#include "app/screens/items/MerchantItemCell.h"
#include "engine/core/StringExtensions.h"
#include "guild/items/InventoryItemMetadata.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void ItemDetailsPopup::Describe(Platform::FieldTable& f) {
    GamePopup::Describe(f);
    f.Field("ItemName", &ItemDetailsPopup::ItemName);
    f.Field("ItemDescription", &ItemDetailsPopup::ItemDescription);
    f.Field("EffectsLabel", &ItemDetailsPopup::EffectsLabel);
    f.Field("ItemIconBackground", &ItemDetailsPopup::ItemIconBackground);
    f.Field("ItemIcon", &ItemDetailsPopup::ItemIcon);
    f.Field("ItemParticles", &ItemDetailsPopup::ItemParticles);
    f.Field("ActionButton", &ItemDetailsPopup::ActionButton);
    f.Field("ActionButtonIcon", &ItemDetailsPopup::ActionButtonIcon);
    f.Field("ActionButtonText", &ItemDetailsPopup::ActionButtonText);
    f.Field("MenuButton", &ItemDetailsPopup::MenuButton);
    f.Handler("OnActionButtonClick", &ItemDetailsPopup::OnActionButtonClick);
    f.Handler("OnMenuButtonClick", &ItemDetailsPopup::OnMenuButtonClick);
}

// Leaves the action button as the last SetAction or HideAction set it.
void ItemDetailsPopup::Show(const Guild::InventoryItemMetadata& meta) {
    if (auto* label = ItemName.Get()) label->SetText(meta.Name);
    if (auto* label = ItemDescription.Get()) label->SetText(meta.Description);
    if (auto* label = EffectsLabel.Get())
        label->SetText(VexoEngine20::StringExtensions::FromHtml(meta.GetEffectsLabel(*this)));
    if (auto* icon = ItemIcon.Get()) MerchantItemCell::ShowItemIcon(*icon, meta);
    // Uncommon itself gets no sparkles. The flag is written both ways, so a Rare item's sparkles
    // go out when a Common one is shown next.
    if (auto* particles = ItemParticles.Get()) particles->SetActive(meta.Rarity > Guild::ItemRarity::Uncommon);
    // Decided again on each Show: the button needs both the component and at least one handler on
    // onMenu, otherwise it would be a button that does nothing.
    if (auto* menu = MenuButton.Get()) {
        auto* actions = Object().GetComponent<ItemDetailsActions>();
        menu->Object().SetActive(actions && actions->onMenu.Count() > 0);
    }
    GamePopup::Show();
}

void ItemDetailsPopup::SetAction(const std::string& text, bool withIcon) {
    // Switched on again because an earlier HideAction may have left the button off.
    if (auto* button = ActionButton.Get()) button->Object().SetActive(true);
    if (auto* label = ActionButtonText.Get()) label->SetText(text);
    if (auto* icon = ActionButtonIcon.Get()) icon->Object().SetActive(withIcon);
}

void ItemDetailsPopup::HideAction() {
    if (auto* button = ActionButton.Get()) button->Object().SetActive(false);
}

void ItemDetailsPopup::OnActionButtonClick() {
    if (auto* actions = Object().GetComponent<ItemDetailsActions>()) actions->onAction.Invoke();
}

void ItemDetailsPopup::OnMenuButtonClick() {
    if (auto* actions = Object().GetComponent<ItemDetailsActions>()) actions->onMenu.Invoke();
}

} // namespace GuildApp
