/*
 * Checks how computer-run members buy and sell equipment, and when selling is worth a day.
 * AiTradeTest uses a small item list with fixed prices and scripts the random draws, so each test
 * can name the exact item bought and the gold left. Buying first draws a coin for the slot to
 * improve, then a pick among the candidates; the tables below follow that order. The last test
 * leaves this fixture for a full game, because it needs the player's guild and its message feed.
 */
#include "SeasonTestSupport.h"
#include "common/LogCapture.h"
#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "guild/items/InventoryMetadatas.h"
#include "guild/text/GuildPersonaEngine.h"
#include "platform/system/Log.h"
#include "platform/system/ResetRegistry.h"

using namespace Guild;
using namespace GuildSeasonTest;

namespace {

// The small configuration with prices and rarities: the warrior can use the swords and plates.
class AiTradeTest : public ::testing::Test {
protected:
    // Prices are set before `scope` is built, because members are initialised in declaration order
    // and the configuration is made from `data`. Each id is looked up among armours and weapons
    // alike, so one table serves both.
    std::shared_ptr<GameMasterData> data = [] {
        auto d = GuildTest::MakeMiniData();
        auto& inv = *d->InventoryMetadatas;
        // Power levels: PLATE01 2, PLATE02 4, ROBE001 1; SWORD01 3, SWORD02 10, STAFF01 5.
        const std::pair<const char*, int> prices[] = {{"PLATE01", 10}, {"PLATE02", 40}, {"ROBE001", 6},
                                                      {"SWORD01", 20}, {"SWORD02", 80}, {"STAFF01", 50}};
        for (auto [id, price] : prices) {
            for (auto& a : inv.ListArmors)
                if (a->Id == id) a->BasePrice = price;
            for (auto& w : inv.ListWeapons)
                if (w->Id == id) w->BasePrice = price;
        }
        return d;
    }();
    ScopedGuildConfiguration scope{GuildTest::MakeConfiguration(data)};
    Platform::ScopedRandomSeed seed{11};
    GuildEngine& engine = GuildEngine::Instance();

    // Runs after `scope` was constructed, so these tests count on the configuration outliving the
    // reset.
    void SetUp() override { Platform::ResetAllForTests(); }
    void TearDown() override { Platform::ResetAllForTests(); }

