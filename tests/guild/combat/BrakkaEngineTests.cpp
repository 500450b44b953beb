/*
 * Checks BrakkaEngine's combat rules on hand-made fighters and powers with scripted die rolls, so
 * that each expected damage or health value can be worked out by hand. Offensive cases go through
 * the local Attack helper and compare the damage it returns with the health the targets have left;
 * support cases call InvokeNonOffensiveSpell on a GuildCombat and also read its message queue.
 * Rolls are consumed in the order the engine draws them, so the order of the numbers in a script
 * is part of what is tested.
 */
#include <gtest/gtest.h>

#include "CombatTestSupport.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/combat/BrakkaEngine.h"
#include "guild/combat/GuildCombatTemporaryBonus.h"

using namespace Guild;
using namespace CombatTest;
using AT = GuildPowerAffinity::AffinityType;
using ET = PowerEffectType;
using TT = PowerEffectTargetType;

namespace {

// A configuration with a plain and a fire-tagged sword, so weapon lookups resolve.
class BrakkaEngineTest : public testing::Test {
protected:
    void SetUp() override {
        auto data = GuildTest::MakeMiniData();
        auto fire = GuildTest::MakeWeapon("FIRESWD", ItemTags::Sword, 4);
        fire->ListPowerTags = {PowerTag::Fire};
        data->InventoryMetadatas->ListWeapons.push_back(fire);
        // The fire sword has to be in the list before the configuration is built from the data,
        // and the configuration has to exist before a test equips a weapon by its id.
        scoped = std::make_unique<ScopedGuildConfiguration>(GuildTest::MakeConfiguration(data));
    }
    void TearDown() override { scoped.reset(); }

    std::unique_ptr<ScopedGuildConfiguration> scoped;
};

// Covers the single-target call with an empty target list; tests of area powers pass the whole
// enemy team in `targets`. The two arguments fixed at 0 keep other modifiers out of the expected
// numbers.
int Attack(GuildNpc& attacker, GuildNpc& target, const GuildPower* power = nullptr, int roundBonus = 0,
           const NpcList& targets = {}) {
    return BrakkaEngine::Attack(attacker, target, targets, roundBonus, 0, 0, power);
}

} // namespace

// A swing hits when roll + attack + round bonus >= 8 + defence, except for the two natural
// extremes. In the third row the round bonus turns a miss into a hit: 9 + 3 + 1 = 13 against 8 + 5
// = 13.
TEST_F(BrakkaEngineTest, ToHitRoll) {
    // Attack 3 against defence 5: a roll of 10 or more hits (8 + 5 - 3), plus the round bonus.
    struct Case {
        int roll, attack, defense, roundBonus;
        bool hit;
    };
    const Case cases[] = {
        {10, 3, 5, 0, true},  {9, 3, 5, 0, false}, {9, 3, 5, 1, true},
        {1, 50, 0, 5, false}, // a natural 1 always misses
        {20, 0, 100, 0, true}, // a natural 20 always hits
        {19, 0, 100, 0, false},
    };
    for (const auto& c : cases) {
        auto a = MakeFighter("A", 10, c.attack, 0, 6);
        auto t = MakeFighter("T", 100, 0, c.defense);
        // A miss draws no damage die, so its script holds the to-hit roll alone. Together with the
        // Left() check below, this catches an engine that leaves a scripted roll unused.
        ScriptedRolls rolls(c.hit ? std::deque<int32_t>{c.roll, 5} : std::deque<int32_t>{c.roll});
        const int damage = Attack(*a, *t, nullptr, c.roundBonus);
        SCOPED_TRACE(testing::Message() << "roll " << c.roll << " attack " << c.attack << " defence " << c.defense);
        EXPECT_EQ(damage, c.hit ? (c.roll == 20 ? 6 : 5) : 0); // a natural 20 deals 1.2 times
        EXPECT_EQ(t->Health, 100 - damage);
        EXPECT_EQ(rolls.Left(), 0u);
    }
}

