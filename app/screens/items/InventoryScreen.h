#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/shell/AbstractPlayerScreen.h"
#include "guild/items/ItemTags.h"
#include "platform/async/Task.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildHuman;
class InventoryItem;
class InventoryItemMetadata;
} // namespace Guild

namespace Platform {
class FieldTable;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

class ConfirmPopup;
class GenericStringPickerPopup;
class ItemDetailsPopup;

// The guild's shared chest: its items as cells (only those with one of the filter's tags), each
// opening its sheet, from which the player equips it on one member, gives it to another member
// or sells it. In picker mode an equip closes the screen. Every change is saved before it shows.
class InventoryScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "InventoryScreen";
    static constexpr const char SCREEN_PATH[] = "Lineup/Inventory";
    static constexpr const char ANALYTICS_NAME[] = "SCREEN_INVENTORY";
    static constexpr const char CELL_TEMPLATE[] = "Prefabs/UI/Cells/MerchantItemCell";
    static constexpr const char CELL_NAME[] = "Item";
    static constexpr const char PLAYED_BY_START[] = " (played by ";
    static constexpr const char PLAYED_BY_END[] = ")";
    static constexpr int GIVE_ACTION = 0;
    static constexpr int SELL_ACTION = 1;

    Platform::Ref<Platform::SceneObject> Content;
    Platform::TemplateRef CellTemplate{CELL_TEMPLATE};
    // Shown while no item is listed; optional.
    Platform::Ref<Platform::SceneObject> EmptyHint;
    Platform::Ref<GuildApp::ItemDetailsPopup> ItemDetailsPopup;
    Platform::Ref<GenericStringPickerPopup> ItemMenuOptionPicker;
    Platform::Ref<GenericStringPickerPopup> GuildCharacterPicker;
    Platform::Ref<ConfirmPopup> SellConfirmPopup;
    Platform::Ref<Platform::Label> SellConfirmPopupTitle;
    Platform::Ref<Platform::Label> SellConfirmPopupHint;

    // The filter, the mode and the member are taken on the first arrival only.
    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return ANALYTICS_NAME; }

    void UpdateUi();
    // The new cell's object; none without a list to put it in.
    Platform::SceneObject* AddItemCell(const std::shared_ptr<Guild::InventoryItem>& item,
                                       const std::shared_ptr<const Guild::InventoryItemMetadata>& meta);
    void OnItemClick(const std::shared_ptr<Guild::InventoryItem>& item,
                     const std::shared_ptr<const Guild::InventoryItemMetadata>& meta);
    void OnEquipSelectedItemClick();
    Platform::Task<void> OnItemMenuClick();
    Platform::Task<void> OnGiveItemToOtherPlayerClick();
    Platform::Task<void> OnSellItemClick();

    const std::vector<Guild::ItemTags>& ListFilteringTags() const { return listFilteringTags; }
    bool IsInPickerMode() const { return isInPickerMode; }
    const std::shared_ptr<Guild::GuildHuman>& SelectedHuman() const { return selectedHuman; }
    const std::shared_ptr<Guild::InventoryItem>& SelectedItem() const { return selectedItem; }

    static void Describe(Platform::FieldTable& f);

private:
    bool IsListed(const Guild::InventoryItemMetadata& meta) const;
    void ClearSelection();

    std::vector<Guild::ItemTags> listFilteringTags;
    bool isInPickerMode = false;
    std::shared_ptr<Guild::GuildHuman> selectedHuman;
    std::shared_ptr<Guild::InventoryItem> selectedItem;
    std::shared_ptr<const Guild::InventoryItemMetadata> selectedItemMeta;
};

} // namespace GuildApp
