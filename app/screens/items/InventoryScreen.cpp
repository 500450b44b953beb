/*
 * Lists the items in the guild's chest and lets the player equip the selected one, give it to
 * another member or sell it. Navigation arguments set the tag filter, the picker mode and the
 * member to equip; UpdateUi then builds the cells. A tap on a cell stores the item and its
 * metadata as the selection and opens the details popup, whose actions work from that pair. Giving
 * and selling wait for an answer, so they hold their own copies of the pair. A completed action
 * saves the season and redraws the list.
 */
#include "app/screens/items/InventoryScreen.h"

#include <algorithm>

#include "app/popups/ConfirmPopup.h"
#include "app/popups/GenericStringPickerPopup.h"
#include "app/screens/items/ItemDetailsPopup.h"
#include "app/screens/items/MerchantItemCell.h"
#include "app/ui/SceneExtensions.h"
#include "engine/core/ListExtensions.h"
#include "guild/config/GameMasterData.h"
#include "guild/engine/GuildEngine.h"
#include "guild/items/GuildInventory.h"
#include "guild/items/InventoryMetadatas.h"
#include "guild/members/GuildHuman.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildTeam.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

namespace {
constexpr const char DETAILS_KEY[] = "inventory_details";              // string key: inventory_details
constexpr const char EQUIP_FOR_KEY[] = "inventory_equip_for";          // string key: inventory_equip_for
constexpr const char NOT_COMPATIBLE_KEY[] = "inventory_not_compatible"; // string key: inventory_not_compatible
constexpr const char SELL_HINT_KEY[] = "inventory_sell_hint";          // string key: inventory_sell_hint
constexpr const char ITEM_ACTIONS_KEY[] = "inventory_item_actions";    // string array: inventory_item_actions
constexpr const char GIVE_SUCCESS_KEY[] = "inventory_item_give_npc_success"; // string array: inventory_item_give_npc_success
constexpr const char SELL_SUCCESS_KEY[] = "inventory_sell_success";    // string array: inventory_sell_success

// The pointer is borrowed from the game master data, which keeps ownership. It can be null, so
// both callers test it before use.
const Guild::InventoryMetadatas* Catalogue() {
    return Guild::GuildEngine::Instance().GameMasterData().InventoryMetadatas.get();
}
} // namespace

void InventoryScreen::Describe(Platform::FieldTable& f) {
    AbstractPlayerScreen::Describe(f);
    f.Field("Content", &InventoryScreen::Content);
    f.Field("CellTemplate", &InventoryScreen::CellTemplate);
    f.Field("EmptyHint", &InventoryScreen::EmptyHint);
    f.Field("ItemDetailsPopup", &InventoryScreen::ItemDetailsPopup);
    f.Field("ItemMenuOptionPicker", &InventoryScreen::ItemMenuOptionPicker);
    f.Field("GuildCharacterPicker", &InventoryScreen::GuildCharacterPicker);
    f.Field("SellConfirmPopup", &InventoryScreen::SellConfirmPopup);
    f.Field("SellConfirmPopupTitle", &InventoryScreen::SellConfirmPopupTitle);
    f.Field("SellConfirmPopupHint", &InventoryScreen::SellConfirmPopupHint);
    f.Handler("OnEquipSelectedItemClick", &InventoryScreen::OnEquipSelectedItemClick);
    f.Handler("OnItemMenuClick", &InventoryScreen::OnItemMenuClick);
}

void InventoryScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;
    // Missing arguments, or arguments of another type, leave the filter, the mode and the member
    // as they are.
    if (auto inventory = std::dynamic_pointer_cast<IInventoryArgs>(args)) {
        // Absent tags become an empty list, which IsListed takes as no filter at all.
        listFilteringTags = inventory->ListTags.value_or(std::vector<Guild::ItemTags>{});
        isInPickerMode = inventory->IsInPickerMode;
        if (!inventory->HumanId.empty() && CoachTeam) selectedHuman = CoachTeam->GetHumanById(inventory->HumanId);
    }
    // The coach's own member steps in when the arguments named nobody or the lookup found nobody.
    if (!selectedHuman) selectedHuman = CoachHuman;
    UpdateUi();
}

