/*
 * Checks guild characters from level-ups and training to equipment, combat bonuses, quest
 * statistics, saving and repair. The fixture builds a small configuration and makes it the current
 * one; the tests then create avatars from its classes and look up items by id in its inventory
 * data. Dice are either seeded or scripted, so expected values can be worked out by hand. Some
 * rules live in the general combatant and others in the avatar built on it, which is why a few
 * tests use a bare combatant instead.
 */
#include <gtest/gtest.h>

#include "GuildTestSupport.h"
#include "engine/core/Logger.h"
#include "guild/config/GuildReward.h"
#include "guild/items/GuildInventory.h"
#include "guild/quests/QuestsStats.h"
#include "guild/season/GuildTeam.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/Log.h"
#include "platform/system/RandomSource.h"

using namespace Guild;
using namespace GuildTest;

namespace {

// Member order matters: the configuration scope is built from the data, and the two class
// references point into it, so the data has to be declared first and destroyed last.
class CharacterTest : public ::testing::Test {
protected:
    std::shared_ptr<GameMasterData> data = MakeMiniData();
    ScopedGuildConfiguration scope{MakeConfiguration(data)};
    Platform::ScopedRandomSeed seed{7};
    const CharacterClassMetadata& warrior = *data->ListClassMetadatas[0];
    const CharacterClassMetadata& wizard = *data->ListClassMetadatas[1];
};

TEST_F(CharacterTest, ExperienceRaisesAtMostOneLevelPerAward) {
    auto a = GuildCharacter::FromClass(warrior, "Tess");
    // 350 passes two thresholds but raises the level once, from 1 to 2. The next award brings the
    // total to 351, still past 300, and so gives level 3.
    EXPECT_TRUE(a->AddXp(*data, warrior, 350)); // crosses 100 and 300
    EXPECT_EQ(a->Level, 2);
    EXPECT_EQ(a->Xp, 350);
    EXPECT_TRUE(a->AddXp(*data, warrior, 1)); // the surplus counts on the next award
    EXPECT_EQ(a->Level, 3);
    EXPECT_FALSE(a->AddXp(*data, warrior, 200)); // 551 < 600
    EXPECT_EQ(a->Level, 3);

    // The total is noted before the call because at the highest level both the return value and
    // the stored experience must stay put.
    a->Level = data->MaxCharacterLevel;
    int xp = a->Xp;
    EXPECT_FALSE(a->AddXp(*data, warrior, 5000));
    EXPECT_EQ(a->Xp, xp) << "no experience is added at the highest level";
}

TEST_F(CharacterTest, ExperienceNeverWrapsAtTheTopOfTheRange) {
    auto a = GuildCharacter::FromClass(warrior, "Tess");
    // Adding 1000 to this total would overflow a signed 32-bit integer. It stops at the maximum
    // instead, and the level still rises because level 4 is below the cap.
    a->Xp = INT32_MAX - 10;
    a->Level = 4;
    EXPECT_TRUE(a->AddXp(*data, warrior, 1000));
    EXPECT_EQ(a->Xp, INT32_MAX);
}

// One row of the level-up table: the template, the level being reached, then the expected gains.
// The last number is the health that comes on top of the part shared by all templates.
struct TemplateCase {
    ProgressionAttackTemplate tpl;
    int newLevel;
    int attack, defense, magic, damageBonus, powerPoints, healthExtra;
};

// Joins the character fixture with the table rows, so each row runs as its own test with a fresh
// configuration.
class LevelUpTemplates : public CharacterTest, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(LevelUpTemplates, GainsFollowTheClassTemplate) {
    const auto& c = GetParam();
    CharacterClassMetadata k;
    k.AttackTemplate = c.tpl;
    // An odd number on purpose of the check below: 9 / 2 is 4 in integer arithmetic, so the row
    // would fail if the half were rounded up.
    k.HealthDice = 9;
    GuildCharacter a;
    // The gains depend on the level reached, not the one left, so the avatar starts one below the
    // row's level.
    a.Level = c.newLevel - 1;
    a.MaxHealth = 30;
    // Health starts far below the maximum so that a full heal can be told apart from merely adding
    // the gained points.
    a.Health = 2;
    a.LevelUp(k);
    EXPECT_EQ(a.Level, c.newLevel);
    EXPECT_EQ(a.Attack, c.attack);
    EXPECT_EQ(a.Defense, c.defense);
    EXPECT_EQ(a.Magic, c.magic);
    EXPECT_EQ(a.DamageRollBonus, c.damageBonus);
    EXPECT_EQ(a.PowerPoints, c.powerPoints);
    // For a Warrior reaching level 4 this is 30 + 4 + 4 + 12 = 50.
    EXPECT_EQ(a.MaxHealth, 30 + 9 / 2 + c.newLevel + c.healthExtra);
    EXPECT_EQ(a.Health, a.MaxHealth) << "a level-up heals fully";
}

using T = ProgressionAttackTemplate;
// In these rows an even level gives 2 power points and an odd one gives 1. The last row casts 9
// into the template type and expects the same gains as a Warrior reaching level 4.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelUpTemplates,
    ::testing::Values(
        TemplateCase{T::Warrior, 2, 1, 0, 0, 0, 2, 0}, TemplateCase{T::Warrior, 3, 1, 0, 0, 0, 1, 0},
        TemplateCase{T::Warrior, 4, 2, 0, 0, 1, 2, 12}, TemplateCase{T::Warrior, 5, 1, 0, 0, 0, 1, 0},
        TemplateCase{T::Ranger, 5, 0, 0, 0, 0, 1, 0}, TemplateCase{T::Ranger, 20, 1, 0, 0, 0, 2, 8},
        TemplateCase{T::Ranger, 8, 2, 0, 0, 0, 2, 8}, TemplateCase{T::Thief, 12, 0, 0, 0, 0, 2, 0},
        TemplateCase{T::Thief, 8, 1, 1, 0, 0, 2, 4}, TemplateCase{T::Thief, 7, 1, 0, 0, 0, 1, 0},
        TemplateCase{T::Wizard, 3, 1, 0, 2, 0, 1, 0}, TemplateCase{T::Wizard, 4, 0, 0, 2, 0, 2, 1},
        TemplateCase{T::Wizard, 2, 0, 0, 1, 0, 2, 0}, TemplateCase{static_cast<T>(9), 4, 2, 0, 0, 1, 2, 12}));