TEST_F(BrakkaEngineTest, DamageDiceBonusesAndCritical) {
    auto a = MakeFighter("A", 10, 0, 0, 4);
    a->DamageRollCount = 2;
    a->DamageRollBonus = 2; // once per die
    auto t = MakeFighter("T", 100);
    {
        // 15 hits, then two dice of 1 each gain the bonus of 2: (1 + 2) + (1 + 2) = 6.
        ScriptedRolls rolls({15, 1, 1});
        EXPECT_EQ(Attack(*a, *t), 6);
    }
    {
        // Critical: (4 + 2) + (3 + 2) = 11, x1.2 = 13, then the power's +3 on top.
        auto power = MakePower("PBONUS1", true, {Effect(ET::RegularAttack)});
        power->ListEffects[0]->AttackDamagesBonus = 3;
        // The critical factor is applied to the sum of the dice and rounded down, 11 x 1.2 = 13.2
        // giving 13. Multiplying after the power's bonus would give 14 x 1.2 = 16.8, which also
        // rounds down to 16, so this case does not tell the two orders apart.
        ScriptedRolls rolls({20, 4, 3});
        EXPECT_EQ(Attack(*a, *t, power.get()), 16);
    }
    {
        // A temporary damage bonus and an equipped weapon (two d8, +1 each, +1 to hit).
        a->AddTemporaryBonus(std::make_shared<GuildCombatTemporaryBonus>(2, "Buff"));
        a->ListTemporaryBonus[0]->DamagesBonus = 2;
        // The weapon's dice replace the fighter's own 2d4 + 2: only the sword's +1 per die is in
        // the sum below. The temporary bonus of 2 is added once per hit, not once per die, which
        // gives 9 + 6 + 2 = 17.
        a->EquipWeapon(std::make_shared<InventoryItem>("SWORD02"));
        auto armoured = MakeFighter("T2", 100, 0, 2);
        ScriptedRolls rolls({9, 8, 5}); // 9 + 1 >= 8 + 2
        EXPECT_EQ(Attack(*a, *armoured), (8 + 1) + (5 + 1) + 2);
    }
}

// A magic attack is measured against MagicArmor instead of Defense, but only if the target has
// some. An attack is magic when Magic exceeds Attack or when the power carries the Wizard tag.
TEST_F(BrakkaEngineTest, MagicAttacksFaceMagicArmor) {
    struct Case {
        int attack, magic, defense, magicArmor;
        bool wizardPower;
        int roll;
        bool hit;
    };
    // In the third row the wizard power is magic although Magic is 0, and the attack value of 3
    // still counts: 6 + 3 = 9 against 8 + 1 = 9. The misses use 19, the highest roll that is not
    // an automatic hit, so that only the defence of 20 can explain them: 19 + 5 = 24 stays below
    // 28.
    const Case cases[] = {
        {3, 5, 20, 2, false, 5, true},   // magic above attack: 5 + 5 >= 8 + 2
        {3, 5, 20, 0, false, 19, false}, // no magic armour: the defence stands
        {3, 0, 20, 1, true, 6, true},    // a wizard power makes the attack magic
        {3, 0, 20, 1, false, 19, false},
    };
    for (const auto& c : cases) {
        auto a = MakeFighter("A", 10, c.attack);
        a->Magic = c.magic;
        auto t = MakeFighter("T", 100, 0, c.defense);
        t->MagicArmor = c.magicArmor;
        auto power = MakePower("PMAGIC1", true, {Effect(ET::RegularAttack)}, {PowerTag::Wizard});
        ScriptedRolls rolls(c.hit ? std::deque<int32_t>{c.roll, 2} : std::deque<int32_t>{c.roll});
        EXPECT_EQ(Attack(*a, *t, c.wizardPower ? power.get() : nullptr) > 0, c.hit) << c.roll;
    }
}