// One tag in common is enough: with a filter of two tags, an item carrying just the second is
// listed. An item without tags is listed only when there is no filter.
bool InventoryScreen::IsListed(const Guild::InventoryItemMetadata& meta) const {
    if (listFilteringTags.empty()) return true;
    return std::any_of(meta.ListTags.begin(), meta.ListTags.end(), [&](Guild::ItemTags tag) {
        return std::find(listFilteringTags.begin(), listFilteringTags.end(), tag) != listFilteringTags.end();
    });
}

void InventoryScreen::UpdateUi() {
    SceneExtensions::DestroyAllChildren(Content.Get());
    size_t shown = 0;
    const auto* catalogue = Catalogue();
    if (CoachTeam && catalogue) {
        // A copy: a cell's tap may change the inventory while another redraw runs.
        const auto items = CoachTeam->ListInventoryItems;
        // Skipped items leave gaps in the cell names: if item 1 of four is filtered out, the cells
        // end in 0, 2 and 3.
        for (size_t i = 0; i < items.size(); ++i) {
            const auto& item = items[i];
            if (!item) continue;
            auto meta = catalogue->GetItemById(item->MetadataId());
            // An item of a kind no longer configured is not shown (the season's repair removes it).
            if (!meta || !IsListed(*meta)) continue;
            // Named by the item's place in the chest, so each cell has a path of its own.
            if (auto* cell = AddItemCell(item, meta)) cell->SetName(CELL_NAME + std::to_string(i));
            ++shown;
        }
    }
    // The count covers listed items only, so the hint also appears when the chest has items but
    // the filter lets none through.
    if (auto* hint = EmptyHint.Get()) hint->SetActive(shown == 0);
}

// Null means that nothing was created. A template without a MerchantItemCell still gives back its
// object, unfilled, so that the caller can name it.
Platform::SceneObject* InventoryScreen::AddItemCell(const std::shared_ptr<Guild::InventoryItem>& item,
                                                    const std::shared_ptr<const Guild::InventoryItemMetadata>& meta) {
    auto* content = Content.Get();
    if (!content || !item || !meta) return nullptr;
    auto& created = InstantiateWidget(CellTemplate, *content, true);
    auto* cell = created.GetComponent<MerchantItemCell>();
    if (!cell) return &created;
    cell->SetItemMeta(*meta);
    // The price label carries the details text here, as this list shows no prices.
    if (auto* price = cell->ItemPrice.Get()) price->SetText(GetString(DETAILS_KEY));
    // The handler owns shared copies of the item and its metadata, so a tap stays bound to them
    // even if the chest's order changes.
    if (auto* button = cell->CellButton.Get())
        button->onClick.Add(Lifetime(), [this, item, meta] { OnItemClick(item, meta); });
    return &created;
}

void InventoryScreen::OnItemClick(const std::shared_ptr<Guild::InventoryItem>& item,
                                  const std::shared_ptr<const Guild::InventoryItemMetadata>& meta) {
    // The selection is stored before the popup is checked, because the equip and menu handlers
    // read it later.
    selectedItem = item;
    selectedItemMeta = meta;
    auto* popup = ItemDetailsPopup.Get();
    if (!popup || !meta) return;
    const auto& avatar = selectedHuman ? selectedHuman->Character : nullptr;
    popup->SetAction(GetString(EQUIP_FOR_KEY, avatar ? avatar->GetCompleteName() : std::string()), false);
    popup->Show(*meta);
}

void InventoryScreen::ClearSelection() {
    selectedItem.reset();
    selectedItemMeta.reset();
}

void InventoryScreen::OnEquipSelectedItemClick() {
    // With nothing selected, this block is skipped, but the save, the hiding of the popup and the
    // end of picker mode below still take place.
    if (selectedItem && selectedItemMeta) {
        const auto avatar = selectedHuman ? selectedHuman->Character : nullptr;
        // An item the member can't use, or no avatar to wear it, ends in a toast: nothing is
        // saved, and the popup and the selection stay so that another action can be chosen.
        if (!avatar || !avatar->CanUseItem(*selectedItemMeta)) {
            Toast(GetString(NOT_COMPATIBLE_KEY, avatar ? avatar->GetCompleteName() : std::string()));
            return;
        }
        // Only weapons and armours are worn; anything else is left in the chest.
        if (CoachTeam) Guild::GuildInventory::Equip(*CoachTeam, *avatar, selectedItem);
        UpdateUi();
        // The selection is dropped only now, since both the check and Equip needed it.
        ClearSelection();
    }
    SaveSeason();
    if (auto* popup = ItemDetailsPopup.Get()) popup->Hide();
    // The details screen below redraws the member's equipment when it is shown again.
    if (isInPickerMode) Finish(true);
}

