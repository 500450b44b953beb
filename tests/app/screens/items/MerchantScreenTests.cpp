/*
 * Plays the merchant screen by taps and compares what it shows with what the engine and the
 * catalogue compute for the same player. The first test repeats the stock draw with the same
 * random seed, to know the stock before the screen opens. The other two buy the cheapest kind
 * within reach, with enough gold, one coin short and with the exact price. They end with a
 * restart, which tells what was saved from what was merely changed in memory.
 */
#include "ItemsTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

#include "guild/config/GuildSkill.h"
#include "guild/config/SkillType.h"
#include "guild/items/WeaponMetadata.h"
#include "platform/ui/Image.h"

using namespace GuildApp;

namespace {

class MerchantScreenTest : public ItemsTest::ItemsFixture {
protected:
    // The cells that fit on screen without scrolling: three rows of three.
    static constexpr size_t VISIBLE_CELLS = 9;

    // Asks the engine for the price this avatar pays, which can be lower than BasePrice when he
    // has the trade skill.
    int32_t PriceFor(const Guild::InventoryItemMetadata& item) {
        return Guild::GuildEngine::Instance().GetItemPriceForCharacter(item, *OwnGamer()->Character);
    }
    // Reverses the naming used in CellPath: the cell's name without its fixed start is the item
    // id.
    std::shared_ptr<const Guild::InventoryItemMetadata> KindOf(MerchantItemCell* cell) {
        return Catalogue().GetItemById(CellName(cell).substr(std::string(MerchantScreen::CELL_NAME_START).size()));
    }
    // The cheapest kind on show (within reach of a tap).
    std::shared_ptr<const Guild::InventoryItemMetadata> CheapestShown() {
        // Returns null when the list is empty, so callers assert on it first. It compares
        // BasePrice, not the avatar's price, and on a tie the earlier cell wins because the
        // comparison is strict.
        std::shared_ptr<const Guild::InventoryItemMetadata> best;
        auto cells = Cells(MERCHANT);
        // The min keeps resize from lengthening a short list with null cells, which KindOf would
        // then dereference: 5 cells stay 5, and 12 become 9.
        cells.resize(std::min(cells.size(), VISIBLE_CELLS));
        for (auto* cell : cells)
            if (auto kind = KindOf(cell); !best || kind->BasePrice < best->BasePrice) best = kind;
        return best;
    }
    std::string CellPath(const Guild::InventoryItemMetadata& item) {
        return std::string(MERCHANT) + "List/Content/" + MerchantScreen::CELL_NAME_START + item.Id;
    }
};

TEST_F(MerchantScreenTest, TheStockIsTheCataloguesDrawPricedForThePlayersAvatar) {
    // Haggling at level 2 takes a fifth off; the special merchant day puts a rare item first.
    auto trade = Guild::GuildEngine::Instance().GetSkillByType(Guild::SkillType::Trade);
    ASSERT_TRUE(trade);
    OwnGamer()->Character->MapSkillIdAndLevel.set(trade->Id, 2);
    // Day and skill have to be set before the draw and the opening below, as stock and prices
    // depend on them.
    Season()->CurrentWeekDay = Guild::GuildSeason::QUOV_DAY;
    const int level = OwnGamer()->Character->Level;

    Platform::RandomSource::Seed(77);
    const auto expected = Catalogue().GetMerchantInventoryForLevel(*Season(), level);
    // Seeding again replays the same random sequence, so the screen's own draw gives the expected
    // stock. This holds only while opening the screen takes no other random number before that
    // draw.
    Platform::RandomSource::Seed(77);
    auto& screen = OpenMerchant();
    EXPECT_EQ(screen.GetScreenNameForAnalytics(), "SCREEN_MERCHANT");
    EXPECT_EQ(H().LabelText(std::string(MERCHANT) + "Header/Gold/Amount"), "200");

    const auto cells = Cells(MERCHANT);
    ASSERT_EQ(cells.size(), expected.size());
    ASSERT_GE(expected.size(), 2u);
    // The map is looked up by item id, so a kind drawn twice would leave it shorter than the
    // stock.
    EXPECT_EQ(screen.MapItemIdAndCells().size(), expected.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto& item = *expected[i];
        SCOPED_TRACE(item.Id);
        EXPECT_EQ(CellName(cells[i]), MerchantScreen::CELL_NAME_START + item.Id);
        EXPECT_EQ(cells[i]->ItemName->GetText(), item.Name);
        EXPECT_EQ(cells[i]->ItemPrice->GetText(), std::to_string(PriceFor(item)));
        EXPECT_EQ(cells[i]->Halo->ActiveSelf(), item.Rarity >= Guild::ItemRarity::Rare);
    }
    const auto& rare = *expected.front();
    ASSERT_GE(rare.Rarity, Guild::ItemRarity::Rare) << "the special merchant day always shows one";
    EXPECT_LT(PriceFor(rare), rare.BasePrice) << "the trade skill lowers the price";
    // Expects a Rare or an Epic item in front; any other rarity above Rare would be compared with
    // the wrong colour.
    EXPECT_EQ(cells[0]->CellBackground->color, rare.Rarity == Guild::ItemRarity::Rare ? cells[0]->RareColor : cells[0]->EpicColor);
    EXPECT_EQ(cells[1]->CellBackground->color, Platform::Color::White()) << "a common cell keeps its look";
    EXPECT_EQ(cells[0]->ItemIcon->sprite.path, "Sprites/" + rare.Icon);
    EXPECT_EQ(cells[0]->ItemIcon->color, (Platform::Color{rare.Color->R, rare.Color->G, rare.Color->B, rare.Color->A}));

    // The sheet: what the item does, what it costs this avatar, sparkles for the rare one only.
    Tap(CellPath(rare));
    EXPECT_TRUE(SheetShown(MERCHANT));
    EXPECT_EQ(SheetText(MERCHANT, "Name"), rare.Name);
    EXPECT_EQ(SheetText(MERCHANT, "Description"), rare.Description);
    EXPECT_EQ(SheetText(MERCHANT, "Effects"), rare.GetEffectsLabel(screen));
    EXPECT_FALSE(SheetText(MERCHANT, "Effects").empty());
    EXPECT_EQ(SheetText(MERCHANT, "Buttons/Action/Text"), std::to_string(PriceFor(rare)));
    EXPECT_TRUE(H().Get(std::string(MERCHANT) + "ItemDetailsPopup/Panel/Buttons/Action/Icon").ActiveSelf());
    EXPECT_FALSE(H().Get(std::string(MERCHANT) + "ItemDetailsPopup/Panel/Buttons/Menu").ActiveSelf())
        << "the merchant has no item menu";
    EXPECT_TRUE(H().Get(std::string(MERCHANT) + "ItemDetailsPopup/Panel/Particles").ActiveSelf());
    EXPECT_EQ(screen.SelectedItem(), expected.front());
    Tap(std::string(MERCHANT) + "ItemDetailsPopup/Panel/Close");
    EXPECT_FALSE(SheetShown(MERCHANT));
    // The same sheet now shows a second item, so the sparkles switched on for the rare one must go
    // out again.
    Tap(CellPath(*expected[1]));
    EXPECT_EQ(SheetText(MERCHANT, "Name"), expected[1]->Name);
    EXPECT_FALSE(H().Get(std::string(MERCHANT) + "ItemDetailsPopup/Panel/Particles").ActiveSelf());
}

TEST_F(MerchantScreenTest, BuyingPaysSavesAndTakesTheItemOffTheStockUntilTheNextOpening) {
    auto& screen = OpenMerchant();
    const auto item = CheapestShown();
    ASSERT_TRUE(item);
    // Read before the purchase. The 200 gold of a new game must cover it: a price of 30, for
    // example, leaves 170 in the checks below.
    const int32_t price = PriceFor(*item);
    std::vector<std::string> before;
    // Names are kept rather than cell pointers, since the bought item's cell goes away.
    for (auto* cell : Cells(MERCHANT)) before.push_back(CellName(cell));

    Tap(CellPath(*item));
    Tap(std::string(MERCHANT) + "ItemDetailsPopup/Panel/Buttons/Action");
    EXPECT_EQ(ToastCount(), 1u);
    EXPECT_EQ(ShownToast().value_or(""), TextOf("merchant_buy_success"));
    EXPECT_EQ(PlayerGuild()->Gold, 200 - price);
    EXPECT_EQ(ChestKinds(), std::vector<std::string>{item->Id});
    EXPECT_FALSE(SheetShown(MERCHANT));
    EXPECT_EQ(screen.SelectedItem(), nullptr);
    EXPECT_FALSE(screen.MapItemIdAndCells().contains(item->Id));
    EXPECT_EQ(H().LabelText(std::string(MERCHANT) + "Header/Gold/Amount"), std::to_string(200 - price));
    std::vector<std::string> left = before;
    // Only the bought name is taken out, so the comparison below also requires the other cells to
    // keep their order.
    std::erase(left, MerchantScreen::CELL_NAME_START + item->Id);
    // Reads the list afresh at each call, as it is needed both after the purchase and after the
    // visit to the chest.
    auto names = [&] {
        std::vector<std::string> out;
        for (auto* cell : Cells(MERCHANT)) out.push_back(CellName(cell));
        return out;
    };
    EXPECT_EQ(names(), left);

    // The chest button opens the chest on the player's own gamer; the way back keeps the stock.
    Tap(std::string(MERCHANT) + "Inventory");
    auto* chest = dynamic_cast<InventoryScreen*>(Top());
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->SelectedHuman(), OwnGamer());
    EXPECT_FALSE(chest->IsInPickerMode());
    EXPECT_EQ(Cells(INVENTORY).size(), 1u);
    chest->OnBackPressed();
    Settle();
    EXPECT_EQ(Top(), &screen);
    EXPECT_EQ(names(), left) << "no new draw on the way back";

