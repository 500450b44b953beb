#pragma once
#include <memory>
#include <string>

#include "app/shell/AbstractPlayerScreen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/serialization/OrderedMap.h"

namespace Guild {
class InventoryItemMetadata;
}

namespace Platform {
class FieldTable;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

class ItemDetailsPopup;
class MerchantItemCell;

// The shop: a stock drawn anew on each fresh opening, priced for the player's own avatar. A
// bought item joins the guild chest (saved at once) and leaves the stock until the next opening.
class MerchantScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "MerchantScreen";
    static constexpr const char SCREEN_PATH[] = "Merchant/Merchant";
    static constexpr const char ANALYTICS_NAME[] = "SCREEN_MERCHANT";
    static constexpr const char CELL_TEMPLATE[] = "Prefabs/UI/Cells/MerchantItemCell";
    static constexpr const char CELL_NAME_START[] = "Item_";

    Platform::Ref<Platform::SceneObject> Content;
    Platform::TemplateRef CellTemplate{CELL_TEMPLATE};
    Platform::Ref<GuildApp::ItemDetailsPopup> ItemDetailsPopup;
    // The guild's treasury; optional.
    Platform::Ref<Platform::Label> GoldLabel;

    // A return from above keeps the stock and only shows the treasury again.
    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return ANALYTICS_NAME; }

    void UpdateUi();
    void AddItemCell(const std::shared_ptr<const Guild::InventoryItemMetadata>& item);
    void OnItemClick(const std::shared_ptr<const Guild::InventoryItemMetadata>& item);
    void OnBuySelectedItemClick();
    void OnInventoryClick();

    const std::shared_ptr<const Guild::InventoryItemMetadata>& SelectedItem() const { return selectedItem; }
    // The cells of the stock on show, by item id, in stock order.
    const Platform::OrderedMap<std::string, Platform::Ref<MerchantItemCell>>& MapItemIdAndCells() const {
        return mapItemIdAndCells;
    }

    static void Describe(Platform::FieldTable& f);

private:
    void ShowGold();
    int32_t PriceFor(const Guild::InventoryItemMetadata& item) const;

    std::shared_ptr<const Guild::InventoryItemMetadata> selectedItem;
    Platform::OrderedMap<std::string, Platform::Ref<MerchantItemCell>> mapItemIdAndCells;
};

} // namespace GuildApp