Platform::Task<void> InventoryScreen::OnItemMenuClick() {
    auto* picker = ItemMenuOptionPicker.Get();
    if (!selectedItem || !selectedItemMeta || !picker) co_return;
    // The answer is an index into the action texts, so the order of that string array must agree
    // with GIVE_ACTION and SELL_ACTION. An answer that is neither does nothing.
    const int action = co_await picker->Show(selectedItemMeta->Name, GetStringArray(ITEM_ACTIONS_KEY),
                                             GenericStringPickerPopup::NO_SELECTION);
    if (action == GIVE_ACTION) Run(OnGiveItemToOtherPlayerClick());
    else if (action == SELL_ACTION) Run(OnSellItemClick());
}

Platform::Task<void> InventoryScreen::OnGiveItemToOtherPlayerClick() {
    auto* picker = GuildCharacterPicker.Get();
    // These copies are taken before the wait, as the selection may change while the picker is
    // open.
    const auto item = selectedItem;
    const auto meta = selectedItemMeta;
    if (!item || !meta || !picker || !CoachTeam || !PlayerProfile) co_return;
    std::vector<std::shared_ptr<Guild::GuildHuman>> members;
    std::vector<std::string> labels;
    for (const auto& member : CoachTeam->ListPlayers) {
        // A member without an avatar (a damaged save) has nobody to hand the item to.
        if (!member || !member->Character || member->Id == PlayerProfile->CoachHumanId) continue;
        // Both lists grow together, so an index picked among the labels fits members as well. It
        // is not an index into ListPlayers: if the coach is the first of three members with
        // avatars, answer 0 means the second.
        members.push_back(member);
        labels.push_back(member->Character->GetCompleteName() + PLAYED_BY_START + member->GetCompleteName() + PLAYED_BY_END);
    }
    const int chosen = co_await picker->Show(meta->Name, labels, GenericStringPickerPopup::NO_SELECTION);
    // A negative answer or one past the end stops here, before it is used as an index, and the
    // item stays where it is.
    if (chosen < 0 || static_cast<size_t>(chosen) >= members.size()) co_return;
    // If the gift is refused, the method ends without a save or a toast, and the popup and the
    // selection remain.
    if (!Guild::GuildInventory::Give(*CoachTeam, *members[static_cast<size_t>(chosen)]->Character, *item)) co_return;
    SaveSeason();
    if (auto* popup = ItemDetailsPopup.Get()) popup->Hide();
    ClearSelection();
    UpdateUi();
    Toast(VexoEngine20::ListExtensions::Sample(GetStringArray(GIVE_SUCCESS_KEY)));
}

Platform::Task<void> InventoryScreen::OnSellItemClick() {
    auto* confirm = SellConfirmPopup.Get();
    const auto* catalogue = Catalogue();
    const auto item = selectedItem;
    const auto meta = selectedItemMeta;
    if (!item || !meta || !confirm || !catalogue || !CoachTeam) co_return;
    // This price only feeds the hint. Sell is not handed it, so changing it here changes the text
    // and not the sale.
    const int32_t price = catalogue->GetSellPrice(*meta);
    // Shown first: the popup's own title text is put in place as it wakes.
    auto answer = confirm->Show();
    if (auto* title = SellConfirmPopupTitle.Get()) title->SetText(meta->Name);
    if (auto* hint = SellConfirmPopupHint.Get()) hint->SetText(GetString(SELL_HINT_KEY, meta->Name, price));
    // The task was kept in a variable so the labels could be filled between opening the popup and
    // waiting for its answer. A refusal leaves the item, the selection and the details popup
    // alone.
    if (!co_await std::move(answer)) co_return;
    if (!Guild::GuildInventory::Sell(*CoachTeam, *item)) co_return;
    SaveSeason();
    if (auto* popup = ItemDetailsPopup.Get()) popup->Hide();
    // Another item may have been selected while the confirmation was open; that newer selection is
    // kept.
    if (selectedItem == item) ClearSelection();
    UpdateUi();
    Toast(VexoEngine20::ListExtensions::Sample(GetStringArray(SELL_SUCCESS_KEY)));
}

} // namespace GuildApp
