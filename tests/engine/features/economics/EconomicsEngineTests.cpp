// The saga shop and the wallet: buying at the bounds, using, the saved wallet and a failed save.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/FailingKeySaver.h"
#include "common/RecordSweep.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/features/economics/EconomicsEngine.h"
#include "platform/serialization/TypeDesc.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;

namespace {

std::shared_ptr<Currency> Money(std::string id) {
    auto c = std::make_shared<Currency>();
    c->Id = std::move(id);
    return c;
}

// Prices and currencies are parallel lists: ListPrices[0] is the amount in ListPriceCurrencies[0].
// Each item here has a single price, in coins.
std::shared_ptr<InventoryItemDefinition> Item(std::string id, int64_t coins, bool storable = true, bool stackable = true,
                                              bool sold = true) {
    auto item = std::make_shared<InventoryItemDefinition>();
    item->Id = std::move(id);
    item->ListTags = {"shelf"};
    item->ListPriceCurrencies = {Money("coins")};
    item->ListPrices = {coins};
    item->IsStorable = storable;
    item->IsStackable = stackable;
    item->CanBeSold = sold;
    return item;
}

class EconomicsFixture : public ::testing::Test {
protected:
    ScopedSaveRoot root{"vexo-economics"};
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();
    EconomicsEngine& engine = EconomicsEngine::GetInstance();

    void SetUp() override {
        // The engine is a singleton that outlives each test, so its state is cleared before the
        // new saver goes in.
        Platform::ResetAllForTests();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        auto items = std::make_shared<InventoryItemDefinitions>();
        // The drink is the ordinary item; each of the others turns off one flag: the scarf does
        // not stack, the dinner is not stored and the whistle is not sold.
        items->ListItems = {Item("drink", 100), Item("scarf", 10, true, false), Item("dinner", 30, false),
                            Item("whistle", 5, true, true, false)};
        engine.InitItems(items);
    }
    void TearDown() override { Platform::ResetAllForTests(); }