TEST_F(CharacterTest, JumpToLevelPlacesAFreshAvatar) {
    auto a = GuildCharacter::FromClass(warrior, "Tess");
    // The jump collects the gains of each level on the way: 2, 1 and 2 power points for levels 2,
    // 3 and 4.
    a->JumpToLevel(*data, warrior, 4);
    EXPECT_EQ(a->Level, 4);
    EXPECT_EQ(a->Xp, 601); // just past the threshold that reached level 4
    EXPECT_EQ(a->PowerPoints, 2 + 1 + 2);

    Platform::ScopedLogCapture log;
    // A jump downwards changes nothing but leaves a message.
    a->JumpToLevel(*data, warrior, 3);
    EXPECT_EQ(a->Level, 4);
    bool logged = false;
    for (const auto& l : log.Lines())
        logged |= l.message == "Tess is already level 4 and cannot be upped to 3";
    // The message is expected only when the logger is able to log, so the test holds with logging
    // on or off.
    EXPECT_EQ(logged, VexoEngine20::Logger::CanLog());

    auto b = GuildCharacter::FromClass(warrior, "Tess");
    b->JumpToLevel(*data, warrior, 50);
    EXPECT_EQ(b->Level, data->MaxCharacterLevel) << "never past the configured maximum";
}

TEST_F(CharacterTest, HealthStaysWithinZeroAndMaximum) {
    // Each row gives the health before, the damage reduction, which call to make, the amount and
    // the health after. With reduction 5, a hit of 3 counts as 0 and not as a heal of 2; with
    // reduction 2, a hit of 50 becomes 48 and stops at 0.
    struct Case {
        int health, reduction;
        bool damage;
        int amount, expected;
    } cases[] = {
        {10, 5, true, 3, 10},   {10, 0, true, 3, 7},  {10, 2, true, 50, 0},
        {10, 0, false, 50, 20}, {0, 0, false, -5, 0}, {10, 0, true, -4, 10}, // negative damage heals nothing
    };
    for (const auto& c : cases) {
        GuildNpc n;
        n.MaxHealth = 20;
        n.Health = c.health;
        n.DamagesReduction = c.reduction;
        // TakeDamages applies the reduction and expects a positive amount to hurt, while
        // ChangeHealth adds a signed amount. Both have to stay between 0 and the maximum.
        if (c.damage)
            n.TakeDamages(c.amount);
        else
            n.ChangeHealth(c.amount);
        EXPECT_EQ(n.Health, c.expected) << c.health << " " << c.amount;
    }
}