    // Saved before the toast: a restart finds the purchase.
    Restart();
    EXPECT_EQ(PlayerGuild()->Gold, 200 - price);
    EXPECT_EQ(ChestKinds(), std::vector<std::string>{item->Id});
}

TEST_F(MerchantScreenTest, NotEnoughGoldIsRefusedAndChargesNothing) {
    struct Case {
        int32_t shortBy;
        bool bought;
    };
    // With a price of 30, the first round has 29 gold and is refused, and the second has 30 and
    // ends at 0.
    for (const Case c : {Case{1, false}, Case{0, true}}) {
        SCOPED_TRACE(c.shortBy);
        // Each round opens the screen again and takes its item and price from the stock shown
        // then, which need not be the same as before.
        auto& screen = OpenMerchant();
        const auto item = CheapestShown();
        ASSERT_TRUE(item);
        const int32_t price = PriceFor(*item);
        // SetGold saves the season, so it must come before the name change below; otherwise the
        // name would already be stored before the tap. It also comes after the opening, so the
        // purchase has to go by the gold the guild has now.
        SetGold(price - c.shortBy);
        const size_t inChest = ChestKinds().size();
        // A change nobody saved: a refusal must not save it either.
        PlayerGuild()->Name = "Unsaved name";

        Tap(CellPath(*item));
        Tap(std::string(MERCHANT) + "ItemDetailsPopup/Panel/Buttons/Action");
        // One in the second round too, so the count has to start afresh after the restart that
        // ends the first.
        EXPECT_EQ(ToastCount(), 1u);
        if (!c.bought) {
            EXPECT_EQ(ShownToast().value_or(""), TextOf("merchant_buy_error_price"));
            EXPECT_EQ(ShownToast().value_or(""), "Not enough gold for this item.");
            EXPECT_EQ(PlayerGuild()->Gold, price - 1);
            EXPECT_EQ(ChestKinds().size(), inChest);
            EXPECT_TRUE(SheetShown(MERCHANT)) << "the sheet stays open";
            EXPECT_TRUE(screen.MapItemIdAndCells().contains(item->Id));
            EXPECT_EQ(screen.SelectedItem(), item);
            Restart();
            EXPECT_EQ(PlayerGuild()->Gold, price - 1);
            // This is the name that SetGold stored. Had the refusal saved the season, the changed
            // name would come back instead.
            EXPECT_EQ(PlayerGuild()->Name, "Lantern Keepers") << "nothing was saved";
            EXPECT_EQ(ChestKinds().size(), inChest);
        } else {
            EXPECT_EQ(ShownToast().value_or(""), TextOf("merchant_buy_success"));
            EXPECT_EQ(PlayerGuild()->Gold, 0) << "the exact price is enough";
            Restart();
            EXPECT_EQ(PlayerGuild()->Gold, 0);
            EXPECT_EQ(ChestKinds().size(), inChest + 1);
        }
    }
}

} // namespace