    // Reads the store and not the engine's memory; null as long as no wallet has been written.
    std::shared_ptr<Wallet> Stored() { return saver->Load<std::shared_ptr<Wallet>>(EconomicsEngine::PREFS_WALLET, false); }
};

TEST_F(EconomicsFixture, BuyingAtTheBalanceLeavesZeroAndOneCoinShortIsRefused) {
    engine.AddCurrency("coins", 99);
    EXPECT_FALSE(engine.PurchaseItem("drink", "coins"));
    EXPECT_FALSE(engine.UseItem("drink"));
    // Adding currency writes nothing by itself either, or the 99 coins would be found here.
    EXPECT_EQ(Stored(), nullptr); // neither a refused purchase nor a refused use saves
    engine.AddCurrency("coins", 1);
    EXPECT_TRUE(engine.PurchaseItem("drink", "coins"));
    EXPECT_EQ(engine.GetCurrencyAmount("coins"), 0);
    EXPECT_EQ(engine.GetItemsCount("drink"), 1);
    // An assertion that stops the test, because the next lines dereference the stored wallet.
    ASSERT_NE(Stored(), nullptr);
    EXPECT_EQ(Stored()->GetItemsCount("drink"), 1);
    EXPECT_EQ(Stored()->GetCurrencyAmount("coins"), 0);
}

TEST_F(EconomicsFixture, TheRulesOfAPurchase) {
    engine.AddCurrency("coins", 1000);
    EXPECT_FALSE(engine.PurchaseItem("nothing", "coins"));
    EXPECT_FALSE(engine.PurchaseItem("drink", "gems")); // no price in that currency
    // A non-stackable item is held once; after using it, it may be bought again.
    EXPECT_TRUE(engine.PurchaseItem("scarf", "coins"));
    // Refused for the scarf already held, not for want of coins; the total further down shows that
    // it costs nothing.
    EXPECT_FALSE(engine.PurchaseItem("scarf", "coins"));
    EXPECT_TRUE(engine.UseItem("scarf"));
    EXPECT_EQ(engine.GetItemsCount("scarf"), 0);
    EXPECT_TRUE(engine.PurchaseItem("scarf", "coins"));
    // A non-storable item is paid for and not kept.
    EXPECT_TRUE(engine.PurchaseItem("dinner", "coins"));
    EXPECT_EQ(engine.GetItemsCount("dinner"), 0);
    // Two scarves and one dinner leave 950; the refused purchases took nothing.
    EXPECT_EQ(engine.GetCurrencyAmount("coins"), 1000 - 10 - 10 - 30);
    // An item never held cannot be used.
    EXPECT_FALSE(engine.UseItem("drink"));
    // The shop lists only what it sells.
    const auto shelf = engine.GetShopItemsForTag("shelf");
    // Drink, scarf and dinner, in the order they were defined, without the whistle. The size must
    // hold before back() is used.
    ASSERT_EQ(shelf.size(), 3u);
    EXPECT_EQ(shelf.back()->Id, "dinner");
}

TEST_F(EconomicsFixture, TheWalletNeitherGoesNegativeNorOverflows) {
    // A wallet of its own, apart from the engine's and its saves.
    Wallet w;
    w.AddCurrency("coins", 5);
    // 5 - 9 would be -4, which is held at 0.
    w.AddCurrency("coins", -9);
    EXPECT_EQ(w.GetCurrencyAmount("coins"), 0);
    w.AddCurrency("gems", std::numeric_limits<int64_t>::max());
    // A plain addition would overflow a signed integer, which is undefined behaviour; the amount
    // stays at the maximum.
    w.AddCurrency("gems", 1);
    EXPECT_EQ(w.GetCurrencyAmount("gems"), std::numeric_limits<int64_t>::max());
    // The largest value plus the smallest is -1, so this too ends at 0.
    w.AddCurrency("gems", std::numeric_limits<int64_t>::min());
    EXPECT_EQ(w.GetCurrencyAmount("gems"), 0);
    // Set directly, since reaching the limit through AddItem would take over two billion calls.
    w.MapItemIdAndCount["drink"] = std::numeric_limits<int32_t>::max();
    w.AddItem("drink");
    EXPECT_EQ(w.GetItemsCount("drink"), std::numeric_limits<int32_t>::max());
    EXPECT_FALSE(w.RemoveItem("never"));
    // Only the drink: removing an unknown item must not leave an empty entry behind, as a lookup
    // with operator[] would.
    EXPECT_EQ(w.MapItemIdAndCount.size(), 1u);
}

TEST_F(EconomicsFixture, TheWalletIsSharedByGameSavesAndReloaded) {
    engine.AddCurrency("coins", 300);
    ASSERT_TRUE(engine.PurchaseItem("drink", "coins"));
    // The wallet was written under one game save and is read under another. The reset between them
    // empties the engine, so the 200 coins (300 - 100) can only come from the store.
    saver->SetCurrentGameId("another-save");
    Platform::ResetAllForTests();
    // The reset clears the container too, so the saver must be back before the wallet is first
    // read.
    DataContainer::Instance().DataSaver = saver;
    EXPECT_EQ(engine.GetCurrencyAmount("coins"), 200);
    EXPECT_EQ(engine.GetItemsCount("drink"), 1);
}

TEST_F(EconomicsFixture, AFailedSaveLeavesTheWalletAsItWas) {
    engine.AddCurrency("coins", 300);
    // Swapped in after the coins are added, so that the purchase is the step that meets the
    // failing key.
    DataContainer::Instance().DataSaver = std::make_shared<VexoTest::FailingKeySaver>(saver, EconomicsEngine::PREFS_WALLET);
    EXPECT_ANY_THROW(engine.PurchaseItem("drink", "coins"));
    // The price and the item must both be undone when the save throws: 300 and not 200, and no
    // drink.
    EXPECT_EQ(engine.GetCurrencyAmount("coins"), 300);
    EXPECT_EQ(engine.GetItemsCount("drink"), 0);
}

TEST(EconomicsAsset, TheSagaItemsLoadAndTheRecordsRoundTrip) {
    const auto items = InventoryItemDefinitions::Load();
    EXPECT_FALSE(items->ListItems.empty());
    auto bad = std::make_shared<InventoryItemDefinitions>();
    // Three faults in two items: a negative price, an id used twice and, with the extra price
    // below, two prices for one currency.
    bad->ListItems = {Item("a", -1), Item("a", 3)};
    bad->ListItems[1]->ListPrices.push_back(4);
    ValidationReport report;
    bad->Validate(report, "SagaItems.json");
    const std::string text = report.Text();
    // Each message is looked for by its path, so all three faults must be reported in one pass and
    // not just the first. On failure the whole report is printed.
    EXPECT_NE(text.find("ListItems[0].ListPrices[0]: must not be negative"), std::string::npos) << text;
    EXPECT_NE(text.find("ListItems[1].Id: duplicate item id \"a\""), std::string::npos) << text;
    EXPECT_NE(text.find("ListItems[1].ListPrices: must pair"), std::string::npos) << text;
    for (const char* type : {"Currency", "InventoryItemDefinition", "InventoryItemDefinitions", "Wallet"})
        for (const auto& problem : VexoTest::SweepRecordType(type)) ADD_FAILURE() << type << ": " << problem;
}

} // namespace