TEST_F(CharacterTest, PowerTrainingAndSkillTraining) {
    auto a = GuildCharacter::FromClass(warrior, "Tess");
    // Nine trainings only build up progress. The tenth turns it into one power point and sets the
    // progress back to 0.
    for (int i = 0; i < 9; ++i)
        a->OnPowerTraining();
    EXPECT_EQ(a->PowerPoints, 0);
    a->OnPowerTraining();
    EXPECT_EQ(a->PowerPoints, 1);
    EXPECT_EQ(a->PowerPointProgression, 0);

    GuildSkill skill = *MakeSkill("SKX", SkillType::Craft, 10, 2, 3);
    // progress after each training, then level
    const std::pair<int, int> expected[] = {{1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {0, 2}, {0, 2}};
    // Three trainings make a level and put the progress back to 0. At level 2 further training
    // adds neither a level nor progress, hence the three equal pairs at the end.
    for (const auto& [progress, level] : expected) {
        a->OnSkillTrained(skill);
        EXPECT_EQ(a->GetSkillProgression(skill), progress);
        EXPECT_EQ(a->GetSkillLevel(skill), level) << "the level stops at MaxLevel";
    }
}

TEST_F(CharacterTest, ItemAcquisitionByClassAndOwner) {
    const auto& inv = *data->InventoryMetadatas;
    auto weak = inv.GetWeaponById("SWORD01");
    auto strong = inv.GetWeaponById("SWORD02");
    auto staff = inv.GetWeaponById("STAFF01");
    // The comparisons below make sense only if the second sword really is the stronger one, so a
    // change in the test data stops the test here.
    ASSERT_LT(weak->GetPowerLevel(), strong->GetPowerLevel());

    auto ai = GuildCharacter::FromClass(warrior, "Tess");
    // The first flag lets the avatar put the item on by itself; the second forces it on even when
    // it is weaker.
    ai->AcquireItem(*strong, true, false);
    ASSERT_TRUE(ai->FirstHandItem);
    const std::string held = ai->FirstHandItem->ItemId();
    ai->AcquireItem(*weak, true, false);
    EXPECT_EQ(ai->FirstHandItem->ItemId(), held) << "a weaker weapon is let go";
    EXPECT_TRUE(ai->ListOwnedItems.empty());
    ai->AcquireItem(*weak, true, true);
    EXPECT_EQ(ai->FirstHandItem->MetadataId(), "SWORD01") << "forced equip replaces";
    // The one carried item is the staff, which also shows that the stronger sword pushed out by
    // the forced equip was not kept.
    ai->AcquireItem(*staff, true, false);
    ASSERT_EQ(ai->ListOwnedItems.size(), 1u) << "an item the class cannot use is carried";
    // The stronger armour comes first, so the weaker one has to be turned away when it arrives.
    ai->AcquireItem(*inv.GetArmorById("PLATE02"), true, false);
    ai->AcquireItem(*inv.GetArmorById("PLATE01"), true, false);
    EXPECT_EQ(ai->ArmorItem->MetadataId(), "PLATE02");

    auto player = GuildCharacter::FromClass(warrior, "Tess");
    // Without the first flag the sword is just carried, although the class can use it and the hand
    // is empty.
    player->AcquireItem(*strong, false, false);
    EXPECT_FALSE(player->FirstHandItem);
    ASSERT_EQ(player->ListOwnedItems.size(), 1u);
    player->RemoveItem(*player->ListOwnedItems.front());
    EXPECT_TRUE(player->ListOwnedItems.empty());

    struct Case {
        const char* item;
        bool warriorCan, wizardCan;
    } cases[] = {{"SWORD01", true, false},
                 {"STAFF01", false, true},
                 {"PLATE01", true, false},
                 {"ROBE001", false, true}};
    auto mage = GuildCharacter::FromClass(wizard, "Tess");
    for (const auto& c : cases) {
        auto item = inv.GetItemById(c.item);
        EXPECT_EQ(ai->CanUseItem(*item), c.warriorCan) << c.item;
        EXPECT_EQ(mage->CanUseItem(*item), c.wizardCan) << c.item;
        // A bare combatant has no class restriction; the avatar adds that rule.
        EXPECT_TRUE(GuildNpc().CanUseItem(*item)) << "a monster may use anything";
    }
}

// The guild inventory's equip, give and sell, and the upgrade rule they lean on.
TEST_F(CharacterTest, GuildInventoryEquipGiveAndSell) {
    const auto& inv = *data->InventoryMetadatas;
    auto avatar = GuildCharacter::FromClass(warrior, "Tess");
    // Set directly rather than through Equip, so the guild inventory plays no part in how the
    // avatar got this sword.
    avatar->FirstHandItem = std::make_shared<InventoryItem>("SWORD02");
    const std::pair<const char*, bool> upgrades[] = {
        {"SWORD01", false}, // weaker than the one worn
        {"SWORD02", false}, // as strong
        {"STAFF01", false}, // not for the class
        {"PLATE01", true},  // the armour slot is empty
        {"ROBE001", false}, // not for the class
    };
    for (auto [id, expected] : upgrades) EXPECT_EQ(avatar->IsUpgrade(*inv.GetItemById(id)), expected) << id;

    GuildTeam guild;
    // Reads the inventory afresh at each call and in its own order, because the checks below also
    // depend on where an item returns.
    auto held = [&] {
        std::vector<std::string> ids;
        for (const auto& item : guild.ListInventoryItems) ids.push_back(item->MetadataId());
        return ids;
    };
    using Ids = std::vector<std::string>;
    for (const char* id : {"SWORD01", "STAFF01", "PLATE01"}) guild.AcquireNewItem(id);
    // The pointers are copied out because equipping removes entries and shifts the positions
    // behind them.
    auto sword = guild.ListInventoryItems[0], staff = guild.ListInventoryItems[1], plate = guild.ListInventoryItems[2];

    // Equip: the item worn before goes back into the inventory, whatever its strength.
    EXPECT_TRUE(GuildInventory::Equip(guild, *avatar, sword));
    EXPECT_EQ(avatar->FirstHandItem, sword);
    // The first sword has left the front, and the one worn before is added at the end.
    EXPECT_EQ(held(), (Ids{"STAFF01", "PLATE01", "SWORD02"}));
    EXPECT_FALSE(GuildInventory::Equip(guild, *avatar, staff)) << "not for the class";
    EXPECT_TRUE(GuildInventory::Equip(guild, *avatar, plate));
    EXPECT_EQ(avatar->ArmorItem, plate);
    EXPECT_FALSE(GuildInventory::Equip(guild, *avatar, plate)) << "no longer in the inventory";
    EXPECT_EQ(held(), (Ids{"STAFF01", "SWORD02"}));

    // Give: the member keeps it as a computer-run avatar does.
    auto member = GuildCharacter::FromClass(warrior, "Bo");
    member->FirstHandItem = std::make_shared<InventoryItem>("SWORD01");
    // The inventory now holds the staff and the strong sword, so index 1 is the sword.
    EXPECT_TRUE(GuildInventory::Give(guild, *member, *guild.ListInventoryItems[1]));
    EXPECT_EQ(member->FirstHandItem->MetadataId(), "SWORD02") << "a stronger weapon is worn";
    // New items are added at the end, so the weaker sword now takes index 1 behind the staff.
    guild.AcquireNewItem("SWORD01");
    // Giving succeeds even though the member has no use for the sword: it leaves the inventory
    // without being worn or carried.
    EXPECT_TRUE(GuildInventory::Give(guild, *member, *guild.ListInventoryItems[1]));
    EXPECT_EQ(member->FirstHandItem->MetadataId(), "SWORD02");
    EXPECT_TRUE(member->ListOwnedItems.empty()) << "a weapon no stronger is lost";
    EXPECT_TRUE(GuildInventory::Give(guild, *member, *staff));
    EXPECT_EQ(member->ListOwnedItems.size(), 1u) << "an item the class cannot use is carried";
    EXPECT_TRUE(guild.ListInventoryItems.empty());

    // Sell: the selling price, truncated; an item of no configured kind stays.
    data->InventoryMetadatas->ListArmors[1]->BasePrice = 15;
    guild.AcquireNewItem("PLATE02");
    // An id the configuration does not know is accepted into the inventory; it is selling, giving
    // and equipping that refuse it.
    guild.AcquireNewItem("GONE001");
    auto sold = guild.ListInventoryItems[0], unknown = guild.ListInventoryItems[1];
    const int32_t gold = guild.Gold;
    // The base price of 15 brings 7 gold: half would be 7.5, and the fraction is cut.
    EXPECT_EQ(GuildInventory::Sell(guild, *sold), std::optional<int32_t>(7));
    EXPECT_EQ(guild.Gold, gold + 7);
    // The local pointer keeps the sold item alive, so this second try fails because the item has
    // left the inventory, and no gold is paid.
    EXPECT_EQ(GuildInventory::Sell(guild, *sold), std::nullopt) << "sold once";
    EXPECT_EQ(GuildInventory::Sell(guild, *unknown), std::nullopt);
    EXPECT_FALSE(GuildInventory::Give(guild, *member, *unknown));
    EXPECT_FALSE(GuildInventory::Equip(guild, *avatar, unknown));
    EXPECT_EQ(held(), (Ids{"GONE001"}));
    EXPECT_EQ(guild.Gold, gold + 7);
}

// Buying: the treasury pays exactly the price, down to nothing; one gold short is refused.
TEST_F(CharacterTest, GuildInventoryBuyPaysThePriceOrChangesNothing) {
    // The price is passed by the caller, so the test can set it freely around the guild's gold
    // without touching the item's own price.
    const auto& sword = *data->InventoryMetadatas->GetItemById("SWORD01");
    GuildTeam guild;
    guild.Gold = 40;
    EXPECT_FALSE(GuildInventory::Buy(guild, sword, 41));
    EXPECT_EQ(guild.Gold, 40);
    EXPECT_TRUE(guild.ListInventoryItems.empty());

    EXPECT_TRUE(GuildInventory::Buy(guild, sword, 40));
    EXPECT_EQ(guild.Gold, 0);
    ASSERT_EQ(guild.ListInventoryItems.size(), 1u);
    EXPECT_EQ(guild.ListInventoryItems[0]->MetadataId(), "SWORD01");

    // The treasury is empty at this point, so the purchase passes only if -5 counts as 0, and the
    // gold must not rise to 5.
    EXPECT_TRUE(GuildInventory::Buy(guild, sword, -5)) << "a price below zero is free, never a gain";
    EXPECT_EQ(guild.Gold, 0);
    EXPECT_EQ(guild.ListInventoryItems.size(), 2u);
    EXPECT_NE(guild.ListInventoryItems[0]->ItemId(), guild.ListInventoryItems[1]->ItemId()) << "each purchase is its own item";
}

TEST_F(CharacterTest, TotalsCountEquipmentAndTemporaryBonuses) {
    auto a = GuildCharacter::FromClass(warrior, "Tess");
    // Fixed values replace what the class gave, so the sums below rest on numbers visible here.
    a->Attack = 3;
    a->Defense = 2;
    a->MagicArmor = 6;
    a->EquipWeapon(std::make_shared<InventoryItem>("SWORD02")); // attack +1
    a->EquipArmor(std::make_shared<InventoryItem>("PLATE02"));  // defence +4, initiative -2
    auto bonus = std::make_shared<GuildCombatTemporaryBonus>(2, "test");
    bonus->AttackBonus = 2;
    bonus->ArmorBonus = 1;
    bonus->DamagesBonus = 3;
    a->AddTemporaryBonus(bonus);
    EXPECT_EQ(a->GetTotalAttack(), 3 + 1 + 2);
    EXPECT_EQ(a->GetTotalDefense(false), 2 + 4 + 1);
    // The flag swaps the base from Defense (2) to MagicArmor (6); armour and temporary bonus are
    // added either way.
    EXPECT_EQ(a->GetTotalDefense(true), 6 + 4 + 1);
    EXPECT_EQ(a->GetExtraDamagesBonus(), 3);
    a->Magic = 10;
    // Magic 10 stands in for the attack of 3 and the weapon's 1, while the temporary bonus of 2 is
    // still added.
    EXPECT_EQ(a->GetTotalAttack(), 10 + 2) << "magic replaces attack when higher";
    // The scripted roll replaces the dice, leaving the -2 of the plate armour as the only other
    // part of the result.
    Platform::RandomSource::ScriptInts({7});
    EXPECT_EQ(a->DoInitiativeRoll(), 7 - 2);

    // Equipping does not check the id. The lookup gives null later, so code that asks for the
    // weapon's data must allow for that even when an item is held.
    a->EquipWeapon(std::make_shared<InventoryItem>("GONE999"));
    EXPECT_EQ(a->GetWeaponMetadata(), nullptr) << "an unknown kind counts as unarmed";
}

TEST_F(CharacterTest, TemporaryBonusesTickAndExpire) {
    GuildNpc n;
    n.MaxHealth = 30;
    n.Health = 20;
    n.DamagesReduction = 1;
    auto dot = std::make_shared<GuildCombatTemporaryBonus>(2, "dot");
    dot->OnGoingDamages = 4;
    auto regen = std::make_shared<GuildCombatTemporaryBonus>(1, "regen");
    regen->HpBonus = 5;
    n.AddTemporaryBonus(dot);
    n.AddTemporaryBonus(regen);
    // The ongoing damage of 4 goes through the reduction of 1, so the round costs 3 and gives back
    // 5: 20 becomes 22. A bonus takes effect in the round in which it expires.
    n.OnRoundStarted();
    EXPECT_EQ(n.Health, 20 - 3 + 5);
    ASSERT_EQ(n.ListTemporaryBonus.size(), 1u) << "a bonus of duration 1 is gone after one tick";
    // Only the damage is left: 22 - 3 = 19, and its second and last round is used up.
    n.OnRoundStarted();
    EXPECT_EQ(n.Health, 19);
    EXPECT_TRUE(n.ListTemporaryBonus.empty());
    n.AddTemporaryBonus(dot);
    // Starting a combat drops bonuses left over from before, so none carries into the next fight.
    n.OnCombatStarted();
    EXPECT_TRUE(n.ListTemporaryBonus.empty());
}

TEST_F(CharacterTest, PowerAffinities) {
    GuildNpc monster;
    auto add = [&](PowerTag tag, GuildPowerAffinity::AffinityType type, int value) {
        auto af = std::make_shared<GuildPowerAffinity>();
        af->PowerTag = tag;
        af->Type = type;
        af->AffinityValue = value;
        monster.ListPowerAffinities.push_back(af);
    };
    using A = GuildPowerAffinity::AffinityType;
    add(PowerTag::Fire, A::Resistance, 4);
    add(PowerTag::Ice, A::Weakness, 3);
    add(PowerTag::Fire, A::Weakness, 100); // only the first affinity of a tag counts
    add(PowerTag::Sun, A::Immunity, 0);
    // Resistance subtracts and weakness adds: for Ice and Fire together 10 + 3 - 4 = 9. Resistance
    // cannot push the damage below 0 (2 - 4 gives 0), a negative amount gives 0 even without tags,
    // and immunity wins over a weakness in the same attack.
    struct Case {
        std::vector<PowerTag> tags;
        int damages, expected;
    } cases[] = {{{}, 5, 5},
                 {{}, -2, 0},
                 {{PowerTag::Fire}, 10, 6},
                 {{PowerTag::Fire}, 2, 0},
                 {{PowerTag::Ice, PowerTag::Fire}, 10, 9},
                 {{PowerTag::Sun, PowerTag::Ice}, 10, 0},
                 {{PowerTag::Earth}, 10, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(monster.ModifyDamagesWithPowerAffinities(c.tags, c.damages), c.expected);
}

TEST_F(CharacterTest, ChecksAndRewards) {
    auto a = GuildCharacter::FromClass(warrior, "Tess");
    a->Attack = 4;
    // Each check takes one scripted roll in order. The first needs 1 and rolls 1; the second
    // reaches 20 + 4 = 24 against 25, so even the 20 does not pass by itself.
    Platform::RandomSource::ScriptInts({1, 20});
    EXPECT_TRUE(a->DoCheck(GuildNpc::CheckType::Magic, 1));
    EXPECT_FALSE(a->DoCheck(GuildNpc::CheckType::Attack, 21 + 4));

    GuildReward gold;
    gold.GoldReward = 30;
    a->ReceiveReward(gold);
    EXPECT_EQ(a->Gold, 30);

    GuildReward hurt;
    hurt.Type = RewardType::Damages;
    hurt.MinDamages = 2;
    hurt.MaxDamages = 6;
    // The script supplies 5, which lies within the reward's range of 2 to 6.
    Platform::RandomSource::ScriptInts({5});
    a->ReceiveReward(hurt);
    // A new avatar starts with as much health as its class's HealthDice, which is where the
    // subtraction begins.
    EXPECT_EQ(a->Health, warrior.HealthDice - 5);

    // Knowledge level 2 at 10 % per level: 100 becomes 120, doubled at level 1.
    a->MapSkillIdAndLevel["SKKNOWL"] = 2;
    GuildReward xp;
    xp.Type = RewardType::Xp;
    xp.XpReward = 100;
    a->ReceiveReward(xp);
    EXPECT_EQ(a->Xp, 240);
    EXPECT_EQ(a->Level, 2);

    Platform::ScopedLogCapture log;
    GuildNpc monster;
    // A bare combatant cannot gain experience: the reward has no effect here beyond one log line.
    monster.ReceiveReward(xp);
    EXPECT_EQ(log.Lines().size(), VexoEngine20::Logger::CanLog() ? 1u : 0u);
}

TEST_F(CharacterTest, QuestStatisticsAccumulate) {
    QuestsStats run;
    auto weapon = data->InventoryMetadatas->GetWeaponById("SWORD01");
    GuildPower power;
    // The flag says whether the hit killed; then come the damage, the power or null, the weapon or
    // null, and the monster's id. Two plain hits and two kills follow, one of the kills made with
    // a power and no weapon.
    run.OnHit(false, 4, nullptr, weapon.get(), "ORC");
    run.OnHit(false, 4, nullptr, weapon.get(), "ORC");
    run.OnHit(true, 5, &power, nullptr, "ORC");
    run.OnHit(true, 9, nullptr, weapon.get(), "WOLF");
    // This count goes up with each hit, deadly or not: the orc took three, of which one killed.
    EXPECT_EQ(run.MapMonsterIdAndKills.at("ORC"), 3);
    EXPECT_EQ(run.Kills, 2);
    // The hit made with the power has no weapon, so it counts for no item tag.
    EXPECT_EQ(run.GetHitsWithItemTag(ItemTags::Sword), 3);
    EXPECT_EQ(run.GetKillsWithItemTag(ItemTags::Sword), 1);
    EXPECT_EQ(run.GetKillsWithItemTag(ItemTags::Axe), 0);
    EXPECT_EQ(run.Damages, 22);
    QuestsStats huge;
    // The first hit makes the total 22, so that adding the largest integer would overflow without
    // the stop.
    huge.OnHit(false, 22, nullptr, nullptr, "ORC");
    huge.OnHit(false, INT32_MAX, nullptr, nullptr, "ORC");
    EXPECT_EQ(huge.Damages, INT32_MAX) << "the total stops at the top";

    auto a = GuildCharacter::FromClass(warrior, "Tess");
    // The same run is applied three times, so its totals count triple: 2 kills become 6, and the
    // one kill with a power becomes 3. The last argument says whether the quest was won, and a
    // secondary quest shows up only in the general counts.
    a->ApplyQuestStats(run, QuestType::Dungeon, "RGN", true);
    a->ApplyQuestStats(run, QuestType::Coop, "RGN", false);
    a->ApplyQuestStats(run, QuestType::Secondary, "", true);
    const auto& s = a->GetCharacterStats();
    EXPECT_EQ(s.QuestsPlayed, 3);
    EXPECT_EQ(s.QuestsSuccess, 2);
    EXPECT_EQ(s.DungeonsPlayed, 1);
    EXPECT_EQ(s.DungeonSuccess, 1);
    EXPECT_EQ(s.QuestsWithFriendsPlayed, 1);
    EXPECT_EQ(s.QuestsWithFriendsSuccess, 0);
    EXPECT_EQ(s.MonstersKilled, 6);
    EXPECT_EQ(s.MonstersKilledWithPower, 3);
    EXPECT_EQ(s.MapMonsterIdAndKilledCount.at("ORC"), 3) << "one per quest";
    EXPECT_EQ(s.MapRegionIdAndQuestsCount.at("RGN"), 1) << "only won quests in a region";
    // The won quest with an empty region must not create an entry under an empty key.
    EXPECT_EQ(s.MapRegionIdAndQuestsCount.size(), 1u);
}

TEST_F(CharacterTest, RoundTripKeepsEveryField) {
    auto a = GuildCharacter::FromClass(warrior, "Tess");
    // From here on fields are filled with values of their own, since a field left at its default
    // could be lost on the way without the comparison noticing.
    a->JumpToLevel(*data, warrior, 3);
    a->AcquireItem(*data->InventoryMetadatas->GetWeaponById("SWORD02"), true, true);
    a->AcquireItem(*data->InventoryMetadatas->GetWeaponById("STAFF01"), false, false);
    a->ListPowers = {"PW1", "PW2"};
    a->SelectedPowerId = "PW2";
    a->MapSkillIdAndLevel["SKTRADE"] = 2;
    a->MapSkillIdAndProgression["SKTRADE"] = 1;
    a->GetCharacterStats().MapRegionIdAndQuestsCount["R1"] = 4;
    a->AddTemporaryBonus(std::make_shared<GuildCombatTemporaryBonus>(3, "buff"));
    std::string where;

    auto fromJson = Platform::Json::Read<GuildCharacter>(Platform::Json::Write(*a), "avatar");
    EXPECT_TRUE(Platform::DeepEquals<GuildCharacter>(*a, fromJson, &where)) << where;

    // Written through a pointer to the general type, so the stored data has to carry the real
    // type; otherwise the cast after reading would give null.
    std::shared_ptr<GuildNpc> asNpc = a;
    auto bytes = Platform::Nrbf::Write(asNpc);
    auto back =
        std::dynamic_pointer_cast<GuildCharacter>(Platform::Nrbf::Read<std::shared_ptr<GuildNpc>>(bytes));
    ASSERT_TRUE(back) << "an avatar saved as a combatant comes back as an avatar";
    EXPECT_TRUE(Platform::DeepEquals<GuildCharacter>(*a, *back, &where)) << where;

    // A stored avatar without statistics gets them on first use.
    auto noStats = Platform::Json::Read<GuildCharacter>(R"({"Name":"Old","characterStats":null})", "old");
    EXPECT_EQ(noStats.GetCharacterStats().QuestsPlayed, 0);
}

TEST_F(CharacterTest, RepairReplacesWhatIsNoLongerConfigured) {
    auto a = GuildCharacter::FromClass(warrior, "Tess");
    // Each line breaks one reference: the class, the held weapon, the armour slot, one carried
    // item, one power and the selected power.
    a->ClassMetadataId = "CLSGONE";
    a->FirstHandItem = std::make_shared<InventoryItem>("AXE9999");
    a->ArmorItem = std::make_shared<InventoryItem>("SWORD01"); // a weapon in the armour slot
    a->ListOwnedItems = {std::make_shared<InventoryItem>("STAFF01"), std::make_shared<InventoryItem>("GONE")};
    a->ListPowers = {"PW1", "OLDPOWR"};
    a->SelectedPowerId = "OLDPOWR";

    Platform::ScopedLogCapture log;
    // Returns true because something was changed; a caller can tell from this whether the avatar
    // differs from what was stored.
    EXPECT_TRUE(a->RepairAgainstConfiguration(*GuildConfiguration::Current()));
    EXPECT_EQ(a->ClassMetadataId, "CLSWARR");
    EXPECT_FALSE(a->FirstHandItem);
    EXPECT_FALSE(a->ArmorItem);
    // The unknown carried item is dropped, and the sword from the armour slot joins the carried
    // items at the end, since it is configured and was merely in the wrong place.
    ASSERT_EQ(a->ListOwnedItems.size(), 2u);
    EXPECT_EQ(a->ListOwnedItems[0]->MetadataId(), "STAFF01");
    EXPECT_EQ(a->ListOwnedItems[1]->MetadataId(), "SWORD01");
    EXPECT_EQ(a->ListPowers, std::vector<std::string>{"PW1"});
    // The selection pointed to a removed power, so it moves to the one that is left.
    EXPECT_EQ(a->SelectedPowerId, "PW1");
    if (VexoEngine20::Logger::CanLog()) {
        EXPECT_EQ(log.Count(Platform::LogChannel::Dev, Platform::LogLevel::Warning), 4u);
    }
    // A second pass finds nothing to change, so repairing again after a repair does no harm.
    EXPECT_FALSE(a->RepairAgainstConfiguration(*GuildConfiguration::Current()))
        << "a sound avatar is left alone";
}

} // namespace
