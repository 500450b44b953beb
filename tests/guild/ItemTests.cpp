/*
 * Checks item labels, prices, lookups, merchant stock and the ids of owned items on catalogues
 * built in code. The stock tests go through MakeShop, whose ids, prices and rarities are laid out
 * so that the result shows by itself whether stock was sorted, shuffled or given a rare extra.
 * Randomness is held down in two ways, by a fixed seed for the shuffles and by scripted rolls for
 * the rare chance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GuildTestSupport.h"
#include "platform/system/RandomSource.h"

using namespace Guild;
using namespace GuildTest;

namespace {

// It derives from nothing, so the merchant call accepts it just because it offers a const
// IsQuovDay. Renaming that method would break the build here.
struct FakeSeason {
    bool quov = false;
    bool IsQuovDay() const { return quov; }
};

TEST(ItemTest, PowerLevelAndLabels) {
    FakeStrings strings;
    strings.Texts["inventory_weapon_effects_formatter"] = "{0}-{1} damage, attack {2}";
    strings.Texts["inventory_effects_initiative"] = "initiative {0}";
    strings.Texts["inventory_armor_effects_formatter"] = "defence {0}, initiative -{1}";

    auto w = MakeWeapon("W", ItemTags::Sword, 5, 2);
    // Two dice of five sides are worth 4 with no bonuses. Below, the damage bonus of 1 and the
    // attack bonus of 2 add their plain values to reach 7, while the initiative of -2 leaves the
    // result alone.
    EXPECT_EQ(w->GetPowerLevel(), 4);
    EXPECT_EQ(w->GetEffectsLabel(strings), "2-10 damage, attack 0");
    w->DamageBonus = 1;
    w->AttackBonus = 2;
    w->InitiativeBonus = -2;
    EXPECT_EQ(w->GetPowerLevel(), 1 + 4 + 2);
    // The damage bonus shifts both ends of the range, from 2-10 to 3-11. The initiative line was
    // absent at the default bonus and now follows on a line of its own.
    EXPECT_EQ(w->GetEffectsLabel(strings), "3-11 damage, attack 2\ninitiative -2");
    w->AttackBonus = INT32_MAX; // a broken catalogue must not wrap the comparison value
    EXPECT_EQ(w->GetPowerLevel(), INT32_MAX);

    auto a = MakeArmor("A", ItemTags::HeavyArmor, 3, 1);
    // The initiative malus of 1 does not lower the power level, which stays at the defence bonus
    // of 3.
    EXPECT_EQ(a->GetPowerLevel(), 3);
    EXPECT_EQ(a->GetEffectsLabel(strings), "defence 3, initiative -1");
}

TEST(ItemTest, PricesWithTheTradeSkill) {
    // The expected prices fit two percent off per point of level times bonus. Level 3 with bonus 5
    // makes 15 points, so 100 falls to 70, and the multiplier of 0.5 then gives 35. Level 9 is cut
    // to 5, which makes 25 points and a price of 50. The last row doubles the largest int and must
    // stop there instead of wrapping.
    struct Case {
        int tradeLevel, bonusPerLevel, maxLevel, basePrice;
        float multiplier;
        int expected;
    } cases[] = {
        {0, 5, 5, 100, 1.0f, 100},
        {3, 5, 5, 100, 1.0f, 70},
        {3, 5, 5, 100, 0.5f, 35},
        {9, 5, 5, 100, 1.0f, 50}, // a level past the maximum earns only the maximum
        {5, 20, 5, 100, 1.0f, 0}, // a discount past the full price stops at zero
        {2, 5, 5, 0, 1.0f, 0},
        {0, 5, 5, INT32_MAX, 2.0f, INT32_MAX},
    };
    for (const auto& c : cases) {
        auto skill = MakeSkill("SKTRADE", SkillType::Trade, c.bonusPerLevel, c.maxLevel);
        GuildCharacter buyer;
        // The level is stored under the skill's id, so the buyer's map and the skill passed to
        // GetPrice have to agree on it.
        buyer.MapSkillIdAndLevel[skill->Id] = c.tradeLevel;
        auto item = MakeWeapon("W", ItemTags::Sword, 6);
        item->BasePrice = c.basePrice;
        EXPECT_EQ(item->GetPrice(buyer, skill.get(), c.multiplier), c.expected)
            << "level " << c.tradeLevel << " price " << c.basePrice;
    }
    GuildCharacter untrained;
    auto item = MakeWeapon("W", ItemTags::Sword, 6);
    item->BasePrice = 80;
    // With a null skill there is no discount to work out, and the base price comes back unchanged.
    EXPECT_EQ(item->GetPrice(untrained, nullptr, 1.0f), 80);

    InventoryMetadatas inv;
    inv.SellPricingFactor = 0.4f;
    // The sell price is the base price times the factor: 80 * 0.4 = 32.
    EXPECT_EQ(inv.GetSellPrice(*item), 32);
}

TEST(ItemTest, LookupsAndSearches) {
    InventoryMetadatas inv;
    // The armour and the weapon share one id on purpose, because only a clash can show which list
    // the general lookup searches first.
    auto shared = MakeArmor("SAME001", ItemTags::LightArmor, 1);
    shared->Rarity = ItemRarity::Rare;
    shared->BasePrice = 500;
    auto weapon = MakeWeapon("SAME001", ItemTags::Bow, 6);
    weapon->Rarity = ItemRarity::Rare;
    weapon->BasePrice = 50;
    auto epic = MakeWeapon("EPIC001", ItemTags::Staff, 6);
    epic->Rarity = ItemRarity::Epic;
    epic->BasePrice = 900;
    inv.ListArmors = {shared};
    inv.ListWeapons = {weapon, epic};

    EXPECT_EQ(inv.GetItemById("SAME001").get(), shared.get()) << "armours come first";
    EXPECT_EQ(inv.GetWeaponById("SAME001").get(), weapon.get());
    EXPECT_EQ(inv.GetItemById("NOPE"), nullptr);
    // The addresses are compared, not the contents, so a list rebuilt as a new object would fail.
    // The catalogue is filled before the first query, so the cached list holds all three items.
    EXPECT_EQ(&inv.GetAllInventory(), &inv.GetAllInventory()) << "the list is built once";
    // A price of -1 means no limit, so both Rare items count. With a limit of 100 just the bow at
    // 50 remains, and the next line shows that 0 is a real limit which nothing here meets.
    EXPECT_EQ(inv.FindItemsWithExactRarityAndPrice(ItemRarity::Rare, -1).size(), 2u);
    EXPECT_EQ(inv.FindItemsWithExactRarityAndPrice(ItemRarity::Rare, 100).size(), 1u);
    EXPECT_EQ(inv.FindItemsWithMinimumRarityAndPrice(ItemRarity::Rare, 0).size(), 0u);
    EXPECT_EQ(inv.FindItemsWithMinimumRarityAndPrice(ItemRarity::Uncommon, -1).size(), 3u);
    // One matching tag is enough: the bow is found although it is no staff. The staff drops out by
    // its Epic rarity and the armour by its tag.
    auto tagged = inv.FindItemsWithExactRarityAndTags(ItemRarity::Rare, {ItemTags::Bow, ItemTags::Staff});
    ASSERT_EQ(tagged.size(), 1u);
    EXPECT_EQ(tagged[0].get(), weapon.get());
}

// `count` cheap sellable kinds with prices in reverse order, plus a Rare, an Epic, an Orvalent
// and a cheap kind the merchant may not sell.
InventoryMetadatas MakeShop(int count, int rareChance) {
    InventoryMetadatas inv;
    inv.ProbabilityToHaveRareObjectsInShop = rareChance;
    for (int i = 0; i < count; ++i) {
        auto w = MakeWeapon("C" + std::to_string(i), ItemTags::Sword, 6);
        w->Rarity = i % 2 ? ItemRarity::Uncommon : ItemRarity::Common;
        // Integer division gives C0 and C1 a price of 100, C2 and C3 90, and so on down to 60 for
        // C8 and C9. A lone eleventh kind, C10, costs 50.
        w->BasePrice = 100 - (i / 2) * 10; // pairs share a price
        inv.ListWeapons.push_back(w);
    }
    // Only the first entry spells out std::tuple; it fixes the element type of the list, and the
    // other braces convert to it.
    for (auto [id, rarity, sellable] : {std::tuple{"RARE", ItemRarity::Rare, true},
                                        {"EPIC", ItemRarity::Epic, true},
                                        {"ORVA", ItemRarity::Orvalent, true},
                                        {"HIDE", ItemRarity::Common, false}}) {
        auto a = MakeArmor(id, ItemTags::LightArmor, 1);
        a->Rarity = rarity;
        // HIDE is Common and costs 1, so this flag alone keeps it out of the stock. If it slipped
        // through, it would sort to the front and be easy to spot.
        a->CanBeSoldByMerchant = sellable;
        a->BasePrice = 1;
        inv.ListArmors.push_back(a);
    }
    return inv;
}

std::vector<std::string> Ids(const std::vector<InventoryMetadatas::ItemPtr>& items) {
    std::vector<std::string> out;
    for (const auto& i : items)
        out.push_back(i->Id);
    return out;
}

TEST(ItemTest, MerchantStock) {
    // The fixed seed makes the twenty shuffled draws below come out the same on each run.
    Platform::ScopedRandomSeed seed(3);
    auto ten = MakeShop(10, 0);
    auto stock = Ids(ten.GetMerchantInventoryForLevel(FakeSeason{}, 1));
    EXPECT_EQ(stock, (std::vector<std::string>{"C8", "C9", "C6", "C7", "C4", "C5", "C2", "C3", "C0", "C1"}))
        << "ten kinds: all of them by price, ties in catalogue order";

    auto eleven = MakeShop(11, 0);
    std::set<std::string> seen;
    bool reordered = false;
    for (int i = 0; i < 20; ++i) {
        auto s = Ids(eleven.GetMerchantInventory(false));
        ASSERT_EQ(s.size(), 10u);
        // The comparison is strict, so two kinds of equal price count as sorted in either order;
        // only a dearer kind ahead of a cheaper one sets the flag.
        reordered |= !std::is_sorted(s.begin(), s.end(), [&](const auto& a, const auto& b) {
            return eleven.GetItemById(a)->BasePrice < eleven.GetItemById(b)->BasePrice;
        });
        seen.insert(s.begin(), s.end());
        EXPECT_EQ(std::count(s.begin(), s.end(), "HIDE"), 0);
    }
    EXPECT_TRUE(reordered) << "eleven kinds are shuffled";
    // One draw leaves out one of the eleven kinds, so seeing them all over twenty draws shows that
    // no kind is shut out for good. The rare chance is 0, so no rare kind inflates the count.
    EXPECT_EQ(seen.size(), 11u);

    auto quov = Ids(ten.GetMerchantInventoryForLevel(FakeSeason{true}, 1));
    // The rare kind comes on top of the ten regular ones and does not push one out. The assertion
    // also guards the index on the next line.
    ASSERT_EQ(quov.size(), 11u);
    EXPECT_TRUE(quov[0] == "RARE" || quov[0] == "EPIC") << "the special day always offers a rare kind, first";

    // The rare chance passes when the d100 roll is not above it.
    auto shop = MakeShop(3, 20);
    for (auto [roll, offered] : {std::pair{20, true}, {21, false}, {1, true}, {100, false}}) {
        // The first number is the d100 roll and the 0 behind it is there for a later draw. With a
        // chance of 20, a roll of 20 passes and 21 fails, so the three regular kinds become four
        // or stay three.
        Platform::RandomSource::ScriptInts({roll, 0});
        EXPECT_EQ(shop.GetMerchantInventory(false).size(), offered ? 4u : 3u) << "roll " << roll;
    }
    // A failed roll can leave a scripted number unused, and clearing the script keeps it out of
    // later draws.
    Platform::RandomSource::ClearScript();

    auto noRares = MakeShop(2, 100);
    // With no armours there is no Rare or Epic kind left to offer. Even a chance of 100 must then
    // give just the two regular weapons.
    noRares.ListArmors.clear();
    EXPECT_EQ(noRares.GetMerchantInventory(true).size(), 2u);
}

TEST(ItemTest, OwnedItemsHaveTheirOwnIds) {
    InventoryItem a("SWORD01"), b("SWORD01");
    EXPECT_EQ(a.MetadataId(), "SWORD01");
    // 36 characters is the length of a GUID in its usual text form with hyphens.
    EXPECT_EQ(a.ItemId().size(), 36u);
    EXPECT_NE(a.ItemId(), b.ItemId());
}

} // namespace