    std::shared_ptr<GuildHuman> Warrior(int gold) {
        auto human = MakeMember(*data->ListClassMetadatas[0]);
        human->Character->Gold = gold;
        return human;
    }
    // Edits the shared item objects after the configuration has been made from them; the tests
    // count on the engine seeing the change. An id found in neither list changes nothing.
    void SetRarity(const std::string& id, ItemRarity rarity) {
        for (auto& a : data->InventoryMetadatas->ListArmors)
            if (a->Id == id) a->Rarity = rarity;
        for (auto& w : data->InventoryMetadatas->ListWeapons)
            if (w->Id == id) w->Rarity = rarity;
    }
    // An empty id leaves that slot as it was, which for a fresh member means nothing worn.
    void Equip(GuildCharacter& a, const std::string& weapon, const std::string& armor) {
        if (!weapon.empty()) a.FirstHandItem = std::make_shared<InventoryItem>(weapon);
        if (!armor.empty()) a.ArmorItem = std::make_shared<InventoryItem>(armor);
    }
};

// Candidates are listed armours first, then weapons; the scripted pick takes one of them.
TEST_F(AiTradeTest, BuysABetterItemThanTheSlotsReference) {
    struct Case {
        const char* name;
        const char* weapon;
        const char* armor;
        int coin; // 0: the coin says weapon
        int gold;
        int pick;
        const char* bought;
        bool asArmor;
    };
    const Case cases[] = {
        // No weapon: the weapon slot whatever the coin, nothing to beat.
        {"no weapon", "", "", 1, 1000, 3, "SWORD02", false},
        {"no weapon, cheap", "", "", 1, 30, 1, "SWORD01", false}, // PLATE01, SWORD01 only
        // The weapon's power 3 is the bar, and its own kind is never bought again.
        {"weapon slot", "SWORD01", "", 0, 1000, 0, "PLATE02", true}, // PLATE02, SWORD02
        // Armour slot with no armour: anything above power 0, the worn sword's kind included.
        {"empty armour slot", "SWORD01", "", 1, 1000, 2, "SWORD01", false},
        {"armour slot", "SWORD01", "PLATE02", 1, 1000, 0, "SWORD02", false}, // SWORD02 only
    };
    for (const auto& c : cases) {
        auto human = Warrior(c.gold);
        auto& avatar = *human->Character;
        Equip(avatar, c.weapon, c.armor);
        const int love = human->LoveForTheGame;
        // Order matters: the coin is drawn before the pick. Having none left afterwards shows that
        // both were drawn, the coin even for a member without a weapon.
        Platform::RandomSource::ScriptInts({c.coin, c.pick});
        engine.AiBuyItem(*human, false, false);
        EXPECT_EQ(Platform::RandomSource::ScriptedIntsLeft(), 0u) << c.name;
        const auto& slot = c.asArmor ? avatar.ArmorItem : avatar.FirstHandItem;
        ASSERT_TRUE(slot) << c.name;
        EXPECT_EQ(slot->MetadataId(), c.bought) << c.name;
        // The full base price is paid: PLATE02 takes 1000 down to 960.
        EXPECT_EQ(avatar.Gold, c.gold - engine.GetItemMetadataById(c.bought)->BasePrice) << c.name;
        EXPECT_EQ(human->LoveForTheGame, love + 1) << c.name;
    }
}

// Power alone would also admit PLATE02 (4 against 3), and as an armour it would stand first, so
// pick 0 would buy it and leave SWORD01 in hand. Ending with SWORD02 shows that the Rare reference
// shut PLATE02 out.
TEST_F(AiTradeTest, TheReferenceRarityIsTheMinimum) {
    SetRarity("SWORD01", ItemRarity::Rare);
    SetRarity("SWORD02", ItemRarity::Epic);
    auto human = Warrior(1000);
    Equip(*human->Character, "SWORD01", "");
    Platform::RandomSource::ScriptInts({0, 0}); // weapon slot; the only candidate
    engine.AiBuyItem(*human, false, false);
    EXPECT_EQ(human->Character->FirstHandItem->MetadataId(), "SWORD02");
    EXPECT_EQ(Platform::RandomSource::ScriptedIntsLeft(), 0u) << "one candidate: the pick's range was 0..0";
}

TEST_F(AiTradeTest, NoCandidateLogsAndKeepsTheGold) {
    VexoTest::LogCapture capture;
    // The cheapest usable item, PLATE01, costs 10, so 5 gold buys nothing.
    auto human = Warrior(5);
    const int love = human->LoveForTheGame;
    // Scripts the coin alone, since an empty candidate list leaves nothing to pick from.
    Platform::RandomSource::ScriptInts({0});
    engine.AiBuyItem(*human, false, false);
    EXPECT_EQ(human->Character->Gold, 5);
    EXPECT_EQ(human->LoveForTheGame, love);
    EXPECT_FALSE(human->Character->FirstHandItem);
    EXPECT_TRUE(capture.Has("Tess doesn't have enough money to acquire an item (5)"));
}

TEST_F(AiTradeTest, SellingKeepsRareItemsOnlyInThePlayersGuild) {
    SetRarity("SWORD02", ItemRarity::Rare);
    SetRarity("STAFF01", ItemRarity::Epic);
    // Uncommon is not rare enough to be kept: the robe is sold in both cases.
    SetRarity("ROBE001", ItemRarity::Uncommon);
    // Sell prices at factor 0.5: PLATE01 5, SWORD02 40, STAFF01 25, ROBE001 3.
    const struct {
        bool isCoachTeam;
        // The player's guild earns 5 + 3 for plate and robe and 40 for the second SWORD02, 48 in
        // all. Another guild sells everything: 5 + 40 + 25 + 3 + 40 = 113.
        int gold;
        std::vector<std::string> kept;
    } cases[] = {{true, 48, {"SWORD02", "STAFF01"}}, {false, 113, {}}};
    for (const auto& c : cases) {
        auto human = Warrior(0);
        auto& avatar = *human->Character;
        // A second copy of a kept kind is sold: one of each kind stays.
        for (const char* id : {"PLATE01", "SWORD02", "STAFF01", "ROBE001", "SWORD02"})
            avatar.ListOwnedItems.push_back(std::make_shared<InventoryItem>(id));
        engine.AiSellInventory(avatar, c.isCoachTeam);
        EXPECT_EQ(avatar.Gold, c.gold);
        std::vector<std::string> kept;
        for (const auto& item : avatar.ListOwnedItems) kept.push_back(item->MetadataId());
        // Compares order as well as content, so kept items must stay in the order they were owned.
        EXPECT_EQ(kept, c.kept);
    }
}

// Kept rare items alone never make a selling day: otherwise such a member would sell nothing,
// every day, for ever.
TEST_F(AiTradeTest, SellingIsTheDaysBusinessOnlyWhenSomethingWouldSell) {
    SetRarity("SWORD02", ItemRarity::Rare);
    SetRarity("STAFF01", ItemRarity::Epic);
    // Two conditions show in the rows: at least two items owned, and at least one that would sell.
    // The two items are counted before rarity matters: SWORD02 with PLATE01 qualifies in the
    // player's guild although just the plate would go.
    const struct {
        std::vector<const char*> owned;
        bool isCoachTeam;
        bool sells;
    } cases[] = {
        {{"PLATE01"}, false, false},
        {{"PLATE01", "ROBE001"}, false, true},
        {{"SWORD02", "STAFF01"}, false, true},
        {{"SWORD02", "STAFF01"}, true, false},
        {{"SWORD02", "PLATE01"}, true, true},
        {{"SWORD02", "STAFF01", "PLATE01"}, true, true},
        {{"SWORD02", "SWORD02"}, true, true},
    };
    for (const auto& c : cases) {
        auto human = Warrior(0);
        for (const char* id : c.owned) human->Character->ListOwnedItems.push_back(std::make_shared<InventoryItem>(id));
        EXPECT_EQ(engine.HasInventoryToSell(*human->Character, c.isCoachTeam), c.sells)
            << c.owned.size() << " items, coach team " << c.isCoachTeam;
        // A sale has to clear the condition that caused it, or the member would spend the next day
        // selling too.
        if (c.sells) {
            engine.AiSellInventory(*human->Character, c.isCoachTeam);
            EXPECT_FALSE(engine.HasInventoryToSell(*human->Character, c.isCoachTeam)) << "one selling day is enough";
        }
    }
}

TEST_F(EngineTest, APurchaseInThePlayersGuildIsPostedOnTheFeed) {
    auto& engine = NewGame();
    auto companion = PlayerGuild()->ListPlayers[1];
    // Enough gold that no price in the shipped data should decide the outcome.
    companion->Character->Gold = 100000;
    engine.AiBuyItem(*companion, true, true);
    const auto& weapon = companion->Character->FirstHandItem;
    const auto& armor = companion->Character->ArmorItem;
    auto persona = VexoEngine20::DataContainer::Instance().GetPersonaEngine();
    bool posted = false;
    for (const auto& post : persona->GetListMessages()) {
        // The draws are not scripted, so the purchase may be in either slot, and a post about one
        // of them is enough. Both slots are dereferenced, so both must be filled by now.
        for (const auto* item : {&weapon, &armor}) {
            auto meta = engine.GetItemMetadataById((*item)->MetadataId());
            posted |= post->Content == "I just bought a shiny new " + meta->Name + "!" && post->Author == "Ilvane";
        }
    }
    EXPECT_TRUE(posted);
}

} // namespace
