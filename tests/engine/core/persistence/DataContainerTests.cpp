/*
 * Tests the process-wide container that caches profiles and keeps the list of save slots, working
 * on real files under a temporary save root. The usual path is to change something through the
 * container, drop its cache with ResetForTests, inject the saver again and read back what the disk
 * holds. Since the instance outlives each test, the fixture resets shared state before and after.
 * Creation of the instance is checked in a child process of its own.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <latch>
#include <thread>

#include "common/LogCapture.h"
#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/profiles/GameSaveMetadata.h"
#include "engine/core/profiles/GlobalPlayerProfile.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "platform/serialization/TypeDesc.h"
#include "platform/system/Clock.h"
#include "platform/system/Log.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"
#include "platform/system/Resources.h"

#include <filesystem>
#include <unistd.h>

using namespace VexoEngine20;
namespace fs = std::filesystem;
using Slots = std::vector<std::shared_ptr<GameSaveMetadata>>;

namespace {

// The expander lives in a higher library; a tag object stands in for it behind the slot.
std::atomic<int> expandersMade{0};
std::shared_ptr<BaseProceduralTextEngine> MakeFakeExpander() {
    ++expandersMade;
    static int tag;
    // The pointer is only compared with null and must not be dereferenced, as no engine lives at
    // that address. The empty deleter is needed because the tag is static.
    return std::shared_ptr<BaseProceduralTextEngine>(reinterpret_cast<BaseProceduralTextEngine*>(&tag), [](auto*) {});
}

// Runs in a fresh child process, so the instance is really created by the two threads.
void FirstAccessFromTwoThreads() {
    // The factory has to be in place before the first Instance() call, since the container is
    // expected to come with its text engine already made.
    DataContainer::SetProceduralTextEngineFactory(MakeFakeExpander);
    // Holds both threads until each has arrived, so their first calls overlap as closely as
    // possible.
    std::latch start(2);
    DataContainer* seen[2] = {nullptr, nullptr};
    std::thread a([&] { start.arrive_and_wait(); seen[0] = &DataContainer::Instance(); });
    std::thread b([&] { start.arrive_and_wait(); seen[1] = &DataContainer::Instance(); });
    a.join();
    b.join();
    DataContainer& c = DataContainer::Instance();
    bool ok = seen[0] == &c && seen[1] == &c && expandersMade.load() == 1 &&
              c.Type == DataContainer::GameType::Guild && static_cast<int32_t>(c.Type) == 6 &&
              c.ProceduralTextEngine != nullptr && !c.DataSaver && !c.AnalyticsSender && !c.StringProvider;
    // The exit code carries the verdict, because a failed EXPECT inside the child would not reach
    // the parent's results.
    std::exit(ok ? 0 : 1);
}

TEST(DataContainerInstance, TwoThreadsReachingItFirstGetOneContainer) {
    // This style starts the test program anew for the child. A plain fork would inherit an
    // instance that an earlier test had already created.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(FirstAccessFromTwoThreads(), ::testing::ExitedWithCode(0), "");
}

// The save root is a member, so it exists before SetUp runs Init on the saver. Tests keep their
// own pointer to the saver because ResetForTests clears the container's, and they must put it back
// before touching a profile.
class DataContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::ResetAllForTests();
        saver = std::make_shared<DataSaver>();
        saver->Init();
        c.DataSaver = saver;
    }
    void TearDown() override {
        // A fault that a test injected but did not use up would otherwise hit a write of the next
        // test.
        SaveManager::ClearWriteFaultsForTests();
        Platform::ResetAllForTests();
    }

    ScopedSaveRoot root{"vexo-container"};
    Platform::ScopedRandomSeed seed{42};
    DataContainer& c = DataContainer::Instance();
    std::shared_ptr<DataSaver> saver;
};

TEST_F(DataContainerTest, TheServicesAreInjectedNotCreated) {
    c.ResetForTests();
    EXPECT_EQ(c.DataSaver, nullptr);
    EXPECT_THROW(c.GetPlayer(), std::logic_error);
}

TEST_F(DataContainerTest, PlayerProfileIsCachedAndAnEmptyOneDeletesTheFile) {
    EXPECT_EQ(c.GetPlayer(), nullptr);
    EXPECT_EQ(c.getPlayerTeamId(), "");
    auto p = std::make_shared<PlayerProfile>();
    p->TeamId = "t1";
    c.SavePlayer(p);
    EXPECT_TRUE(fs::exists(root.KeyFile("PREFS_PLAYER")));
    // Dropping the cached profile forces the next GetPlayer to read the file.
    c.ResetForTests();
    c.DataSaver = saver;
    auto loaded = c.GetPlayer();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->TeamId, "t1");
    EXPECT_EQ(c.GetPlayer(), loaded); // cached
    EXPECT_EQ(c.getPlayerTeamId(), "t1");

    // With no current profile, SavePlayer() has nothing to store and removes the key's file
    // instead of leaving the old one to be loaded again.
    c.LoadGameSave(nullptr);
    c.SavePlayer();
    EXPECT_FALSE(fs::exists(root.KeyFile("PREFS_PLAYER")));
}

TEST_F(DataContainerTest, SavePlayerAsyncWritesACopyAndDoesNotRetry) {
    VexoTest::LogCapture log;
    auto p = std::make_shared<PlayerProfile>();
    p->TeamId = "before";
    c.LoadGameSave(p);
    auto done = c.SavePlayerAsync();
    // Changed after the call but before the wait: the file must hold the value as it stood when
    // the save was asked for.
    p->TeamId = "after";
    done.get();
    EXPECT_EQ(saver->Load<std::shared_ptr<PlayerProfile>>("PREFS_PLAYER", true)->TeamId, "before");

    // The failure comes out of the future alone, with no error logged. The profile now says after,
    // so finding before on disk shows that the old file survived.
    SaveManager::InjectWriteFaultsForTests(1, 1);
    EXPECT_THROW(c.SavePlayerAsync().get(), std::system_error);
    EXPECT_EQ(log.Count(Platform::LogChannel::Dev, Platform::LogLevel::Error), 0u);
    EXPECT_EQ(saver->Load<std::shared_ptr<PlayerProfile>>("PREFS_PLAYER", true)->TeamId, "before");
}

TEST_F(DataContainerTest, GlobalProfileIsCreatedOnceAndWrittenOnlyOnSave) {
    auto first = c.GetGlobalPlayerProfile();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(c.GetGlobalPlayerProfile(), first);
    // Asking for the global profile makes it in memory only; even the save folder is not there
    // until something is saved.
    EXPECT_FALSE(fs::exists(root.SaveFolder()));
    first->UnlockGodMode();
    c.SaveGlobalPlayerProfile();
    c.ResetForTests();
    c.DataSaver = saver;
    EXPECT_TRUE(c.GetGlobalPlayerProfile()->HasUnlockedGodMode);
}

TEST_F(DataContainerTest, AddNewSaveMakesTheSlotCurrent) {
    EXPECT_TRUE(c.GetListGameSaves().empty());
    EXPECT_EQ(c.GetLastGameSaveId(), "");
    const std::string id = c.AddNewSave();
    EXPECT_EQ(id.size(), 36u);
    Slots slots = c.GetListGameSaves();
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0]->GameId, id);
    EXPECT_EQ(c.GetLastGameSaveId(), id);
    // One call has to update the slot list, the last used id and the saver's current game
    // together.
    EXPECT_EQ(saver->GetCurrentGameId(), id);
    EXPECT_NE(c.AddNewSave(), id);
    EXPECT_EQ(c.GetListGameSaves().size(), 2u);
}

TEST_F(DataContainerTest, FirstSeasonEverNeedsOneStoredSlot) {
    // Both the loaded profile and the stored slot list count: no list gives false, one slot with
    // no season played gives true, and a counted season or a missing profile gives false again.
    auto p = std::make_shared<PlayerProfile>();
    c.LoadGameSave(p);
    EXPECT_FALSE(c.IsPlayerPlayingFirstSeasonEver()); // no slot list stored
    c.AddNewSave();
    EXPECT_TRUE(c.IsPlayerPlayingFirstSeasonEver());
    p->IncreaseSeasonsCount();
    EXPECT_FALSE(c.IsPlayerPlayingFirstSeasonEver());
    c.LoadGameSave(nullptr);
    EXPECT_FALSE(c.IsPlayerPlayingFirstSeasonEver());
}

TEST_F(DataContainerTest, UpdateAndDeleteSlots) {
    Platform::FakeClock clock(1'767'225'600'000);
    Platform::ScopedClock scoped(clock);
    // An unknown id returns false without running the callback, whose FAIL() would end the test as
    // failed, and without creating the slot list file.
    EXPECT_FALSE(c.UpdateGameSaveMetadata("nobody", [](GameSaveMetadata&) { FAIL(); }));
    EXPECT_FALSE(fs::exists(root.KeyFile("PREFS_GAME_SAVES")));

    const std::string a = c.AddNewSave();
    const std::string b = c.AddNewSave();
    EXPECT_TRUE(c.UpdateGameSaveMetadata(b, [](GameSaveMetadata& m) {
        m.TeamName = "The Harbor Hornets";
        m.SeasonDay = 9;
    }));
    Slots slots = c.GetListGameSaves();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[1]->TeamName, "The Harbor Hornets");
    EXPECT_EQ(slots[1]->SeasonDay, 9);
    // The callback did not set this date: the update stamps the changed slot from the clock and
    // leaves the other slot at 0.
    EXPECT_EQ(slots[1]->LastModificationDate, 1'767'225'600'000.0);
    EXPECT_EQ(slots[0]->LastModificationDate, 0.0);

    // Waiting on the future makes sure the deletion is done before the list is read again.
    c.DeleteGameSave(*slots[0]).get();
    slots = c.GetListGameSaves();
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0]->GameId, b);
    EXPECT_TRUE(fs::exists(root.KeyFile("PREFS_LAST_GAME_SAVE"))); // the slot's other files stay
    (void)a;
}

// The shapes of the league's season, season modes and team that the slot reads.
struct ModesShape {
    bool IsDynamicDifficultyOn = true, IsCoachCareerMode = true, IsGodMode = false, IsMyFranchisePlayerMode = true;
    std::string ScenarioId = "scn-9";
};
// Any type with these member names can be passed, so the test needs no real season. Flags are
// mixed on purpose: hard is true and extreme false, so swapping the two would show.
struct SeasonShape {
    int32_t CurrentDay = 23;
    std::shared_ptr<ModesShape> SeasonConfig = std::make_shared<ModesShape>();
    bool IsHardMode() const { return true; }
    bool IsExtremeMode() const { return false; }
};
struct TeamShape {
    std::string Logo = "logo_owls", Color = "#123456";
    std::string teamCompleteName() const { return "The Quarry Owls"; }
};

TEST_F(DataContainerTest, UpdateGameSaveMetadataCopiesTheSeasonAndTeam) {
    const std::string id = c.AddNewSave();
    SeasonShape season;
    EXPECT_TRUE(c.UpdateGameSaveMetadata(id, season, TeamShape{}));
    auto slot = c.GetListGameSaves().at(0);
    EXPECT_EQ(slot->TeamLogo, "logo_owls");
    EXPECT_EQ(slot->TeamName, "The Quarry Owls");
    EXPECT_EQ(slot->TeamColor, "#123456");
    EXPECT_EQ(slot->SeasonDay, 23);
    EXPECT_TRUE(slot->IsHardMode);
    EXPECT_FALSE(slot->IsExtremeMode);
    EXPECT_TRUE(slot->IsDynamicDifficultyOn);
    EXPECT_TRUE(slot->IsCareerMode);
    EXPECT_FALSE(slot->IsGodMode);
    EXPECT_TRUE(slot->IsMyPlayerMode);
    EXPECT_EQ(slot->ScenarioId, "scn-9");

    season.SeasonConfig.reset(); // no modes: no crash, the mode fields stay
    season.CurrentDay = 24;
    EXPECT_TRUE(c.UpdateGameSaveMetadata(id, season, TeamShape{}));
    slot = c.GetListGameSaves().at(0);
    // The day still moves to 24, so a season without modes skips only the mode fields, not the
    // whole update.
    EXPECT_EQ(slot->SeasonDay, 24);
    EXPECT_EQ(slot->ScenarioId, "scn-9");
}

} // namespace

namespace {

// The family-name pool is the shipped resource, read once; without the resource it is empty.
TEST(DataContainerLastNamesTest, ThePoolIsTheResourceReadOnce) {
    auto& container = VexoEngine20::DataContainer::Instance();
    container.ResetForTests();
    const auto& names = container.GetListLastNames();
    ASSERT_GE(names.size(), 100u);
    for (const auto& name : names) EXPECT_FALSE(name.empty());
    // Comparing addresses shows that the same vector is handed out, not an equal copy read again.
    EXPECT_EQ(&container.GetListLastNames(), &names) << "cached";

    // The process id keeps test runs at the same time out of each other's folder, which stays
    // empty so that the resource cannot be found.
    const auto root = std::filesystem::temp_directory_path() / ("vexo-no-names-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    Platform::Resources::SetRoot(root.string());
    container.ResetForTests();
    EXPECT_TRUE(container.GetListLastNames().empty());
    Platform::Resources::SetRoot("");
    // Drops the empty pool cached under the temporary root; without this, a later reader in the
    // same process could find no names.
    container.ResetForTests();
    std::filesystem::remove_all(root);
}

} // namespace
