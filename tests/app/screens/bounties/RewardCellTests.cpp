/*
 * Feeds rewards of different kinds to one RewardCell prefab and checks the label, the icon sprite
 * and the rarity mask behind the icon. The fixture starts a new game, loads a small colour palette
 * and then the cell. The tests build a GuildReward with Reward(), pass it to SetReward() and read
 * the cell's public widgets straight away, with no frame in between.
 */
#include "../ScreenTestSupport.h"

#include "app/screens/bounties/RewardCell.h"
#include "app/ui/ColorUtils.h"
#include "guild/config/GameMasterData.h"
#include "guild/config/GuildReward.h"
#include "guild/items/InventoryItemMetadata.h"
#include "guild/items/InventoryMetadatas.h"
#include "platform/ui/Image.h"

using GuildApp::RewardCell;
using Guild::RewardType;

namespace {

class RewardCellTest : public ScreenTest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        NewGame();
        // The five colours are indexed by rarity. The second test compares the mask with entry 2,
        // which is #4080ff here, so a change in the order of this list changes what it expects.
        Platform::Templates::Provide("Tests/Palette", Platform::Templates::Compile(
                                                          "<Object name=\"Palette\"><ColorUtils RarityColors=\"#808080;#40c040;#4080ff;#c040ff;#ff8000\"/></Object>",
                                                          "palette"));
        H().Load("Tests/Palette");
        cell = H().Load("Prefabs/UI/Cells/RewardCell").GetComponent<RewardCell>();
        ASSERT_TRUE(cell);
    }
    static Guild::GuildReward Reward(RewardType type, int gold, int xp, std::string item = {}) {
        Guild::GuildReward r;
        r.Type = type;
        r.GoldReward = gold;
        r.XpReward = xp;
        r.ItemMetaId = std::move(item);
        return r;
    }
    RewardCell* cell = nullptr;
};

TEST_F(RewardCellTest, EachKindShowsItsIconAndAmount) {
    struct Case {
        RewardType type;
        const char* text;
        const Platform::SpriteRef RewardCell::*sprite;
    };
    const Case cases[] = {
        {RewardType::Gold, "x50", &RewardCell::GoldSprite},     {RewardType::Xp, "x20", &RewardCell::XpSprite},
        {RewardType::Item, "Item", &RewardCell::ItemSprite},    {RewardType::ItemDrop, "A random item", &RewardCell::ItemSprite},
        {RewardType::Damages, "x50", &RewardCell::GoldSprite}, {RewardType::Heal, "x50", &RewardCell::GoldSprite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Gold is 50 and experience 20, so the label tells which field was read: Xp gives "x20",
        // while Gold, Damages and Heal give "x50". The unknown item id makes Item fall back to the
        // plain word "Item".
        cell->SetReward(Reward(c.type, 50, 20, "no-such-item"));
        EXPECT_EQ(cell->Text->GetText(), c.text);
        EXPECT_EQ(cell->Icon->sprite, (*cell).*(c.sprite));
        EXPECT_FALSE(cell->IconBackgroundMask->Object().ActiveSelf()) << "no known item, no rarity";
    }
}

TEST_F(RewardCellTest, AKnownItemShowsItsRarityBehindTheIconButADropDoesNot) {
    const auto& items = Guild::GuildEngine::Instance().GameMasterData().InventoryMetadatas->GetAllInventory();
    std::shared_ptr<const Guild::InventoryItemMetadata> rare;
    // The last rare item in the inventory wins; which one it is does not matter, as long as there
    // is one.
    for (const auto& item : items)
        if (item->Rarity == Guild::ItemRarity::Rare) rare = item;
    ASSERT_TRUE(rare);

    // The drop goes first and carries the same known id, so the hidden mask can only come from the
    // reward's type. The Item reward that follows on the same cell must switch the mask on again.
    cell->SetReward(Reward(RewardType::ItemDrop, 0, 0, rare->Id));
    EXPECT_FALSE(cell->IconBackgroundMask->Object().ActiveSelf());

    cell->SetReward(Reward(RewardType::Item, 0, 0, rare->Id));
    EXPECT_EQ(cell->Text->GetText(), rare->Name) << "a known item is named";
    ASSERT_TRUE(cell->IconBackgroundMask->Object().ActiveSelf());
    const Platform::Color shown = cell->IconBackgroundMask->color;
    const Platform::Color rareColor = GuildApp::ColorUtils::Instance->RarityColors[2];
    EXPECT_EQ(shown.r, rareColor.r);
    EXPECT_EQ(shown.b, rareColor.b);
    // The opacity is the cell's own setting; just the red and blue channels are compared with the
    // palette.
    EXPECT_FLOAT_EQ(shown.a, cell->BackgroundAlpha);
}

} // namespace
