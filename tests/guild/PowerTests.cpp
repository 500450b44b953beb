/*
 * Checks how powers are tagged, described, valued as buffs and unlocked from a class tree. The
 * label tests build effects field by field and compare whole sentences, with texts from a fake
 * table whose array order matters. The unlock test installs the mini configuration and walks one
 * Warrior through a list of steps, where a step depends on the powers gained in earlier ones.
 */
#include <gtest/gtest.h>

#include "GuildTestSupport.h"

using namespace Guild;
using namespace GuildTest;

namespace {

FakeStrings PowerStrings() {
    FakeStrings s;
    // An effect picks its template by position in this array, so inserting or moving an entry
    // gives wrong labels without an error. The last two entries are not reached by the cases
    // below.
    s.Arrays["lineup_powers_effects"] = {"Attack {0} / damage {1}",
                                         "{0}-{1} damage",
                                         "Heals {0}-{1}",
                                         "Armour {0}",
                                         "Attack {0}",
                                         "Damage {0}",
                                         "{0} attacks",
                                         "{0} per round",
                                         "Regen {0} / {1}"};
    // The suffix texts begin with their own space or comma, because they are joined directly to
    // the label.
    s.Texts["powers_damages_per_level"] = " x level";
    s.Texts["powers_heal_revive"] = ", revives";
    s.Texts["powers_duration_formatter"] = " for {0} {1}";
    // Only the singular is supplied. The case with three rounds expects "rounds", so the plural
    // ending is added by the label code.
    s.Texts["powers_duration_formatter_round"] = "round";
    s.Texts["powers_target_aoe_allies"] = " (allies)";
    s.Texts["powers_target_aoe_enemies"] = " (enemies)";
    return s;
}

TEST(PowerTest, MagicPowersCarryTheWizardTag) {
    struct Case {
        std::vector<PowerTag> tags;
        bool magic;
    } cases[] = {{{PowerTag::Fire, PowerTag::Wizard}, true},
                 {{PowerTag::Fire}, false},
                 {{}, false},
                 {{PowerTag::Wizard}, true}};
    for (const auto& c : cases) {
        GuildPower p;
        // The Wizard tag counts at any position in the list. Fire alone does not make a power
        // magic, and neither does an empty list.
        p.ListTags = c.tags;
        EXPECT_EQ(p.IsMagic(), c.magic);
    }
    GuildPower fresh;
    // A default-built power already carries an id of seven characters, before anything has been
    // assigned to it.
    EXPECT_EQ(fresh.Id.size(), 7u);
    EXPECT_TRUE(fresh.IsOffensiveSpell);
    EXPECT_EQ(fresh.Frequency, GuildPower::FrequencyUsage::OncePerFight);
}

TEST(PowerTest, EffectLabels) {
    auto strings = PowerStrings();
    // Fields not named by a case keep their defaults, so a label that shows an extra suffix points
    // at a default that has changed.
    auto effect = [](PowerEffectType type) {
        PowerEffect e;
        e.Type = type;
        return e;
    };
    struct Case {
        PowerEffect e;
        std::string label;
    };
    std::vector<Case> cases;
    {
        auto e = effect(PowerEffectType::BuffArmorBonus);
        // GetLabel receives no character, so it cannot know a level; it prints the word LEVEL
        // where the number would stand.
        e.UseLevelInsteadForBuff = true;
        cases.push_back({e, "Armour +LEVEL"});
    }
    {
        auto e = effect(PowerEffectType::BuffAttackBonus);
        e.BuffAttackBonus = -2;
        cases.push_back({e, "Attack -2"});
    }
    {
        auto e = effect(PowerEffectType::BuffDamagesBonus);
        e.BuffDamagesBonus = 3;
        e.RoundDuration = 1;
        cases.push_back({e, "Damage +3 for 1 round"});
    }
    {
        auto e = effect(PowerEffectType::DirectDamages);
        e.MinDamages = 2;
        e.MaxDamages = 5;
        // This case chains three suffixes and so fixes their order: the level factor, then the
        // duration, then the target.
        e.MultiplyDamagesByLevel = true;
        e.RoundDuration = 3;
        e.TargetType = PowerEffectTargetType::Enemies;
        cases.push_back({e, "2-5 damage x level for 3 rounds (enemies)"});
    }
    {
        auto e = effect(PowerEffectType::Heal);
        e.MinHeal = 4;
        e.MaxHeal = 8;
        e.CanResurrect = true;
        e.TargetType = PowerEffectTargetType::Allies;
        cases.push_back({e, "Heals 4-8, revives (allies)"});
    }
    {
        auto e = effect(PowerEffectType::RegularAttack);
        e.AttackBonus = 0;
        // The flag replaces just the damage half. The attack half still prints its own bonus, and
        // a zero is written as "+0".
        e.UseLevelInsteadForAttackDamagesBonus = true;
        cases.push_back({e, "Attack +0 / damage +LEVEL"});
    }
    {
        auto e = effect(PowerEffectType::MultipleAttacks);
        e.MultipleAttacksCount = 3;
        cases.push_back({e, "3 attacks"});
    }
    for (const auto& c : cases)
        EXPECT_EQ(c.e.GetLabel(strings), c.label);

    GuildPower p;
    // The indexes refer to the order in which the cases were pushed: 1 is "Attack -2" and 6 is "3
    // attacks". A case inserted earlier would shift them.
    p.ListEffects = {std::make_shared<PowerEffect>(cases[1].e), std::make_shared<PowerEffect>(cases[6].e)};
    // A line break follows each effect, the last one included.
    EXPECT_EQ(p.GetEffectsLabel(strings), "Attack -2\n3 attacks\n");
    EXPECT_EQ(PowerEffect::FormatBonus(0), "+0");
}

TEST(PowerTest, BuffValueUsesTheLevelOfAvatarsOnly) {
    PowerEffect e;
    e.Type = PowerEffectType::BuffArmorBonus;
    e.BuffArmorBonus = 2;
    e.UseLevelInsteadForBuff = true;
    GuildCharacter avatar;
    avatar.Level = 7;
    GuildNpc monster;
    // The avatar's level of 7 replaces the fixed bonus of 2. The npc ignores the flag and gets the
    // 2.
    EXPECT_EQ(e.GetBuffValue(avatar), 7);
    EXPECT_EQ(e.GetBuffValue(monster), 2);
    // The armour bonus and the level flag are still set, but once the type is no buff they are
    // ignored and the value is 0.
    e.Type = PowerEffectType::Heal;
    EXPECT_EQ(e.GetBuffValue(avatar), 0);
    EXPECT_FALSE(e.IsBuffEffect());
}

TEST(PowerTest, TreesUnlockInOrder) {
    auto data = MakeMiniData();
    // The configuration is current only while this object lives, so it has to outlast the
    // reference taken on the next line.
    ScopedGuildConfiguration scope(MakeConfiguration(data));
    const auto& config = *GuildConfiguration::Current();
    const auto& warrior = *data->ListClassMetadatas[0];
    const auto& tree = *warrior.MainPowersTree;
    // The callers dereference the result at once, so pass only ids that MakeMiniData registers.
    auto power = [&](const char* id) { return config.GetPowerById(id); };

    EXPECT_EQ(tree.GetTreeContainingPower(*power("PZ1")), nullptr);
    ASSERT_NE(tree.GetTreeContainingPower(*power("PW3")), nullptr);
    EXPECT_EQ(tree.GetStartingPowerId(), "PW1");

    auto a = GuildCharacter::FromClass(warrior, "Tess");
    EXPECT_EQ(config.GetPowerUnlockPrice(*a, *power("PW3")), 3);
    // Here 0 means that there is no price, not that the power is free, so check that the power is
    // in the tree before charging for it.
    EXPECT_EQ(config.GetPowerUnlockPrice(*a, *power("PZ1")), 0) << "not in the avatar's class trees";

    const auto& t = *tree.ListTrees[0];
    struct Step {
        const char* power;
        int level, points;
        PowerUnlockCheck expected;
    } steps[] = {
        {"PZ1", 5, 10, PowerUnlockCheck::NotInTree},
        {"PW1", 1, 0, PowerUnlockCheck::NotEnoughPoints},
        {"PW1", 1, 1, PowerUnlockCheck::Ok},
        {"PW1", 1, 5, PowerUnlockCheck::AlreadyOwned},
        {"PW3", 2, 5, PowerUnlockCheck::LevelTooLow},
        {"PW3", 3, 5, PowerUnlockCheck::MissingPrevious},
        {"PW2", 2, 1, PowerUnlockCheck::NotEnoughPoints},
        {"PW2", 2, 2, PowerUnlockCheck::Ok},
        {"PW3", 3, 3, PowerUnlockCheck::Ok},
    };
    for (const auto& s : steps) {
        a->Level = s.level;
        // Level and points are set afresh for the row, while the powers acquired so far stay.
        a->PowerPoints = s.points;
        auto p = power(s.power);
        EXPECT_EQ(t.CheckUnlock(*a, *p), s.expected) << s.power << " at level " << s.level;
        if (s.expected == PowerUnlockCheck::Ok) {
            // CheckUnlock only answers; acquiring the power is what spends the points. The Ok rows
            // hold exactly the price, 1, 2 and 3, so the balance must end at 0.
            a->AcquirePower(*p, config.GetPowerUnlockPrice(*a, *p));
            EXPECT_EQ(a->PowerPoints, 0);
        }
    }
    EXPECT_EQ(a->ListPowers, (std::vector<std::string>{"PW1", "PW2", "PW3"}));
    EXPECT_EQ(a->SelectedPowerId, "PW1") << "the first power acquired becomes the main one";
    a->SetPowerAsMain(*power("PW3"));
    EXPECT_EQ(a->SelectedPowerId, "PW3");
}

} // namespace