// Direct damage draws one roll per effect, shared by all its targets, and no to-hit roll. The
// value returned is the rolled total before any target's reduction, so it can differ from the
// health a target really lost.
TEST_F(BrakkaEngineTest, DirectDamagesNeverRollToHit) {
    auto caster = std::make_shared<GuildCharacter>(Platform::LoadTag{});
    caster->Id = "C";
    caster->Level = 3;
    auto t1 = MakeFighter("T1", 20);
    auto t2 = MakeFighter("T2", 0); // dead already
    auto t3 = MakeFighter("T3", 20);
    t3->DamagesReduction = 2;
    // One healthy target, one dead and one with a reduction, so that a single area power shows all
    // three outcomes.
    NpcList enemies{t1, t2, t3};

    auto aoe = MakePower("PAOE001", true, {Effect(ET::DirectDamages, TT::Aoe), Effect(ET::DirectDamages, TT::Aoe)});
    aoe->ListEffects[0]->MinDamages = 1;
    aoe->ListEffects[0]->MaxDamages = 3;
    aoe->ListEffects[1]->MinDamages = 2;
    aoe->ListEffects[1]->MaxDamages = 4;
    {
        // The second effect hits with the running total: 2, then 2 + 3.
        ScriptedRolls rolls({2, 3});
        // T1 loses 2 and then 5, although the call returns the final running total of 5 and not
        // the 7 lost.
        EXPECT_EQ(Attack(*caster, *t1, aoe.get(), 0, enemies), 5);
        EXPECT_EQ(rolls.Left(), 0u);
    }
    EXPECT_EQ(t1->Health, 20 - 2 - 5);
    EXPECT_EQ(t2->Health, 0);
    // The reduction of 2 is taken from each effect separately: 2 - 2 = 0, then 5 - 2 = 3.
    EXPECT_EQ(t3->Health, 20 - 0 - 3);

    auto single = MakePower("PBOLT01", true, {Effect(ET::DirectDamages)});
    single->ListEffects[0]->MinDamages = 2;
    single->ListEffects[0]->MaxDamages = 2;
    single->ListEffects[0]->MultiplyDamagesByLevel = true;
    ScriptedRolls rolls({2});
    // The roll of 2 is multiplied by the caster's level of 3, giving the 6 returned; T3's
    // reduction then leaves a loss of 4. The enemy list is passed here as well, but T1 keeps its
    // 13 health because the effect is not an area one.
    EXPECT_EQ(Attack(*caster, *t3, single.get(), 0, enemies), 6);
    EXPECT_EQ(t1->Health, 13);
    EXPECT_EQ(t3->Health, 17 - 4);
}

// Affinities are matched against the tags of the power and of the equipped weapon. Weakness adds
// its value to the damage, resistance subtracts it, and immunity brings it to 0.
TEST_F(BrakkaEngineTest, AffinitiesShapeTheHit) {
    auto fireIce = MakePower("PFRICE1", true, {Effect(ET::RegularAttack)}, {PowerTag::Fire, PowerTag::Ice});
    auto plain = MakePower("PPLAIN1", true, {Effect(ET::RegularAttack)});
    plain->ListEffects[0]->AttackDamagesBonus = 1;
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<GuildPowerAffinity>> affinities;
        const char* weapon;
        const GuildPower* power;
        int expected; // die rolls 4
    };
    // The rows start from a die of 4. A weakness met after an immunity does not bring the damage
    // back, so the first row stays 0 instead of becoming 5. With a plain power the weapon's tag
    // still counts: 4 - 3 + 1 = 2. When power and weapon are both fire, the resistance applies
    // once for each: 4 - 1 - 1 = 2.
    const Case cases[] = {
        {"immunity then weakness stays 0",
         {Affinity(PowerTag::Fire, AT::Immunity, 0), Affinity(PowerTag::Ice, AT::Weakness, 5)}, nullptr, fireIce.get(), 0},
        {"weakness", {Affinity(PowerTag::Ice, AT::Weakness, 5)}, nullptr, fireIce.get(), 9},
        {"resisted weapon", {Affinity(PowerTag::Fire, AT::Resistance, 3)}, "FIRESWD", nullptr, 1},
        {"resisted weapon with a power", {Affinity(PowerTag::Fire, AT::Resistance, 3)}, "FIRESWD", plain.get(), 2},
        {"resisted power and weapon", {Affinity(PowerTag::Fire, AT::Resistance, 1)}, "FIRESWD", fireIce.get(), 2},
    };
    for (const auto& c : cases) {
        auto a = MakeFighter("A", 10, 0, 0, 4);
        if (c.weapon) a->EquipWeapon(std::make_shared<InventoryItem>(c.weapon));
        auto t = MakeFighter("T", 50);
        t->ListPowerAffinities = c.affinities;
        // 15 hits whatever the row; the die of 4 is then drawn even when immunity cancels the
        // damage.
        ScriptedRolls rolls({15, 4});
        EXPECT_EQ(Attack(*a, *t, c.power), c.expected) << c.what;
        EXPECT_EQ(t->Health, 50 - c.expected) << c.what;
    }
}

