#pragma once
// The merchant and the guild chest on the real screen manager over a new game, a bare home
// screen at the bottom of the stack; the screens under test are loaded above it as the game would.
#include <string>
#include <vector>

#include "../ScreenTestSupport.h"

#include "app/screens/items/InventoryScreen.h"
#include "app/screens/items/ItemDetailsPopup.h"
#include "app/screens/items/MerchantItemCell.h"
#include "app/screens/items/MerchantScreen.h"
#include "guild/config/GameMasterData.h"
#include "guild/items/InventoryMetadatas.h"

namespace ItemsTest {

class ItemsFixture : public ScreenTest::ScreenFixture {
protected:
    static constexpr const char MERCHANT[] = "Game/Screens/MerchantScreen/";
    static constexpr const char INVENTORY[] = "Game/Screens/InventoryScreen/";

    ItemsFixture() : ScreenFixture({.newGame = true}) {}

    GuildApp::MerchantScreen& OpenMerchant() { return Open<GuildApp::MerchantScreen>(GuildApp::MerchantScreen::SCREEN_PATH); }
    GuildApp::InventoryScreen& OpenInventory(GuildApp::NavigationArgs args = nullptr) {
        return Open<GuildApp::InventoryScreen>(GuildApp::InventoryScreen::SCREEN_PATH, std::move(args));
    }
    // Lets fades and layout settle after a tap.
    void Settle() { H().Advance(0.4); }
    // A tap that must land, by the object's path from the scene root, then the fades settle.
    void Tap(const std::string& path) {
        Platform::HarnessResult r = H().Tap(path);
        ASSERT_TRUE(r) << path << ": " << r.reason;
        Settle();
    }

    static const Guild::InventoryMetadatas& Catalogue() { return *Engine().GameMasterData().InventoryMetadatas; }
    static std::vector<std::string> ChestKinds() {
        std::vector<std::string> ids;
        for (const auto& item : PlayerGuild()->ListInventoryItems) ids.push_back(item->MetadataId());
        return ids;
    }
    // Items straight into the chest, saved, as an earlier visit would have left them.
    static void PutInChest(const std::vector<std::string>& kinds) {
        for (const auto& kind : kinds) PlayerGuild()->AcquireNewItem(kind);
        Engine().SaveSeason();
    }
    static void SetGold(int32_t gold) {
        PlayerGuild()->Gold = gold;
        Engine().SaveSeason();
    }

    // The cells under a screen's list, in order (the ones on their way out left aside).
    std::vector<GuildApp::MerchantItemCell*> Cells(const std::string& screen) {
        std::vector<GuildApp::MerchantItemCell*> cells;
        auto& content = H().Get(screen + "List/Content");
        for (size_t i = 0; i < content.ChildCount(); ++i)
            if (auto* child = content.Child(i); !child->IsDestroyed())
                if (auto* cell = child->GetComponent<GuildApp::MerchantItemCell>()) cells.push_back(cell);
        return cells;
    }
    std::string CellName(GuildApp::MerchantItemCell* cell) { return cell->Object().Name(); }

    bool SheetShown(const std::string& screen) { return H().Get(screen + "ItemDetailsPopup/Panel").ActiveSelf(); }
    std::string SheetText(const std::string& screen, const std::string& part) {
        return H().LabelText(screen + "ItemDetailsPopup/Panel/" + part);
    }
};

} // namespace ItemsTest
