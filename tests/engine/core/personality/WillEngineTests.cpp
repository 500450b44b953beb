/*
 * Checks how traits are given to players, labelled, removed and kept in the save store, using a
 * working store that also counts requests. Adding a trait fills the {0} of its name with a coach
 * or a teammate, depending on the sport and the trait's condition, then saves. These calls return
 * futures, and the tests wait on them with get before looking at traits, counts or files. The
 * engine and the data container are shared by all tests, so the fixture resets them before and
 * after each one and installs its saver only after the first reset.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "engine/core/DataContainer.h"
#include "engine/core/personality/WillEngine.h"
#include "engine/core/persons/GenericNpc.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/league/TestLeague.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;
using Platform::RandomSource;
using C = WillTraitMetadata::OtherPlayerCondition;
using G = DataContainer::GameType;

namespace {

// The real store, counting the saves it is asked for.
class CountingSaver : public DataSaver {
public:
    // Atomic so that the count stays right even if a save is asked for on another thread.
    std::atomic<int> saves{0};
    std::shared_future<void> SaveAsync(const std::string& key, const void* data, const Platform::TypeDesc& desc,
                                       bool useGameId) override {
        // Counted before the base call, so a request counts even if the write then fails.
        ++saves;
        return DataSaver::SaveAsync(key, data, desc, useGameId);
    }
};

WillTraitMetadata Trait(std::string id, std::string name, C condition) {
    WillTraitMetadata t{Platform::LoadTag{}};
    t.Id = std::move(id);
    t.Name = std::move(name);
    t.Condition = condition;
    return t;
}

std::vector<std::shared_ptr<Npc>> Players(const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<Npc>> out;
    for (const auto& n : names) {
        auto p = std::make_shared<GenericNpc>(Platform::LoadTag{});
        // The fixture's player has the id id-Me and the name Me, so an entry Me in a roster stands
        // for that player.
        p->Id = "id-" + n;
        p->Name = n;
        out.push_back(p);
    }
    return out;
}

struct WillTest : ::testing::Test {
    // Declared first and so destroyed last, after the saver member below.
    ScopedSaveRoot root{"vexo-will"};
    Platform::ScopedRandomSeed seed{3};
    WillEngine& engine = WillEngine::GetInstance();
    std::shared_ptr<CountingSaver> saver = std::make_shared<CountingSaver>();
    TestTeam team{"Port", "Hollow"};
    TestPlayer player;

    void SetUp() override {
        Platform::ResetAllForTests();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        DataContainer::Instance().Type = G::Baseball;
        player.Id = "id-Me";
        player.Name = "Me";
    }
    void TearDown() override {
        Platform::ResetAllForTests();
        // The roster source is static and would otherwise carry one test's players into the next.
        WillEngine::SetRosterSource({});
    }
};

TEST_F(WillTest, AddingATraitTwiceChangesAndSavesNothing) {
    auto trait = Trait("T1", "Night owl", C::NONE);
    engine.AddTraitToPlayer(player, team, trait).get();
    // The repeated add still returns a future that can be waited on, but asks for no save.
    engine.AddTraitToPlayer(player, team, trait).get();
    EXPECT_EQ(saver->saves.load(), 1);
    ASSERT_EQ(engine.GetTraitsForPlayer(player).size(), 1u);
    EXPECT_TRUE(engine.HasPlayerTrait(player, "T1"));
    EXPECT_FALSE(engine.HasPlayerTrait(player, "T2"));
}

TEST_F(WillTest, LabelsNameTheCoachOrATeammate) {
    auto lineup = Players({"Me", "Batts"}), pitchers = Players({"Arms", "Me", "Sling"}), starters = Players({"Me", "Hoops"});
    WillEngine::SetRosterSource({.BattingLineup = [=](const SportsTeam&) { return lineup; },
                                 .Pitchers = [=](const SportsTeam&) { return pitchers; },
                                 .Starters = [=](const SportsTeam&) { return starters; }});
    struct Case {
        const char* name;
        G game;
        C condition;
        std::deque<int32_t> rolls;
        const char* label;
    };
    // The player is left out before the draw: pitchers Arms, Me, Sling become Arms, Sling, so the
    // roll 1 gives Sling. A coach, no condition or a sport without a roster draws nothing. Without
    // a condition {0} stays in the label; without a roster it becomes empty.
    const Case cases[] = {
        {"the team's default coach", G::Baseball, C::COACH, {}, "Trusted by coach"},
        {"no one to name", G::Baseball, C::NONE, {}, "Trusted by {0}"},
        {"baseball player, roll 49: a batter", G::Baseball, C::PLAYER, {49, 0}, "Trusted by Batts"},
        {"baseball player, roll 50: a pitcher", G::Baseball, C::PLAYER, {50, 1}, "Trusted by Sling"},
        {"baseball batter", G::Baseball, C::BATTER, {0}, "Trusted by Batts"},
        {"baseball pitcher, never the player", G::Baseball, C::PITCHER, {0}, "Trusted by Arms"},
        {"basketball, any condition", G::Basketball, C::PITCHER, {0}, "Trusted by Hoops"},
        {"no roster in this sport", G::Hockey, C::PLAYER, {}, "Trusted by "},
    };
    int n = 0;
    for (const Case& c : cases) {
        DataContainer::Instance().Type = c.game;
        // A new id for each case, as a repeated one would add nothing and back would return an
        // earlier label.
        std::string id = "T" + std::to_string(n++);
        RandomSource::ScriptInts(c.rolls);
        engine.AddTraitToPlayer(player, team, Trait(id, "Trusted by {0}", c.condition)).get();
        EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u) << c.name;
        EXPECT_EQ(engine.GetTraitsForPlayer(player).back()->Label, c.label) << c.name;
    }
}

TEST_F(WillTest, ABadPatternEndsTheTaskWithTheError) {
    // Only {0} has a value, so {1} is an error. The call itself returns normally, and the
    // exception waits in the future until get. The trait must not be stored before its label is
    // made, or the list would not be empty.
    auto f = engine.AddTraitToPlayer(player, team, Trait("T9", "Pal of {1}", C::COACH));
    EXPECT_THROW(f.get(), std::invalid_argument);
    EXPECT_TRUE(engine.GetTraitsForPlayer(player).empty());
}

TEST_F(WillTest, RemovingFromAPlayerWithoutTraitsStillSaves) {
    // Removal asks for a save even when there was nothing to remove, unlike a repeated add.
    engine.RemoveTraitFromPlayer(player, Trait("T1", "x", C::NONE)).get();
    EXPECT_EQ(saver->saves.load(), 1);
    EXPECT_FALSE(engine.ExportTraits()->contains(player.Id));
    EXPECT_TRUE(engine.GetTraitsForPlayer(player).empty());
    EXPECT_FALSE(engine.ExportTraits()->contains(player.Id)) << "asking stores nothing";
}

TEST_F(WillTest, TraitsRoundTripThroughTheSaveStore) {
    engine.AddTraitToPlayer(player, team, Trait("T1", "Night owl", C::NONE)).get();
    engine.AddTraitToPlayer(player, team, Trait("T2", "Coach {0}'s pick", C::COACH)).get();
    engine.AddTraitToPlayer(player, team, Trait("T3", "Leader", C::NONE)).get();
    // Removal goes by id: the empty name doesn't match Leader, yet T3 is gone afterwards.
    engine.RemoveTraitFromPlayer(player, Trait("T3", "", C::NONE)).get();
    EXPECT_TRUE(std::filesystem::exists(root.KeyFile(WillEngine::PREFS_WILL)));

    // Drops the traits held in memory, so the next question has to load them from the store.
    engine.ResetForTests();
    EXPECT_FALSE(engine.ExportTraits().has_value());
    auto traits = engine.GetTraitsForPlayer(player);
    ASSERT_EQ(traits.size(), 2u);
    EXPECT_EQ(traits[0]->MetadataId, "T1");
    EXPECT_EQ(traits[1]->Label, "Coach coach's pick");
    EXPECT_FALSE(traits[1]->IsHidden);
}

TEST_F(WillTest, ADamagedSaveLosesOnlyItsEmptyTraits) {
    WillEngine::TraitMap stored;
    // Null entries before and after the good one show that loading drops them at both ends and
    // keeps the rest.
    stored.set(player.Id, {nullptr, std::make_shared<WillTrait>("T1", "Night owl"), nullptr});
    // Written before the reset, so that the engine loads this map when it is next asked.
    saver->Save(WillEngine::PREFS_WILL, stored, true);
    engine.ResetForTests();
    auto traits = engine.GetTraitsForPlayer(player);
    ASSERT_EQ(traits.size(), 1u);
    EXPECT_EQ(traits[0]->MetadataId, "T1");
    EXPECT_FALSE(engine.HasPlayerTrait(player, "T2"));
}

} // namespace