TEST_F(BrakkaEngineTest, AttackCountAndRegularAttackBonuses) {
    auto a = MakeFighter("A", 10, 0, 0, 4);
    auto t = MakeFighter("T", 3, 0, 10);
    {
        // With MultipleAttacksCount left at its default the power makes no swing at all, and the
        // fighter's own attack count does not step in.
        auto none = MakePower("PMULT00", true, {Effect(ET::MultipleAttacks)});
        ScriptedRolls rolls({});
        EXPECT_EQ(Attack(*a, *t, none.get()), 0);
    }
    {
        // Three swings at the same target, on after it died; each misses or hits on its own.
        auto three = MakePower("PMULT03", true, {Effect(ET::MultipleAttacks)});
        three->ListEffects[0]->MultipleAttacksCount = 3;
        a->AttacksPerRound = 5; // replaced by the power's count
        // The first swing is a critical, 4 x 1.2 = 4.8 rounded down to 4, and already kills the
        // target with its 3 health. The second misses with 2. The third needs 8 + 10 = 18 and hits
        // with exactly that for 1 more. The damage returned is therefore 5, above the health the
        // target had.
        ScriptedRolls rolls({20, 4, 2, 18, 1});
        EXPECT_EQ(Attack(*a, *t, three.get()), 4 + 1);
        EXPECT_EQ(rolls.Left(), 0u);
        EXPECT_TRUE(t->IsDead());
    }
    {
        // Level-based bonuses use the caster's power level: an avatar's level, 1 for a monster.
        a->AttacksPerRound = 1;
        auto avatar = std::make_shared<GuildCharacter>(Platform::LoadTag{});
        avatar->Level = 6;
        avatar->DamageRollDie = 4;
        auto byLevel = MakePower("PLEVEL1", true, {Effect(ET::RegularAttack)});
        byLevel->ListEffects[0]->UseLevelInsteadForAttackBonus = true;
        byLevel->ListEffects[0]->UseLevelInsteadForAttackDamagesBonus = true;
        auto wall = MakeFighter("W", 100, 0, 10); // 12 + 6 >= 18
        ScriptedRolls rolls({12, 2});
        EXPECT_EQ(Attack(*avatar, *wall, byLevel.get()), 2 + 6);
        // The same roll of 12 that hit for the avatar now misses, because a monster adds only 1:
        // 12 + 1 = 13 against 18.
        ScriptedRolls monsterRolls({12});
        EXPECT_EQ(Attack(*a, *wall, byLevel.get()), 0);
    }
}

// Each swing is floored at 0 before it is added up. Summing first would give -1 + 2 = 1, and the
// first swing would in effect heal the target.
TEST_F(BrakkaEngineTest, NegativeHitCountsAsNothing) {
    auto a = MakeFighter("A", 10, 0, 0, 4);
    a->AttacksPerRound = 2;
    a->DamageRollBonus = -2;
    auto t = MakeFighter("T", 20);
    ScriptedRolls rolls({15, 1, 15, 4}); // -1 and +2
    EXPECT_EQ(Attack(*a, *t), 2);
    EXPECT_EQ(t->Health, 18);
}

// Damage over time and regeneration are not dealt at once: each is stored on every target as a
// temporary bonus, in the order of the power's effects. A power made only of such effects is still
// followed by a normal attack, which is why a to-hit roll ends the script.
TEST_F(BrakkaEngineTest, LingeringEffectsBecomeTemporaryBonuses) {
    auto a = MakeFighter("A", 10, 0, 0, 4);
    auto t1 = MakeFighter("T1", 20);
    t1->ListPowerAffinities = {Affinity(PowerTag::Fire, AT::Weakness, 2)};
    auto t2 = MakeFighter("T2", 20);
    NpcList enemies{t1, t2};
    auto burn = MakePower("PBURN01", true, {Effect(ET::OnGoingDamages, TT::Aoe), Effect(ET::Regen, TT::Aoe)}, {PowerTag::Fire});
    burn->ListEffects[0]->OnGoingDamages = 3;
    burn->ListEffects[0]->HasDuration = true;
    burn->ListEffects[0]->RoundDuration = 4;
    burn->ListEffects[1]->MinHpRegen = 1;
    burn->ListEffects[1]->MaxHpRegen = 5;
    ScriptedRolls rolls({2, 5, 1}); // a regen roll per target, then the attack misses
    // The damage stored for later rounds is not part of the returned value; the 0 comes from the
    // missed attack alone.
    EXPECT_EQ(Attack(*a, *t1, burn.get(), 0, enemies), 0);
    ASSERT_EQ(t1->ListTemporaryBonus.size(), 2u);
    ASSERT_EQ(t2->ListTemporaryBonus.size(), 2u);
    // The weakness of 2 is added to the 3 while the bonus is being made, so later ticks can use
    // the stored 5 as it is. T2 has no affinity and keeps 3.
    EXPECT_EQ(t1->ListTemporaryBonus[0]->OnGoingDamages, 5); // weakness applied once, now
    EXPECT_EQ(t2->ListTemporaryBonus[0]->OnGoingDamages, 3);
    EXPECT_EQ(t1->ListTemporaryBonus[0]->RemainingDuration, 4);
    EXPECT_EQ(t1->ListTemporaryBonus[0]->DebugOrigin, "PBURN01");
    // Regeneration is rolled separately for each target, unlike direct damage, where one roll
    // serves them all.
    EXPECT_EQ(t1->ListTemporaryBonus[1]->HpBonus, 2);
    EXPECT_EQ(t2->ListTemporaryBonus[1]->HpBonus, 5);
    EXPECT_EQ(t1->ListTemporaryBonus[1]->RemainingDuration, 1); // no duration: one round
}

