/*
 * Drives the personality engine through its public events and checks the map of personalities it
 * keeps, the random numbers it draws and the save file it writes. The engine is a singleton, so
 * the fixture resets global state before and after a test, gives it a temporary save folder, and
 * initialises it with small metadata that tests go on editing. Tests usually create personalities
 * by Id, fire an event, and read the same personalities back. Where integers are scripted, their
 * order must match the order in which the engine draws them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PersonalityFixture.h"
#include "common/LogCapture.h"
#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/core/personality/PersonalityHooks.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/league/TestLeague.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/Log.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;
using Platform::RandomSource;
using M = NpcMemory::MemoryType;
using A = Npc::PersonalityArchetype;

namespace {

struct MornelTest : ::testing::Test {
    ScopedSaveRoot root{"vexo-mornel"};
    Platform::ScopedRandomSeed seed{5};
    MornelEngine& engine = MornelEngine::GetInstance();
    std::shared_ptr<MornelMetadata> metadata = SmallMornelMetadata();
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();

    void SetUp() override {
        Platform::ResetAllForTests();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        // The engine works on this same metadata object: the two lines below, and tests that swap
        // lists later, take effect without another Init.
        engine.Init(metadata);
        metadata->MaxFriends = 0;           // daily steps make no friends
        metadata->ProbabilityToBalanceHumors = 0;
    }
    void TearDown() override { Platform::ResetAllForTests(); }
    // Ids run m0, m1 and so on, and restart for each team, so two teams built in one test share
    // personalities. No personality is created here.
    std::shared_ptr<TestTeam> Team(int members) {
        auto team = std::make_shared<TestTeam>("Port", "Hollow");
        for (int i = 0; i < members; ++i) {
            auto p = std::make_shared<TestPlayer>();
            p->Id = "m" + std::to_string(i);
            team->ListPlayers.push_back(p);
        }
        return team;
    }
};

TEST_F(MornelTest, PersonalitiesAreCreatedOnlyWhenAsked) {
    EXPECT_EQ(engine.GetNpcPersonnality("nobody", false), nullptr);
    EXPECT_TRUE(engine.LoadedMap()->empty());
    auto p = engine.GetNpcPersonnality("someone", true);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(engine.GetNpcPersonnality("someone", true), p);
    EXPECT_EQ(engine.LoadedMap()->size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(root.KeyFile(MornelEngine::PREFS_MORNEL_PER))) << "creating saves nothing";
}

TEST_F(MornelTest, SavingBeforeAnyLoadWritesNothing) {
    engine.SaveMornel();
    EXPECT_FALSE(std::filesystem::exists(root.KeyFile(MornelEngine::PREFS_MORNEL_PER)));
}

TEST_F(MornelTest, PersonalitiesRoundTripThroughTheSaveStore) {
    auto p = engine.GetNpcPersonnality("a", true);
    NpcDeed wedding("w", NpcDeed::DeedType::Wedding);
    wedding.DeedNpcSource = Partner("Bea", "Moss", 0);
    p->ApplyDeed(wedding, *metadata, "");
    auto r = std::make_shared<NpcRelationship>(Partner("Cy", "Dunn", 1));
    p->ListRelationships.push_back(r);
    engine.GetNpcPersonnality("b", true);
    engine.SaveMornel();
    auto saved = *engine.LoadedMap();

    engine.RestartGame();
    // Passing false keeps a failed load from being hidden by a newly created personality.
    auto reloaded = engine.GetNpcPersonnality("a", false);
    ASSERT_NE(reloaded, nullptr);
    std::string where;
    EXPECT_TRUE(Platform::DeepEquals(*saved.at("a"), *reloaded, &where)) << where;
    EXPECT_EQ(engine.LoadedMap()->keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_NE(std::dynamic_pointer_cast<GenericNpc>(reloaded->ListRelationships[0]->RelationshipNpc), nullptr);
}

TEST_F(MornelTest, AnUnreadableSaveStartsEmpty) {
    // An output stream does not create missing folders; without this the bad file would not be
    // written and the test would pass for the wrong reason.
    std::filesystem::create_directories(root.SaveFolder());
    std::ofstream(root.KeyFile(MornelEngine::PREFS_MORNEL_PER), std::ios::binary) << "not a save";
    EXPECT_EQ(engine.GetNpcPersonnality("a", false), nullptr);
    EXPECT_TRUE(engine.LoadedMap()->empty());
}

TEST_F(MornelTest, DungeonAppliesTheDeedToEveryMemberThenTheirDayThenSaves) {
    auto team = Team(2);
    for (const auto& m : team->ListPlayers) {
        auto p = engine.GetNpcPersonnality(m->Id, true);
        p->Sensitivity = 0;
        p->Conscience = 0;
    }
    metadata->MemoryWinProbability = 100;
    // Each member's loss: the memory roll; then each member's day (no relationships).
    RandomSource::ScriptInts({1, 1});
    engine.OnDungeonPlayed(*team, "dungeon-7", false);
    EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
    for (const auto& m : team->ListPlayers) {
        auto p = engine.GetNpcPersonnality(m->Id, false);
        EXPECT_EQ(p->Pleasure, -5);
        ASSERT_EQ(p->ListMemories.size(), 1u);
        EXPECT_EQ(p->ListMemories[0]->OtherEntityTeamId, "dungeon-7");
        // Shows the order of the two steps: had the day run before the deed, the new memory would
        // still be at 4.
        EXPECT_EQ(p->ListMemories[0]->Duration, 3) << "4, minus one day of decay";
        EXPECT_EQ(p->daysSinceLastTalk, 1);
    }
    EXPECT_TRUE(std::filesystem::exists(root.KeyFile(MornelEngine::PREFS_MORNEL_PER)));
}

TEST_F(MornelTest, AWonCupReachesTheTeamOncePerMember) {
    auto team = Team(3);
    // An old memory of another type makes it visible whether the season end clears what was there.
    for (const auto& m : team->ListPlayers) engine.GetNpcPersonnality(m->Id, true)->ListMemories.push_back(
        std::make_shared<NpcMemory>(M::Loss, 9, 1));
    engine.OnSeasonEnded(*team, true);
    std::vector<size_t> memories;
    for (const auto& m : team->ListPlayers) {
        auto p = engine.GetNpcPersonnality(m->Id, false);
        memories.push_back(p->ListMemories.size());
        EXPECT_EQ(p->Pleasure, 75) << "three cup deeds";
        for (const auto& mem : p->ListMemories) EXPECT_EQ(mem->Type, M::CupWon);
    }
    // The counts fit one pass per member that first clears that member's memories and then gives
    // the whole team a cup deed. m0 is cleared in the first pass and collects three, m1 loses its
    // first and keeps two, m2 is cleared last and keeps one. Pleasure is not cleared, so all reach
    // 3 x 25 = 75.
    EXPECT_EQ(memories, (std::vector<size_t>{3, 2, 1}));

    engine.OnSeasonEnded(*team, false);
    for (const auto& m : team->ListPlayers) EXPECT_TRUE(engine.GetNpcPersonnality(m->Id, false)->ListMemories.empty());
}

TEST_F(MornelTest, AnAwardMayMakeAnotherMemberJealous) {
    auto team = Team(3);
    for (const auto& m : team->ListPlayers) {
        auto p = engine.GetNpcPersonnality(m->Id, true);
        p->Openness = p->Friendly = -60;
        p->Conscience = 0;
    }
    // The award's roll (9: a jealous member), then the pick among the two others.
    RandomSource::ScriptInts({9, 1});
    // The candidates are m1 and m2, without the winner, so index 1 is m2.
    engine.OnAwardWon(*team, *team->ListPlayers[0]);
    EXPECT_EQ(engine.GetNpcPersonnality("m2", false)->Dominance, -10);
    EXPECT_EQ(engine.GetNpcPersonnality("m1", false)->Dominance, 0);

    // Nine was enough for jealousy and ten is not, which pins the boundary; no pick follows, so
    // one integer is enough.
    RandomSource::ScriptInts({10});
    engine.OnAwardWon(*team, *team->ListPlayers[0]);
    EXPECT_EQ(engine.GetNpcPersonnality("m1", false)->Dominance, 0);

    auto alone = Team(1);
    // A roll low enough for jealousy, but with nobody else to pick: the roll must still be drawn,
    // and the empty choice must not throw.
    RandomSource::ScriptInts({1});
    EXPECT_NO_THROW(engine.OnAwardWon(*alone, *alone->ListPlayers[0]));
    EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
}

TEST_F(MornelTest, JobsByArchetype) {
    metadata->ListJobs = {Job("UNIV001", true, {}), Job("SAGE001", false, {A::Sage}), Job("HERO001", false, {A::Hero, A::Sage})};
    struct Case {
        const char* name;
        bool withUniversal;
        A archetype;
        std::deque<int32_t> rolls;
        const char* expected;
    };
    const Case cases[] = {
        {"every fitting job is a choice", true, A::Sage, {2}, "HERO001"},
        {"only the universal one", true, A::Jester, {0}, "UNIV001"},
        {"accepted by the second list", false, A::Hero, {0}, "HERO001"},
        {"nothing fits", false, A::Jester, {}, nullptr},
    };
    GenericNpc npc{Platform::LoadTag{}};
    for (const Case& c : cases) {
        // The engine reads this same list, so the case's edit is undone at the end of the pass;
        // the lookups after the loop also count on the full list. The erase drops the universal
        // job because it stands first.
        auto jobs = metadata->ListJobs;
        if (!c.withUniversal) metadata->ListJobs.erase(metadata->ListJobs.begin());
        npc.Personality = c.archetype;
        // Sage fits all three jobs, so 2 selects the third, HERO001; Jester fits only the
        // universal one, so 0 selects it. Without a candidate the result is null and no number is
        // scripted.
        RandomSource::ScriptInts(c.rolls);
        auto job = engine.GenerateJobForNpc(npc);
        EXPECT_EQ(job ? job->Id : std::string("none"), c.expected ? c.expected : "none") << c.name;
        metadata->ListJobs = jobs;
    }
    EXPECT_EQ(engine.GetJobById("SAGE001"), metadata->ListJobs[1]);
    EXPECT_EQ(engine.GetJobById("missing"), nullptr);
}

TEST_F(MornelTest, RepliesFitTheTemperamentOrTheMemory) {
    using T = NpcPersonnality::Temperament;
    metadata->ListCongratulateReactionMessages = {Reply("yay", {T::Exuberant}), Reply("meh", {T::Neutral, T::Bored}),
                                                 Reply("hm", {T::Neutral})};
    auto memoryReply = Reply("remember the cup", {});
    memoryReply->IsExposingMemory = true;
    memoryReply->MemoryType = M::CupWon;
    // Same memory type but without the exposing flag set, and placed first, so a lookup by type
    // alone would return it.
    auto notTold = Reply("secret", {});
    notTold->MemoryType = M::CupWon;
    metadata->ListMemoryReplies = {notTold, memoryReply};

    GenericNpc npc{Platform::LoadTag{}};
    npc.Id = "talker";
    engine.GetNpcPersonnality(npc, true);
    // Two replies accept Neutral, meh and hm, so index 1 is hm.
    RandomSource::ScriptInts({1});
    EXPECT_EQ(engine.GetCongratulateReplyMessage(npc)->Message, "hm") << "a neutral new personality";
    engine.GetNpcPersonnality(npc, false)->Pleasure = 50;
    EXPECT_EQ(engine.GetCongratulateReplyMessage(npc)->Message, "yay");
    EXPECT_EQ(engine.GetCriticizeReplyMessage(npc), nullptr);
    EXPECT_EQ(engine.GetMemoryReplyMessage(npc, NpcMemory(M::CupWon, 1, 1))->Message, "remember the cup");
    EXPECT_EQ(engine.GetMemoryReplyMessage(npc, NpcMemory(M::Win, 1, 1)), nullptr);
}

TEST_F(MornelTest, NewSeasonKeepsTheMinorTeamAndDeletesTheRest) {
    auto team = Team(1);
    auto member = engine.GetNpcPersonnality("m0", true);
    auto minor = engine.GetNpcPersonnality("minor", true);
    engine.GetNpcPersonnality("left", true);
    // Both pointers are taken before the event and read after it, so surviving personalities must
    // be the same objects, changed in place.
    member->Pleasure = minor->Pleasure = 40;
    VexoTest::LogCapture capture;
    engine.OnNewSeasonStarted(*team, {"minor"});
    EXPECT_EQ(engine.LoadedMap()->keys(), (std::vector<std::string>{"m0", "minor"}));
    EXPECT_EQ(member->Pleasure, 20);
    EXPECT_EQ(minor->Pleasure, 40) << "kept but not aged";
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].message, "Removing personnality for left");
    EXPECT_FALSE(engine.HasPlayerALoveAffair(*team->ListPlayers[0]));
}

TEST_F(MornelTest, EventsWithoutConfigurationFailClearly) {
    // Null metadata is accepted here; the error is due only when an event needs it.
    engine.Init(nullptr);
    GenericNpc npc{Platform::LoadTag{}};
    EXPECT_THROW(engine.OnContractFailure(npc), std::logic_error);
    EXPECT_THROW(engine.GenerateJobForNpc(npc), std::logic_error);
}

} // namespace
