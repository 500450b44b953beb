/*
 * Tests how a kind of monster is described, copied, strengthened, drawn at random and checked for
 * errors. A catalogue holds the kinds; a draw picks one by level window, boss flag and region, and
 * the kind then makes the combatant that a modifier can strengthen. Most tests build small
 * catalogues by hand with the two helpers below, while two load the shipped data and need the
 * resources root set first. Draws take their rolls from a shared random source, so the tests seed
 * it before each draw whose result they compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CombatTestSupport.h"
#include "common/LogCapture.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/monsters/GuildMonsterMetadatas.h"
#include "guild/monsters/GuildMonsterValidator.h"
#include "guild/monsters/QuestMonsterModifier.h"
#include "guild/world/GuildRegion.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/Log.h"
#include "platform/system/RandomSource.h"
#include "platform/system/Resources.h"

using namespace Guild;
using namespace CombatTest;

namespace {

// Gives each call its own object, so a test may change one kind without touching another. The
// numbers filled in here have to stay valid for the validator, which rejects a MaxHealth or
// DamageRoll of 0; the validator test expects a catalogue of these kinds to pass unchanged.
std::shared_ptr<GuildMonsterMetadata> Kind(const std::string& id, int level, bool boss = false,
                                           std::vector<PowerTag> tags = {PowerTag::Beast}) {
    auto m = std::make_shared<GuildMonsterMetadata>(Platform::LoadTag{});
    m->Id = id;
    m->Name = id;
    m->PowerLevel = level;
    m->IsBoss = boss;
    m->MaxHealth = 10;
    m->DamageRoll = 4;
    m->ListPowerTags = std::move(tags);
    return m;
}

// Every region made here carries the same id, so a test that looks for the region's name in a
// message has to set its own first. The default of -1 lies below every level used here and so
// shuts out no kind.
std::shared_ptr<GuildRegion> Region(std::vector<PowerTag> tags, int minLevel = -1) {
    auto r = std::make_shared<GuildRegion>(Platform::LoadTag{});
    r->Id = "RGTEST1";
    r->MinLevelRequired = minLevel;
    r->ListPossibleMonsterTags = std::move(tags);
    return r;
}

// Sets the root for the whole process and unsets it at the end of the scope, even when an ASSERT
// leaves the test early. The former root is not kept, so two of these must not be nested: the end
// of the inner one would take the root from the outer one.
struct ScopedResourcesRoot {
    explicit ScopedResourcesRoot(const std::string& root) { Platform::Resources::SetRoot(root); }
    ~ScopedResourcesRoot() { Platform::Resources::SetRoot(""); }
};

} // namespace

TEST(MonsterTest, KindBecomesAFreshCombatant) {
    auto kind = Kind("MTEST01", 3);
    kind->Attack = 4;
    kind->Armor = 6;
    kind->OverrideMagicArmor = 2;
    kind->DamageRollCount = 2;
    kind->DamageRoll = 6;
    kind->DamageRollBonus = 1;
    kind->MaxHealth = 30;
    kind->InitiativeBonus = 2;
    kind->DamagesReduction = 1;
    kind->AttacksPerRound = 2;
    kind->ListPowerAffinities = {Affinity(PowerTag::Fire, GuildPowerAffinity::AffinityType::Weakness, 2)};

    auto npc = kind->GetAsCharacter();
    EXPECT_EQ(npc->Attack, 4);
    // Several members change their name on the way: Armor becomes Defense, OverrideMagicArmor
    // becomes MagicArmor and DamageRoll becomes DamageRollDie.
    EXPECT_EQ(npc->Defense, 6);
    EXPECT_EQ(npc->MagicArmor, 2);
    EXPECT_EQ(npc->DamageRollCount, 2);
    EXPECT_EQ(npc->DamageRollDie, 6);
    EXPECT_EQ(npc->DamageRollBonus, 1);
    EXPECT_EQ(npc->Health, 30);
    EXPECT_EQ(npc->MaxHealth, 30);
    EXPECT_EQ(npc->InitiativeBonus, 2);
    EXPECT_EQ(npc->DamagesReduction, 1);
    EXPECT_EQ(npc->AttacksPerRound, 2);
    EXPECT_EQ(npc->Name, "MTEST01");
    EXPECT_EQ(npc->MonsterMetadataId, "MTEST01");
    EXPECT_EQ(npc->Magic, 0);
    // The kind has PowerLevel 3, yet the combatant reports 1. Code that needs the monster's level
    // has to get it from the kind, which MonsterMetadataId names.
    EXPECT_EQ(npc->GetPowerLevel(), 1);
    EXPECT_TRUE(npc->ListPowers.empty());
    EXPECT_FALSE(npc->FirstHandItem);
    ASSERT_EQ(npc->ListPowerAffinities.size(), 1u);
    // A change made through one combatant's affinity would therefore reach the kind and its other
    // combatants.
    EXPECT_EQ(npc->ListPowerAffinities[0], kind->ListPowerAffinities[0]); // shared, not copied
    // Each call gives a new Id, so two combatants of one kind can be told apart in a fight.
    EXPECT_NE(kind->GetAsCharacter()->Id, npc->Id);
}

TEST(MonsterTest, CopyHasItsOwnIdListsAndNoPicture) {
    auto kind = Kind("MTEST01", 3);
    kind->Sprite = "Monsters/x";
    kind->ListMinions = {"MTEST02"};
    kind->ListPowerAffinities = {Affinity(PowerTag::Fire, GuildPowerAffinity::AffinityType::Weakness, 2)};
    auto copy = kind->CreateCopy();
    EXPECT_NE(copy->Id, kind->Id);
    EXPECT_EQ(copy->Name, "MTEST01 Copy");
    EXPECT_TRUE(copy->Sprite.empty());
    EXPECT_EQ(copy->PowerLevel, 3);
    EXPECT_EQ(copy->ListMinions, kind->ListMinions);
    ASSERT_EQ(copy->ListPowerAffinities.size(), 1u);
    // These are pointers: unlike GetAsCharacter, a copy gets affinity objects of its own, so
    // editing the copy leaves the original alone.
    EXPECT_NE(copy->ListPowerAffinities[0], kind->ListPowerAffinities[0]);
    EXPECT_EQ(copy->ListPowerAffinities[0]->AffinityValue, 2);
    // Every other member is copied as it is.
    kind->Attack = 7;
    kind->DamagesReduction = 2;
    kind->IsBoss = true;
    copy = kind->CreateCopy();
    // Id, Name and Sprite are the three members that differ by design. Once they are aligned, the
    // whole object can be compared, and a member that CreateCopy leaves out shows up if the kind
    // holds something other than its default there.
    copy->Id = kind->Id;
    copy->Name = kind->Name;
    copy->Sprite = kind->Sprite;
    std::string where;
    EXPECT_TRUE(Platform::DeepEquals(*copy, *kind, &where)) << where;
}

// Traced for the first row: 30 health at level 3 is 10 per level, so two extra levels give 50;
// attack is 5 + 2 x 1 = 7 and defense 6 + 2 x 1 = 8. Fractions are cut after multiplying by the
// levels: 3 x 0.5 = 1.5 adds 1, where cutting level by level would add 0.
TEST(MonsterTest, ModifierAddsLevels) {
    struct Case {
        QuestMonsterModifier::ModifierType type;
        int extra;
        float attackPer, damagePer, armorPer;
        int powerLevel;
        int health, attack, damageBonus, defense;
    };
    using T = QuestMonsterModifier::ModifierType;
    const Case cases[] = {
        {T::ExtraLevel, 2, 1.0f, 0.0f, 1.0f, 3, 50, 7, 1, 8},  // 30 health at level 3: 10 per level
        {T::ExtraLevel, 3, 0.5f, 0.0f, 1.0f, 3, 60, 6, 1, 9},  // half an attack per level: +1
        {T::ExtraLevel, 2, 1.0f, 1.5f, -0.5f, 3, 50, 7, 4, 5}, // damage +3, armour -1
        {T::ExtraLevel, 2, 1.0f, 0.0f, 1.0f, 0, 30, 7, 1, 8},  // level 0: no health per level
        {T::None, 5, 1.0f, 1.0f, 1.0f, 3, 25, 5, 1, 6},         // nothing at all, not even the heal
    };
    for (const auto& c : cases) {
        auto kind = Kind("MTEST01", c.powerLevel);
        kind->MaxHealth = 30;
        kind->Attack = 5;
        kind->DamageRollBonus = 1;
        kind->Armor = 6;
        auto npc = kind->GetAsCharacter();
        // Starts below the maximum of 30, so that the heal shows: ExtraLevel fills health up to
        // the new maximum, even at level 0 where the maximum stays 30, while None leaves the 25.
        npc->Health = 25;
        QuestMonsterModifier mod;
        mod.Type = c.type;
        mod.ExtraLevel = c.extra;
        mod.AttackPerLevel = c.attackPer;
        mod.DamagesBonusPerLevel = c.damagePer;
        mod.ArmorBonusPerLevel = c.armorPer;
        // The kind is passed as well because the health per level depends on its PowerLevel, which
        // a fresh combatant does not report.
        mod.ApplyToMonster(*npc, *kind);
        SCOPED_TRACE(testing::Message() << "extra " << c.extra << " level " << c.powerLevel);
        EXPECT_EQ(npc->Health, c.health);
        // In the None row the expected health is 25 but the maximum is still 30, so the two can be
        // compared with one number only for ExtraLevel.
        if (c.type == T::ExtraLevel) {
            EXPECT_EQ(npc->MaxHealth, c.health);
        }
        EXPECT_EQ(npc->Attack, c.attack);
        EXPECT_EQ(npc->DamageRollBonus, c.damageBonus);
        EXPECT_EQ(npc->Defense, c.defense);
    }
}

TEST(MonsterTest, LookupAndStepIds) {
    GuildMonsterMetadatas catalogue;
    auto boss = Kind("BTEST01", 2, true);
    boss->ListMinions = {"MTEST01", "MTEST02"};
    catalogue.ListMetadatas = {Kind("MTEST01", 1), Kind("MTEST02", 1), boss};
    // The lookup hands out the catalogue's own object, not a copy, and gives null for an unknown
    // id, which callers have to expect.
    EXPECT_EQ(catalogue.GetMonsterById("BTEST01"), boss);
    EXPECT_EQ(catalogue.GetMonsterById("NOSUCH1"), nullptr);

    std::vector<std::string> step;
    boss->AppendToMonsterIds(step);
    boss->AppendToMonsterIds(step); // minions come once, ahead of the first monster
    EXPECT_EQ(step, (std::vector<std::string>{"MTEST01", "MTEST02", "BTEST01", "BTEST01"}));
    std::vector<std::string> started{"MTEST02"};
    // The step already holds a monster, so the boss adds only itself: MTEST01 stays out although
    // it is one of the minions and not yet in the list.
    boss->AppendToMonsterIds(started);
    EXPECT_EQ(started, (std::vector<std::string>{"MTEST02", "BTEST01"}));
}

// Every kind a draw can give, over many seeds.
std::set<std::string> Drawable(const GuildMonsterMetadatas& c, int level, int minF, int maxF, bool boss,
                               const GuildPlace* region) {
    std::set<std::string> out;
    // The seeds are fixed, so the set is the same on each run. Comparing it with an exact set
    // checks both sides: each expected kind came up at least once in 60 draws, and no other kind
    // ever did.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Platform::ScopedRandomSeed s(seed);
        auto m = c.DrawMonster(level, minF, maxF, boss, region);
        // A draw without a result enters the set as a word of its own, so it makes the comparison
        // fail instead of going unnoticed.
        out.insert(m ? m->Id : "none");
    }
    return out;
}

TEST(MonsterTest, DrawFollowsLevelWindowBossFlagAndRegion) {
    GuildMonsterMetadatas c;
    // The digit in each id is the kind's level. The window runs from the level minus the first
    // number to the level plus the second, so level 3 with 1 and 0 takes 2..3; B3BEAST lies in it
    // too but is held back by the boss flag.
    c.ListMetadatas = {Kind("L0BEAST", 0), Kind("L2BEAST", 2), Kind("L3BEAST", 3), Kind("L5ORCXX", 5, false, {PowerTag::Orc}),
                       Kind("L6UNDED", 6, false, {PowerTag::Undead}), Kind("L9UNDED", 9, false, {PowerTag::Undead}),
                       Kind("B3BEAST", 3, true), Kind("B8UNDED", 8, true, {PowerTag::Undead})};
    using S = std::set<std::string>;
    // Level 1 reaches down to 0.
    EXPECT_EQ(Drawable(c, 1, 0, 1, false, nullptr), (S{"L0BEAST", "L2BEAST"}));
    EXPECT_EQ(Drawable(c, 3, 1, 0, false, nullptr), (S{"L2BEAST", "L3BEAST"}));
    // An empty window without a region: every kind of the flag.
    EXPECT_EQ(Drawable(c, 12, 0, 0, true, nullptr), (S{"B3BEAST", "B8UNDED"}));
    // A region keeps its themes and its level floor.
    auto beasts = Region({PowerTag::Beast, PowerTag::Orc}, 3);
    // The window is 1..5, so L2BEAST would fit by level and theme; only the region's floor of 3
    // keeps it out.
    EXPECT_EQ(Drawable(c, 2, 1, 3, false, beasts.get()), (S{"L3BEAST", "L5ORCXX"}));
    // Nothing fits at 4..4: the window widens one level each side per retry (3..5 holds two).
    EXPECT_EQ(Drawable(c, 4, 0, 0, false, beasts.get()), (S{"L3BEAST", "L5ORCXX"}));
    auto dead = Region({PowerTag::Undead});
    // The window starts at 2..2 and has to grow by six levels before its upper end reaches the
    // boss at 8.
    EXPECT_EQ(Drawable(c, 2, 0, 0, true, dead.get()), (S{"B8UNDED"}));
    EXPECT_EQ(Drawable(c, 1, 0, 0, false, dead.get()), (S{"L6UNDED"})); // 0..1 widened to 6 first
}

// Widening alone could go on forever when no kind has a theme of the region, so the search has to
// give up at some point. This test covers that end and what is drawn afterwards.
TEST(MonsterTest, RegionDrawWithNoFittingThemeEndsAndFallsBack) {
    GuildMonsterMetadatas c;
    c.ListMetadatas = {Kind("L2BEAST", 2), Kind("L7BEAST", 7), Kind("B3BEAST", 3, true)};
    auto lizards = Region({PowerTag::Lizard}, 2);
    VexoTest::LogCapture log;
    // No kind carries the region's theme: the level rule without a region decides.
    EXPECT_EQ(Drawable(c, 2, 0, 1, false, lizards.get()), (std::set<std::string>{"L2BEAST"}));
    EXPECT_GE(log.Warnings(), 1u);
    GuildMonsterMetadatas none;
    none.ListMetadatas = {Kind("L2BEAST", 2)};
    // Falling back does not lift the boss flag: with no boss in the catalogue the result is null,
    // with or without a region.
    EXPECT_EQ(none.DrawMonster(2, 0, 0, true, lizards.get()), nullptr);
    EXPECT_EQ(none.DrawMonster(2, 0, 0, true, nullptr), nullptr);
}

TEST(MonsterTest, ShippedCatalogueIsSoundAndCoversEveryLevelAndRegion) {
    ScopedResourcesRoot root(GuildTest::SourceDataDir());
    auto configuration = GuildConfiguration::Load();
    const auto& data = configuration->GetGameMasterData();
    auto catalogue = GuildMonsterMetadatas::Load(data);
    const auto& list = catalogue->ListMetadatas;
    EXPECT_GE(list.size(), 60u);
    EXPECT_LE(list.size(), 80u);
    // Counts kinds of exactly this level. A null tags pointer accepts any theme; otherwise one
    // shared tag is enough.
    auto count = [&](int level, bool boss, const std::vector<PowerTag>* tags) {
        return std::count_if(list.begin(), list.end(), [&](const auto& m) {
            if (m->PowerLevel != level || m->IsBoss != boss) return false;
            if (!tags) return true;
            return std::any_of(m->ListPowerTags.begin(), m->ListPowerTags.end(), [&](PowerTag t) {
                return std::find(tags->begin(), tags->end(), t) != tags->end();
            });
        });
    };
    for (int level = 1; level <= data.MaxCharacterLevel; ++level) {
        EXPECT_GE(count(level, false, nullptr), 2) << "ordinary kinds at level " << level;
        EXPECT_GE(count(level, true, nullptr), 1) << "bosses at level " << level;
        for (const auto& region : data.MainWorld->ListRegions) {
            // A region only has to offer monsters for the levels it is open to. Where it is open,
            // a match at the exact level lets a draw succeed without widening its window.
            if (!region->IsOpenToLevel(level)) continue;
            EXPECT_GE(count(level, false, &region->ListPossibleMonsterTags), 1) << region->Id << " level " << level;
            EXPECT_GE(count(level, true, &region->ListPossibleMonsterTags), 1) << region->Id << " boss level " << level;
        }
    }
}

TEST(MonsterTest, TheLoadedCatalogueDrawsAsAScanOfItsKindsDoes) {
    // Load indexes the kinds by level; a copy has no index and scans: both must draw alike.
    ScopedResourcesRoot root(GuildTest::SourceDataDir());
    auto configuration = GuildConfiguration::Load();
    const auto& data = configuration->GetGameMasterData();
    auto indexed = GuildMonsterMetadatas::Load(data);
    auto scanned = Platform::DeepClone(*indexed);
    // The null entry stands for a draw without a region. These are raw pointers, so the
    // configuration and the narrow region have to outlive the loops.
    std::vector<const GuildRegion*> regions{nullptr};
    for (const auto& r : data.MainWorld->ListRegions) regions.push_back(r.get());
    auto narrow = Region({PowerTag::Lizard}, 9); // few kinds: the window has to widen
    regions.push_back(narrow.get());
    int draws = 0;
    // Goes three levels past the highest character level, so that windows beyond the usual range
    // are compared too.
    for (int level = 1; level <= data.MaxCharacterLevel + 3; level += 2)
        for (auto [below, above] : {std::pair{0, 0}, std::pair{1, 2}, std::pair{3, 0}})
            for (bool boss : {false, true})
                for (const GuildRegion* region : regions) {
                    SCOPED_TRACE(testing::Message() << "level " << level << " -" << below << " +" << above
                                                    << (boss ? " boss" : "") << " in " << (region ? region->Id : "none"));
                    Platform::ScopedLogCapture quiet; // a region without a fitting kind warns
                    Platform::RandomSource::Seed(static_cast<uint64_t>(level * 7 + below));
                    auto a = indexed->DrawMonster(level, below, above, boss, region);
                    const uint64_t rolls = Platform::RandomSource::DrawCount();
                    // Seeding again with the same number gives the second draw the same rolls and
                    // starts the draw count afresh, without which the count could not be compared
                    // below.
                    Platform::RandomSource::Seed(static_cast<uint64_t>(level * 7 + below));
                    auto b = scanned->DrawMonster(level, below, above, boss, region);
                    ASSERT_EQ(a != nullptr, b != nullptr);
                    if (a) {
                        EXPECT_EQ(a->Id, b->Id);
                    }
                    // The same kind is not enough: a different number of rolls would shift every
                    // later roll of a seeded game.
                    EXPECT_EQ(Platform::RandomSource::DrawCount(), rolls);
                    ++draws;
                }
    // The loop bounds come from loaded data, so this guards against a pass in which hardly
    // anything was compared.
    EXPECT_GT(draws, 100);
}

TEST(MonsterTest, ValidatorNamesBrokenKinds) {
    auto data = GuildTest::MakeMiniData(); // levels 1..5, experience classes for 0..5
    auto region = Region({PowerTag::Beast, PowerTag::Lizard});
    region->Id = "RGLIZRD";
    data->MainWorld->ListRegions = {region};
    GuildMonsterMetadatas c;
    // Ordinary kinds land on even indexes and bosses on odd ones: level 3 fills [4] and [5], level
    // 5 fills [8] and [9]. The cases below name their targets by these indexes, so the order must
    // stay.
    for (int level = 1; level <= 5; ++level) {
        c.ListMetadatas.push_back(Kind("MKIND0" + std::to_string(level), level));
        c.ListMetadatas.push_back(Kind("BKIND0" + std::to_string(level), level, true));
    }
    // The unbroken catalogue has to pass first; only then does a message in a case below come from
    // its break.
    VexoEngine20::ValidationReport ok;
    GuildMonsterValidator::Validate(c, *data, "monsters.json", ok);
    EXPECT_TRUE(ok.Ok()) << ok.Text();

    struct Case {
        const char* expected;
        void (*breakIt)(GuildMonsterMetadatas&, GameMasterData&);
    };
    const Case cases[] = {
        {"ListMetadatas[0].ListMinions[0]: unknown id \"NOSUCH1\"",
         [](GuildMonsterMetadatas& m, GameMasterData&) { m.ListMetadatas[0]->ListMinions = {"NOSUCH1"}; }},
        {"ListMetadatas[0].ListMinions[0]: a kind cannot be its own minion",
         [](GuildMonsterMetadatas& m, GameMasterData&) { m.ListMetadatas[0]->ListMinions = {"MKIND01"}; }},
        {"ListMetadatas[1].Id: duplicate id \"MKIND01\"",
         [](GuildMonsterMetadatas& m, GameMasterData&) { m.ListMetadatas[1]->Id = "MKIND01"; }},
        {"ListMetadatas[9].PowerLevel: has no entry in the configuration's XpClasses",
         [](GuildMonsterMetadatas& m, GameMasterData&) { m.ListMetadatas[9]->PowerLevel = 6; }},
        {"ListMetadatas[2].DamageRoll: must be within 1..1000",
         [](GuildMonsterMetadatas& m, GameMasterData&) { m.ListMetadatas[2]->DamageRoll = 0; }},
        {"ListMetadatas[2].MaxHealth: must be at least 1",
         [](GuildMonsterMetadatas& m, GameMasterData&) { m.ListMetadatas[2]->MaxHealth = 0; }},
        {"ListMetadatas: needs a boss of power level 3",
         [](GuildMonsterMetadatas& m, GameMasterData&) { m.ListMetadatas[5]->IsBoss = false; }},
        {"ListMetadatas: needs a boss with a monster theme of region \"RGLIZRD\"",
         [](GuildMonsterMetadatas& m, GameMasterData&) {
             // Only bosses change theme. The ordinary kinds keep Beast, so the region lacks
             // nothing but a fitting boss.
             for (auto& k : m.ListMetadatas)
                 if (k->IsBoss) k->ListPowerTags = {PowerTag::Orc};
         }},
        {"ListMetadatas[0].ListPowerTags[0]: unknown power tag 40",
         [](GuildMonsterMetadatas& m, GameMasterData&) { m.ListMetadatas[0]->ListPowerTags = {static_cast<PowerTag>(40)}; }},
    };
    for (const auto& k : cases) {
        // The lists hold shared pointers, so a plain copy would share its kinds with the original
        // and carry one case's break into the next.
        auto broken = Platform::DeepClone(c);
        auto brokenData = Platform::DeepClone(*data);
        k.breakIt(*broken, *brokenData);
        VexoEngine20::ValidationReport report;
        GuildMonsterValidator::Validate(*broken, *brokenData, "monsters.json", report);
        // Searches the text instead of comparing all of it, since one break can cause several
        // messages: raising [9] to level 6 also takes away the only boss of level 5.
        EXPECT_NE(report.Text().find(std::string("monsters.json: ") + k.expected), std::string::npos)
            << "expected " << k.expected << "\ngot:\n"
            << report.Text();
    }
}