// A single-target heal goes to the most wounded ally, not to the caster, even when its target type
// is Self. The dead are passed over unless the effect can resurrect.
TEST_F(BrakkaEngineTest, HealsPickTheirAllies) {
    struct Case {
        const char* what;
        TT target;
        bool resurrect;
        std::vector<int> health; // of three allies, max 20
        std::vector<int> expected;
        std::vector<std::string> messagesTo;
    };
    // The roll is 4 in each row and health stops at the maximum of 20, so 18 becomes 20 and 15
    // stays untouched when somebody is worse off. With resurrection a dead ally counts as the most
    // wounded and comes back with the healed amount, 0 + 4.
    const Case cases[] = {
        {"full party: the first ally", TT::Ally, false, {20, 20, 20}, {20, 20, 20}, {"H0"}},
        {"the most wounded, first on ties", TT::Self, false, {15, 8, 8}, {15, 12, 8}, {"H1"}},
        {"the dead are left", TT::Ally, false, {0, 18, 20}, {0, 20, 20}, {"H1"}},
        {"resurrection reaches the dead", TT::Ally, true, {0, 18, 20}, {4, 18, 20}, {"H0"}},
        {"everyone alive", TT::Allies, false, {0, 10, 19}, {0, 14, 20}, {"H1", "H2"}},
        {"everyone", TT::Aoe, true, {0, 10, 19}, {4, 14, 20}, {"H0", "H1", "H2"}},
    };
    for (const auto& c : cases) {
        NpcList allies;
        for (size_t i = 0; i < c.health.size(); ++i) {
            // Built with 20 health and lowered afterwards, so that MaxHealth stays 20 and the heal
            // has room to work.
            allies.push_back(MakeFighter("H" + std::to_string(i), 20));
            allies.back()->Health = c.health[i];
        }
        auto heal = MakePower("PHEAL01", false, {Effect(ET::Heal, c.target)});
        heal->ListEffects[0]->MinHeal = 1;
        heal->ListEffects[0]->MaxHeal = 6;
        heal->ListEffects[0]->CanResurrect = c.resurrect;
        GuildCombat combat(allies, {MakeFighter("M", 5)});
        combat.ListQueueCombatMessages.clear();
        // Scripted only after the combat is made, because its constructor draws initiative and
        // would take the 4 meant for the heal. One number is enough for the whole party: the heal
        // is rolled once and shared.
        ScriptedRolls rolls({4});
        BrakkaEngine::InvokeNonOffensiveSpell(combat, *allies[0], allies, combat.ListAwayTeamCharacters, *heal);
        for (size_t i = 0; i < allies.size(); ++i) EXPECT_EQ(allies[i]->Health, c.expected[i]) << c.what << " ally " << i;
        std::vector<std::string> to;
        for (const auto& m : combat.ListQueueCombatMessages) {
            // A heal sends one message per healed ally, addressed to that ally, and does so even
            // when the ally was already at full health.
            to.push_back(m->NpcId);
            EXPECT_EQ(m->Type, GuildCombatMessage::MessageType::Power);
            EXPECT_EQ(m->MessageExtraData, "fx_PHEAL01");
        }
        EXPECT_EQ(to, c.messagesTo) << c.what;
    }
    // Nobody to heal: no roll, no message.
    NpcList dead{MakeFighter("D", 20)};
    dead[0]->Health = 0;
    GuildCombat combat(dead, {MakeFighter("M", 5)});
    auto heal = MakePower("PHEAL02", false, {Effect(ET::Heal, TT::Ally)});
    ScriptedRolls rolls({});
    BrakkaEngine::InvokeNonOffensiveSpell(combat, *dead[0], dead, combat.ListAwayTeamCharacters, *heal);
    EXPECT_TRUE(combat.ListQueueCombatMessages.empty());
}

