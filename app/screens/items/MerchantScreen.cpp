/*
 * Lists the merchant's stock as cells, opens an item's sheet on a click and carries out the
 * purchase. A fresh arrival rebuilds the stock through UpdateUi and AddItemCell, which also
 * records each cell by item id. OnItemClick stores the selection that OnBuySelectedItemClick later
 * buys, so the buy handler does nothing until an item was clicked. A purchase is saved before the
 * cell, the treasury label and the sheet change.
 */
#include "app/screens/items/MerchantScreen.h"

#include "app/screens/items/InventoryScreen.h"
#include "app/screens/items/ItemDetailsPopup.h"
#include "app/screens/items/MerchantItemCell.h"
#include "app/ui/SceneExtensions.h"
#include "guild/config/GameMasterData.h"
#include "guild/engine/GuildEngine.h"
#include "guild/items/GuildInventory.h"
#include "guild/items/InventoryMetadatas.h"
#include "guild/members/GuildHuman.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

namespace {
constexpr const char BUY_ERROR_PRICE_KEY[] = "merchant_buy_error_price"; // string key: merchant_buy_error_price
constexpr const char BUY_SUCCESS_KEY[] = "merchant_buy_success";         // string key: merchant_buy_success
} // namespace

void MerchantScreen::Describe(Platform::FieldTable& f) {
    AbstractPlayerScreen::Describe(f);
    f.Field("Content", &MerchantScreen::Content);
    f.Field("CellTemplate", &MerchantScreen::CellTemplate);
    f.Field("ItemDetailsPopup", &MerchantScreen::ItemDetailsPopup);
    f.Field("GoldLabel", &MerchantScreen::GoldLabel);
    f.Handler("OnBuySelectedItemClick", &MerchantScreen::OnBuySelectedItemClick);
    f.Handler("OnInventoryClick", &MerchantScreen::OnInventoryClick);
}

void MerchantScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Items sold in the inventory change the treasury, not the stock.
    if (!fromBack) UpdateUi();
    else ShowGold();
}

void MerchantScreen::ShowGold() {
    if (auto* label = GoldLabel.Get()) label->SetText(CoachTeam ? std::to_string(CoachTeam->Gold) : std::string());
}

// Used for both the sheet's button and the purchase, so the amount shown and the amount charged
// come from one calculation. Without an avatar it falls back to BasePrice, which is also what the
// cell then shows.
int32_t MerchantScreen::PriceFor(const Guild::InventoryItemMetadata& item) const {
    const auto& avatar = CoachHuman ? CoachHuman->Character : nullptr;
    return avatar ? Guild::GuildEngine::Instance().GetItemPriceForCharacter(item, *avatar) : item.BasePrice;
}

void MerchantScreen::UpdateUi() {
    SceneExtensions::DestroyAllChildren(Content.Get());
    // Must be emptied together with the cells: AddItemCell skips ids still in the map, so old
    // entries would keep those items out of the new list.
    mapItemIdAndCells.clear();
    ShowGold();
    const auto* catalogue = Guild::GuildEngine::Instance().GameMasterData().InventoryMetadatas.get();
    if (!catalogue || !Season) return;
    // Without an avatar the stock is drawn for level 1.
    const int level = CoachHuman && CoachHuman->Character ? CoachHuman->Character->Level : 1;
    for (const auto& item : catalogue->GetMerchantInventoryForLevel(*Season, level))
        if (item) AddItemCell(item);
}

void MerchantScreen::AddItemCell(const std::shared_ptr<const Guild::InventoryItemMetadata>& item) {
    auto* content = Content.Get();
    // An id listed twice gets one cell, the first, since the map holds one cell per id.
    if (!content || !item || mapItemIdAndCells.contains(item->Id)) return;
    auto& created = InstantiateWidget(CellTemplate, *content, true);
    created.SetName(CELL_NAME_START + item->Id);
    auto* cell = created.GetComponent<MerchantItemCell>();
    if (!cell) return;
    cell->SetItemMeta(*item);
    if (CoachHuman && CoachHuman->Character) cell->SetPriceAdjustedWithSkills(*item, *CoachHuman->Character, nullptr);
    // The handler captures the shared pointer by value, so the item stays alive for as long as the
    // handler does.
    if (auto* button = cell->CellButton.Get()) button->onClick.Add(Lifetime(), [this, item] { OnItemClick(item); });
    mapItemIdAndCells.set(item->Id, Platform::Ref<MerchantItemCell>(cell));
}

void MerchantScreen::OnItemClick(const std::shared_ptr<const Guild::InventoryItemMetadata>& item) {
    // Stored before the popup is looked up, since the buy handler reads only this field.
    selectedItem = item;
    auto* popup = ItemDetailsPopup.Get();
    if (!popup || !item) return;
    popup->SetAction(std::to_string(PriceFor(*item)), true);
    popup->Show(*item);
}

void MerchantScreen::OnBuySelectedItemClick() {
    if (!selectedItem || !CoachTeam) return;
    // A copy of the pointer keeps the item usable after selectedItem is reset below.
    const auto item = selectedItem;
    // The price is worked out again at this moment. A refused purchase returns before the save,
    // leaving the cell, the selection and the sheet as they were, so the player can try again.
    if (!Guild::GuildInventory::Buy(*CoachTeam, *item, PriceFor(*item))) {
        ToastWithTranslation(BUY_ERROR_PRICE_KEY);
        return;
    }
    SaveSeason();
    // Each kind can be bought once per opening.
    if (auto* cell = mapItemIdAndCells.find(item->Id)) {
        // The object is destroyed while the map entry is still there, because erasing it ends the
        // reference that cell points to.
        if (auto* c = cell->Get()) c->Object().Destroy();
        mapItemIdAndCells.erase(item->Id);
    }
    ShowGold();
    ToastWithTranslation(BUY_SUCCESS_KEY);
    // With the selection gone, another click on the buy button returns at the first check, so one
    // selection is bought at most once.
    selectedItem.reset();
    if (auto* popup = ItemDetailsPopup.Get()) popup->Hide();
}

void MerchantScreen::OnInventoryClick() {
    if (!PlayerProfile) return;
    // Passes the player's own member id along with the navigation.
    NavigateToScreen(InventoryScreen::SCREEN_PATH, std::make_shared<IInventoryArgs>(PlayerProfile->CoachHumanId));
}

} // namespace GuildApp
