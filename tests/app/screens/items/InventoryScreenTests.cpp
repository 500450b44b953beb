/*
 * Follows items out of the guild chest through the inventory screen: filtered by tag, equipped,
 * sold, refused and given away. PutInChest fills the chest, OpenInventory shows it, and an action
 * goes from a cell to the item sheet, and from there to its button or its menu and the popups
 * behind it. Cell names end in the item's index in the chest, which ties CellOf and ListedKinds to
 * the chest as it is at the moment of the call. Outcomes are checked on the chest, the gold, the
 * members' weapons and the toast, and again after Restart to see what was saved.
 */
#include "ItemsTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/popups/GenericStringPickerPopup.h"
#include "guild/items/WeaponMetadata.h"

using namespace GuildApp;
using Guild::ItemTags;

namespace {

using Kinds = std::vector<std::string>;

class InventoryScreenTest : public ItemsTest::ItemsFixture {
protected:
    // Arguments for choosing an item for one member. A screen opened with them reports picker mode
    // and closes itself after an equip.
    static std::shared_ptr<IInventoryArgs> PickerFor(const Guild::GuildHuman& member, std::vector<ItemTags> tags) {
        auto args = std::make_shared<IInventoryArgs>(std::move(tags), true);
        args->HumanId = member.Id;
        return args;
    }
    // The chest's cell of the first item of this kind.
    std::string CellOf(const std::string& kind) {
        const auto kinds = ChestKinds();
        // The kind must be in the chest: for an absent one, find stops at the end and the index
        // names a cell past the last item. With {"APLT001", "WSWD001"}, "WSWD001" gives index 1.
        const auto at = std::find(kinds.begin(), kinds.end(), kind) - kinds.begin();
        return std::string(INVENTORY) + "List/Content/" + InventoryScreen::CELL_NAME + std::to_string(at);
    }
    std::vector<std::string> ListedKinds() {
        std::vector<std::string> out;
        for (auto* cell : Cells(INVENTORY)) {
            // The number is the place in the chest, not the row on show. Filtered down to the bow
            // and the staff, the list of four below has cells numbered 1 and 2.
            const size_t at = std::stoul(CellName(cell).substr(std::string(InventoryScreen::CELL_NAME).size()));
            // Uses at, so a cell left over from a longer chest throws instead of reading past the
            // end.
            out.push_back(PlayerGuild()->ListInventoryItems.at(at)->MetadataId());
        }
        return out;
    }
    // Needs the item sheet to be open already, as the menu button sits on it. Rows count from 0:
    // giving comes first, selling second.
    void OpenMenuAndPick(int row) {
        Tap(std::string(INVENTORY) + "ItemDetailsPopup/Panel/Buttons/Menu");
        Tap(std::string(INVENTORY) + "ItemMenuOptionPicker/Panel/List/Content/Item" + std::to_string(row));
    }
    static std::string WeaponOf(const Guild::GuildHuman& member) {
        // An empty hand gives an empty string, so callers can compare without a null check.
        return member.Character->FirstHandItem ? member.Character->FirstHandItem->MetadataId() : std::string();
    }
};

TEST_F(InventoryScreenTest, ListsTheItemsCarryingOneOfTheFilterTagsAndSaysWhenThereAreNone) {
    auto& empty = OpenInventory();
    EXPECT_EQ(empty.GetScreenNameForAnalytics(), "SCREEN_INVENTORY");
    EXPECT_TRUE(Cells(INVENTORY).empty());
    EXPECT_TRUE(H().Get(std::string(INVENTORY) + "EmptyHint").ActiveSelf());
    // Closes the screen and lets a frame pass, so that the next OpenInventory starts from a new
    // one.
    empty.Finish(true);
    H().Frame();

    // Tags: chain shirt Armor/Warrior/Ranger, bow Weapon/Ranger, staff Weapon/Wizard, robe Armor/Wizard.
    PutInChest({"ACHN001", "WBOW001", "WSTF001", "ARBE001"});
    struct Case {
        std::shared_ptr<IInventoryArgs> args;
        Kinds listed;
    };
    // No arguments and an empty filter both list everything. Several tags mean any of them: Wizard
    // with Ranger takes staff and robe by the first, chain shirt and bow by the second. The Bow
    // filter finds nothing, since the bow itself carries only Weapon and Ranger.
    const Case cases[] = {
        {nullptr, {"ACHN001", "WBOW001", "WSTF001", "ARBE001"}},
        {std::make_shared<IInventoryArgs>(std::vector<ItemTags>{}, false), {"ACHN001", "WBOW001", "WSTF001", "ARBE001"}},
        {std::make_shared<IInventoryArgs>(std::vector<ItemTags>{ItemTags::Weapon}, true), {"WBOW001", "WSTF001"}},
        {std::make_shared<IInventoryArgs>(std::vector<ItemTags>{ItemTags::Wizard, ItemTags::Ranger}, false),
         {"ACHN001", "WBOW001", "WSTF001", "ARBE001"}},
        {std::make_shared<IInventoryArgs>(std::vector<ItemTags>{ItemTags::Wizard}, false), {"WSTF001", "ARBE001"}},
        {std::make_shared<IInventoryArgs>(std::vector<ItemTags>{ItemTags::Bow}, false), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed.size());
        auto& screen = OpenInventory(c.args);
        EXPECT_EQ(ListedKinds(), c.listed);
        // The hint also appears when the chest is full of items but the filter matches none of
        // them.
        EXPECT_EQ(H().Get(std::string(INVENTORY) + "EmptyHint").ActiveSelf(), c.listed.empty());
        EXPECT_EQ(screen.SelectedHuman(), OwnGamer()) << "no member named: the player's own gamer";
        for (auto* cell : Cells(INVENTORY)) EXPECT_EQ(cell->ItemPrice->GetText(), "Details");
        screen.Finish(true);
        H().Frame();
    }
}

// The road of one item: bought, worn through the picker (which then closes), the old one sold.
TEST_F(InventoryScreenTest, BoughtThenEquippedInPickerModeThenTheOldWeaponSold) {
    // An item that is no weapon: the picker must hide it, and it must still be in the chest after
    // the purchase, the equip and the sale.
    PutInChest({"APLT001"});
    auto& merchant = OpenMerchant();
    std::shared_ptr<const Guild::InventoryItemMetadata> weapon;
    auto cells = Cells(MERCHANT);
    // Looks at nine cells at most. The min matters for a smaller stock, where resize would fill up
    // with null pointers that the loop then dereferences.
    cells.resize(std::min<size_t>(cells.size(), 9));
    for (auto* cell : cells) {
        // The merchant's cells end in the item's id and not in an index, so the id can be looked
        // up in the catalogue.
        auto kind = Catalogue().GetItemById(CellName(cell).substr(std::string(MerchantScreen::CELL_NAME_START).size()));
        // The weapon has to fit the character's class and cost no more than 200, the gold a new
        // guild starts with, or the purchase or the equip below could not succeed.
        if (dynamic_cast<const Guild::WeaponMetadata*>(kind.get()) && OwnGamer()->Character->CanUseItem(*kind) &&
            Guild::GuildEngine::Instance().GetItemPriceForCharacter(*kind, *OwnGamer()->Character) <= 200) {
            weapon = kind;
            break;
        }
    }
    ASSERT_TRUE(weapon) << "the seed's stock holds a weapon for the warrior";
    Tap(std::string(MERCHANT) + "List/Content/" + MerchantScreen::CELL_NAME_START + weapon->Id);
    Tap(std::string(MERCHANT) + "ItemDetailsPopup/Panel/Buttons/Action");
    // Taken after the purchase, as the baseline for the cancelled and the confirmed sale.
    const int32_t goldAfterPurchase = PlayerGuild()->Gold;
    // A bought item goes to the end of the chest, behind the one put there first.
    const auto bought = PlayerGuild()->ListInventoryItems.back();
    ASSERT_EQ(bought->MetadataId(), weapon->Id);
    const std::string oldWeapon = WeaponOf(*OwnGamer());
    ASSERT_EQ(oldWeapon, "WSWD001") << "the warrior starts with a shortsword";

    // From an empty weapon slot: weapons only, on the player's own avatar.
    auto& picker = OpenInventory(PickerFor(*OwnGamer(), {ItemTags::Weapon}));
    EXPECT_TRUE(picker.IsInPickerMode());
    EXPECT_EQ(ListedKinds(), Kinds{weapon->Id});
    Tap(CellOf(weapon->Id));
    EXPECT_EQ(SheetText(INVENTORY, "Buttons/Action/Text"), "Equip on Aldwyn");
    EXPECT_FALSE(H().Get(std::string(INVENTORY) + "ItemDetailsPopup/Panel/Buttons/Action/Icon").ActiveSelf());
    Tap(std::string(INVENTORY) + "ItemDetailsPopup/Panel/Buttons/Action");
    // The picker was opened on top of the merchant, so closing it brings the merchant back.
    EXPECT_EQ(Top(), &merchant) << "an equip closes the picker";
    // Compares pointers: the very item from the chest is worn, not a new one of the same kind.
    EXPECT_EQ(OwnGamer()->Character->FirstHandItem, bought);
    // The bought weapon left the chest and the old one was added at the end, so the chest still
    // holds two items.
    EXPECT_EQ(ChestKinds(), (Kinds{"APLT001", oldWeapon})) << "the old weapon is back in the chest";
    EXPECT_EQ(H().LabelText(std::string(MERCHANT) + "Header/Gold/Amount"), std::to_string(goldAfterPurchase));

    Restart();
    // After Restart the items are new objects, so they are compared by ItemId and not by pointer.
    EXPECT_EQ(OwnGamer()->Character->FirstHandItem->ItemId(), bought->ItemId());
    EXPECT_EQ(ChestKinds(), (Kinds{"APLT001", oldWeapon}));

    // Selling: the menu's second entry, a question first; a "no" changes nothing.
    const auto& shortsword = *Catalogue().GetItemById(oldWeapon);
    // The cast drops the fraction, so a product of 7.5 would sell for 7 gold. The expected value
    // has to round the same way as the game.
    const int32_t price = static_cast<int32_t>(Catalogue().SellPricingFactor * static_cast<float>(shortsword.BasePrice));
    // Opened without arguments this time, so the list is unfiltered and the screen stays open
    // after the sale.
    OpenInventory();
    Tap(CellOf(oldWeapon));
    Tap(std::string(INVENTORY) + "ItemDetailsPopup/Panel/Buttons/Menu");
    EXPECT_EQ(H().LabelText(std::string(INVENTORY) + "ItemMenuOptionPicker/Panel/Title"), shortsword.Name);
    EXPECT_EQ(H().LabelText(std::string(INVENTORY) + "ItemMenuOptionPicker/Panel/List/Content/Item0"), "Give to a guildmate");
    EXPECT_EQ(H().LabelText(std::string(INVENTORY) + "ItemMenuOptionPicker/Panel/List/Content/Item1"), "Sell");
    Tap(std::string(INVENTORY) + "ItemMenuOptionPicker/Panel/List/Content/Item1");
    EXPECT_EQ(H().LabelText(std::string(INVENTORY) + "SellConfirmPopup/Panel/Title"), shortsword.Name);
    EXPECT_EQ(H().LabelText(std::string(INVENTORY) + "SellConfirmPopup/Panel/Message"),
              "Sell " + shortsword.Name + " for " + std::to_string(price) + " gold?");
    Tap(std::string(INVENTORY) + "SellConfirmPopup/Panel/Buttons/Cancel");
    EXPECT_EQ(PlayerGuild()->Gold, goldAfterPurchase);
    EXPECT_EQ(ChestKinds(), (Kinds{"APLT001", oldWeapon}));
    // The sheet survives a "no", which is why the menu can be opened again below without tapping
    // the cell.
    EXPECT_TRUE(SheetShown(INVENTORY));
    EXPECT_EQ(ToastCount(), 0u);

    OpenMenuAndPick(InventoryScreen::SELL_ACTION);
    Tap(std::string(INVENTORY) + "SellConfirmPopup/Panel/Buttons/Confirm");
    EXPECT_EQ(PlayerGuild()->Gold, goldAfterPurchase + price);
    EXPECT_EQ(ChestKinds(), Kinds{"APLT001"});
    // The list on the open screen is drawn again after the sale, so its cells match the shorter
    // chest.
    EXPECT_EQ(ListedKinds(), Kinds{"APLT001"});
    EXPECT_FALSE(SheetShown(INVENTORY));
    EXPECT_EQ(ToastCount(), 1u);
    // The toast is one of several texts under this key, so the test looks for it in the whole
    // list.
    const auto sold = ArrayOf("inventory_sell_success");
    EXPECT_NE(std::find(sold.begin(), sold.end(), ShownToast().value_or("")), sold.end()) << ShownToast().value_or("");

    Restart();
    EXPECT_EQ(PlayerGuild()->Gold, goldAfterPurchase + price);
    EXPECT_EQ(ChestKinds(), Kinds{"APLT001"});
}

TEST_F(InventoryScreenTest, AnItemTheClassCannotUseIsRefusedAndNothingIsSaved) {
    PutInChest({"WSWD001"});
    // Only a member is named, with no tags: the sword is listed although the companion cannot use
    // it, and the refusal comes at the equip.
    auto& screen = OpenInventory(std::make_shared<IInventoryArgs>(Companion()->Id));
    EXPECT_EQ(screen.SelectedHuman(), Companion());
    // A change nobody saved: a refusal must not save it either.
    PlayerGuild()->Gold = 9999;

    Tap(CellOf("WSWD001"));
    EXPECT_EQ(SheetText(INVENTORY, "Buttons/Action/Text"), "Equip on Ilvane");
    Tap(std::string(INVENTORY) + "ItemDetailsPopup/Panel/Buttons/Action");
    EXPECT_EQ(ToastCount(), 1u);
    EXPECT_EQ(ShownToast().value_or(""), "Ilvane can't use this item.");
    EXPECT_TRUE(SheetShown(INVENTORY)) << "the sheet stays open";
    EXPECT_EQ(Top(), &screen);
    // The refused item stays selected, so the player can still sell it or give it away from the
    // same sheet.
    EXPECT_EQ(screen.SelectedItem(), PlayerGuild()->ListInventoryItems.front());
    EXPECT_EQ(WeaponOf(*Companion()), "WSTF001");
    EXPECT_EQ(ChestKinds(), Kinds{"WSWD001"});

    Restart();
    // The 9999 gold was only in memory. Had the refusal saved the game, it would have come back
    // here in place of 200.
    EXPECT_EQ(PlayerGuild()->Gold, 200) << "nothing was saved";
    EXPECT_EQ(WeaponOf(*Companion()), "WSTF001");
    EXPECT_EQ(ChestKinds(), Kinds{"WSWD001"});
}

TEST_F(InventoryScreenTest, AGiftIsKeptAsAComputerRunMemberKeepsIt) {
    const auto& apprentice = *Catalogue().GetItemById("WSTF001");
    const auto& runed = *Catalogue().GetItemById("WSTF003");
    // The first and last cases depend on this order of strength, so the test stops if the
    // catalogue does not bear it out.
    ASSERT_GT(runed.GetPowerLevel(), apprentice.GetPowerLevel());
    ASSERT_EQ(WeaponOf(*Companion()), "WSTF001");
    struct Case {
        std::string kind;
        std::string weaponAfter;
        size_t carriedAfter;
    };
    // The order matters, as each case starts from what the one before it saved. The carried count
    // is a running total: 0, then 1 for the sword, and still 1 at the end because the worn staff
    // is not among the carried items.
    const Case cases[] = {
        {"WSTF001", "WSTF001", 0}, // no stronger than her own: lost to everyone
        {"WSWD001", "WSTF001", 1}, // not for her class: carried
        {"WSTF003", "WSTF003", 1}, // stronger: worn at once, the old staff not returned
    };
    // Filled once for all the cases, with one item of each kind, so the chest shrinks from 3 to 2,
    // 1 and 0.
    PutInChest({"WSTF001", "WSWD001", "WSTF003"});
    const auto gifts = ArrayOf("inventory_item_give_npc_success");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto& screen = OpenInventory();
        const size_t inChest = ChestKinds().size();
        Tap(CellOf(c.kind));
        OpenMenuAndPick(InventoryScreen::GIVE_ACTION);
        const std::string members = std::string(INVENTORY) + "GuildCharacterPicker/Panel/";
        EXPECT_EQ(H().LabelText(members + "Title"), Catalogue().GetItemById(c.kind)->Name);
        EXPECT_EQ(H().LabelText(members + "List/Content/Item0"), "Ilvane (played by Ilvane)");
        EXPECT_EQ(H().Find(members + "List/Content/Item1"), nullptr) << "the player's own gamer is not offered";
        // Trying the close button once is enough. The sheet is still up afterwards, so the menu
        // can be opened again for the real gift.
        if (c.kind == "WSTF001") {
            // Closed without a choice: nothing happens.
            Tap(members + "Close");
            EXPECT_EQ(ChestKinds().size(), inChest);
            EXPECT_TRUE(SheetShown(INVENTORY));
            OpenMenuAndPick(InventoryScreen::GIVE_ACTION);
        }
        Tap(members + "List/Content/Item0");
        // The gift leaves the chest in each case, even when the companion has no use for it and it
        // is lost.
        EXPECT_EQ(ChestKinds().size(), inChest - 1);
        const auto left = ChestKinds();
        EXPECT_EQ(std::count(left.begin(), left.end(), c.kind), 0);
        EXPECT_EQ(WeaponOf(*Companion()), c.weaponAfter);
        EXPECT_EQ(Companion()->Character->ListOwnedItems.size(), c.carriedAfter);
        EXPECT_FALSE(SheetShown(INVENTORY));
        // With the gift gone, the screen must not hold on to an item that is no longer in the
        // chest.
        EXPECT_EQ(screen.SelectedItem(), nullptr);
        ASSERT_EQ(ToastCount(), 1u);
        // The same set of texts serves all three outcomes, so the toast does not tell whether the
        // gift was worn, carried or lost.
        EXPECT_NE(std::find(gifts.begin(), gifts.end(), ShownToast().value_or("")), gifts.end()) << ShownToast().value_or("");

        // Checks that the gift was saved, and gives the next case a game loaded from that save.
        Restart();
        EXPECT_EQ(ChestKinds().size(), inChest - 1);
        EXPECT_EQ(WeaponOf(*Companion()), c.weaponAfter);
        EXPECT_EQ(Companion()->Character->ListOwnedItems.size(), c.carriedAfter);
    }
}

} // namespace
