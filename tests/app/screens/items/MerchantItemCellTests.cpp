/*
 * Checks how a single merchant cell paints itself, on copies of the cell template loaded without a
 * screen around them. Names, prices and rarities to expect are read from the same catalogue entry
 * that the cell is given. SetItemMeta and SetAsEmpty are also called one after the other on one
 * cell, since neither may leave traces of the look before it. The last test leaves the cell aside
 * and looks up the catalogue's pictures among the resources.
 */
#include "ItemsTestSupport.h"

#include <string>

#include "platform/system/Resources.h"
#include "platform/ui/Image.h"

using namespace GuildApp;

namespace {

class MerchantItemCellTest : public ItemsTest::ItemsFixture {
protected:
    // Loads another copy on each call, so cases do not share a look. The template must carry the
    // component, as the pointer is dereferenced unchecked.
    MerchantItemCell& NewCell() {
        auto& o = H().Load(MerchantScreen::CELL_TEMPLATE);
        return *o.GetComponent<MerchantItemCell>();
    }
};

TEST_F(MerchantItemCellTest, FromRareUpTheHaloShowsAndTheBackgroundTakesTheRaritysColour) {
    struct Case {
        const char* kind;
        Guild::ItemRarity rarity;
    };
    const Case cases[] = {{"WSWD001", Guild::ItemRarity::Common}, {"WSWD002", Guild::ItemRarity::Uncommon},
                          {"WSWD004", Guild::ItemRarity::Rare},   {"APLT002", Guild::ItemRarity::Epic},
                          {"WSWD005", Guild::ItemRarity::Orvalent}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto& kind = *Catalogue().GetItemById(c.kind);
        // Guards the table above: if a kind's rarity changes in the catalogue, the test stops here
        // instead of failing on colours.
        ASSERT_EQ(kind.Rarity, c.rarity);
        auto& cell = NewCell();
        cell.SetItemMeta(kind);
        EXPECT_EQ(cell.ItemName->GetText(), kind.Name);
        EXPECT_EQ(cell.ItemPrice->GetText(), std::to_string(kind.BasePrice));
        // Relies on the enumerators' order: Common and Uncommon must compare below Rare.
        EXPECT_EQ(cell.Halo->ActiveSelf(), c.rarity >= Guild::ItemRarity::Rare);
        const Platform::Color expected = c.rarity == Guild::ItemRarity::Rare       ? cell.RareColor
                                         : c.rarity == Guild::ItemRarity::Epic     ? cell.EpicColor
                                         : c.rarity == Guild::ItemRarity::Orvalent ? cell.OrvalentColor
                                                                                   : Platform::Color::White();
        EXPECT_EQ(cell.CellBackground->color, expected);
    }
    // The loop reads the expected colours from the cell itself, so it would also pass if the
    // template left them equal.
    EXPECT_NE(NewCell().RareColor, NewCell().EpicColor) << "the template sets the colours";
}

TEST_F(MerchantItemCellTest, AnEmptySlotShowsTheEmptyPictureAndLabelUntinted) {
    auto& cell = NewCell();
    cell.SetItemMeta(*Catalogue().GetItemById("WSWD002")); // tinted green
    cell.SetAsEmpty();
    EXPECT_EQ(cell.ItemIcon->sprite.path, cell.EmptyIcon.path);
    // Two blank paths would satisfy the comparison above.
    EXPECT_FALSE(cell.EmptyIcon.Empty());
    EXPECT_EQ(cell.ItemIcon->color, Platform::Color::White());
    EXPECT_EQ(cell.ItemName->GetText(), "Empty");
}

// A cell drawn again (an equipment slot on each visit) takes the whole look of what it shows now.
TEST_F(MerchantItemCellTest, ACellDrawnAgainDropsThePreviousItemsLook) {
    auto& cell = NewCell();
    // Must be read before the first SetItemMeta, which may tint it.
    const Platform::Color templateBackground = cell.CellBackground->color;
    const auto& epic = *Catalogue().GetItemById("APLT002");
    const auto& common = *Catalogue().GetItemById("WSWD001");
    cell.SetItemMeta(epic);
    ASSERT_TRUE(cell.Halo->ActiveSelf());
    cell.SetItemMeta(common);
    EXPECT_FALSE(cell.Halo->ActiveSelf());
    EXPECT_EQ(cell.CellBackground->color, templateBackground);
    EXPECT_TRUE(cell.PriceTag->ActiveSelf());

    // Epic again, so that halo and tint are on when the slot is emptied.
    cell.SetItemMeta(epic);
    cell.SetAsEmpty();
    EXPECT_FALSE(cell.Halo->ActiveSelf());
    EXPECT_EQ(cell.CellBackground->color, templateBackground);
    EXPECT_FALSE(cell.PriceTag->ActiveSelf()) << "an empty slot has no price";
    EXPECT_EQ(cell.ItemPrice->GetText(), "");

    cell.SetItemMeta(common);
    EXPECT_TRUE(cell.PriceTag->ActiveSelf());
    EXPECT_EQ(cell.ItemPrice->GetText(), std::to_string(common.BasePrice));
}

// The configuration names each kind's picture; every one of them is drawn and shipped.
TEST_F(MerchantItemCellTest, EveryKindOfTheCatalogueHasItsPictureShipped) {
    for (const auto& kind : Catalogue().GetAllInventory()) {
        EXPECT_FALSE(kind->Icon.empty()) << kind->Id;
        EXPECT_TRUE(Platform::Resources::Exists("Sprites/" + kind->Icon + ".png")) << kind->Id << ": " << kind->Icon;
    }
}

} // namespace