// Unlike heals, buffs do not look at health. None, Self and Ally mean the caster, EnemyTarget
// means the first enemy in the list, and Allies and Aoe both mean the caster's whole team.
TEST_F(BrakkaEngineTest, BuffsPickTheirTargets) {
    struct Case {
        TT target;
        ET type;
        std::vector<std::string> receivers;
    };
    const Case cases[] = {
        {TT::Allies, ET::BuffArmorBonus, {"H0", "H1", "H2"}}, {TT::Aoe, ET::BuffAttackBonus, {"H0", "H1", "H2"}},
        {TT::EnemyTarget, ET::BuffArmorBonus, {"M0"}},        {TT::Enemies, ET::BuffDamagesBonus, {"M0", "M1"}},
        {TT::None, ET::BuffAttackBonus, {"H1"}},              {TT::Self, ET::BuffArmorBonus, {"H1"}},
        {TT::Ally, ET::BuffDamagesBonus, {"H1"}},
    };
    for (const auto& c : cases) {
        NpcList allies{MakeFighter("H0", 10), MakeFighter("H1", 10), MakeFighter("H2", 10)};
        allies[2]->Health = 0; // the dead get buffs too
        NpcList enemies{MakeFighter("M0", 10), MakeFighter("M1", 10)};
        enemies[0]->Health = 0;
        auto buff = MakePower("PBUFF01", false, {Effect(c.type, c.target)});
        // All three amounts are set on purpose: only the one matching the effect's type may reach
        // the bonus. If all were copied, the sum checked below would be 2 + 3 - 4 = 1, which no
        // row expects.
        buff->ListEffects[0]->BuffArmorBonus = 2;
        buff->ListEffects[0]->BuffAttackBonus = 3;
        buff->ListEffects[0]->BuffDamagesBonus = -4;
        buff->ListEffects[0]->HasDuration = true;
        buff->ListEffects[0]->RoundDuration = 3;
        GuildCombat combat(allies, enemies);
        combat.ListQueueCombatMessages.clear();
        BrakkaEngine::InvokeNonOffensiveSpell(combat, *allies[1], allies, enemies, *buff);
        std::vector<std::string> got;
        for (const auto& n : allies)
            if (!n->ListTemporaryBonus.empty()) got.push_back(n->Id);
        for (const auto& n : enemies)
            if (!n->ListTemporaryBonus.empty()) got.push_back(n->Id);
        EXPECT_EQ(got, c.receivers) << static_cast<int>(c.target);
        // The digit in the expected id is the index in its team, so "M0" leads to enemies[0].
        const auto& receiver = c.receivers[0][0] == 'H' ? allies[c.receivers[0][1] - '0'] : enemies[c.receivers[0][1] - '0'];
        const auto& b = *receiver->ListTemporaryBonus[0];
        EXPECT_EQ(b.RemainingDuration, 3);
        EXPECT_EQ(b.ArmorBonus + b.AttackBonus + b.DamagesBonus,
                  c.type == ET::BuffArmorBonus ? 2 : c.type == ET::BuffAttackBonus ? 3 : -4);
        // There is one message per receiver, even though each is addressed to the caster.
        ASSERT_EQ(combat.ListQueueCombatMessages.size(), c.receivers.size());
        for (const auto& m : combat.ListQueueCombatMessages) EXPECT_EQ(m->NpcId, "H1"); // addressed to the caster
    }
    // A level-based buff gives an avatar its level.
    auto avatar = std::make_shared<GuildCharacter>(Platform::LoadTag{});
    avatar->Id = "AV";
    avatar->Level = 7;
    auto byLevel = MakePower("PBUFF02", false, {Effect(ET::BuffAttackBonus)});
    byLevel->ListEffects[0]->UseLevelInsteadForBuff = true;
    GuildCombat combat({avatar}, {MakeFighter("M", 5)});
    BrakkaEngine::InvokeNonOffensiveSpell(combat, *avatar, combat.ListHomeTeamCharacters, combat.ListAwayTeamCharacters,
                                          *byLevel);
    ASSERT_EQ(avatar->ListTemporaryBonus.size(), 1u);
    EXPECT_EQ(avatar->ListTemporaryBonus[0]->AttackBonus, 7);
    // Without HasDuration a buff lasts one round, the same default as for lingering effects.
    EXPECT_EQ(avatar->ListTemporaryBonus[0]->RemainingDuration, 1);
}
