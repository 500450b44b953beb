// The day's saves: held while the day runs, each changed key written once by the save worker at
// the day's end, and a reload (even before the worker has written) sees what the day left.
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "DayTestSupport.h"
#include "engine/core/TimeUtils.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveWorker.h"
#include "engine/core/personality/MornelEngine.h"
#include "guild/autoplay/SeasonAutoplay.h"
#include "platform/serialization/RecordOps.h"

using namespace Guild;
using namespace DayTest;
using VexoEngine20::DataSaver;

namespace {

// Holds the save worker until opened (or destroyed), so that what the day hands over waits.
class WorkerGate {
public:
    WorkerGate() {
        std::shared_future<void> open = gate.get_future().share();
        VexoEngine20::SaveWorker::Run([open] { open.wait(); });
    }
    ~WorkerGate() { Open(); }
    void Open() {
        if (!opened) gate.set_value();
        opened = true;
    }

private:
    std::promise<void> gate;
    bool opened = false;
};

class DaySaveTest : public DayFixture {
protected:
    struct Written {
        int count = 0;
        bool onGameThread = false;
    };

    void SetUp() override {
        DayFixture::SetUp();
        DataSaver::SetStoreObserverForTests([this](const std::string& key, std::optional<size_t>) {
            std::lock_guard lock(mutex);
            auto& entry = written[key];
            ++entry.count;
            entry.onGameThread = entry.onGameThread || std::this_thread::get_id() == gameThread;
        });
    }
    void TearDown() override {
        VexoEngine20::SaveWorker::WaitIdle();
        DataSaver::SetStoreObserverForTests(nullptr);
        DayFixture::TearDown();
    }

    GuildEngine& Begin() {
        auto& engine = Game();
        BattlePassEngine::ConnectToSeason();
        engine.WaitForSaves();
        std::lock_guard lock(mutex);
        written.clear();
        return engine;
    }
    std::map<std::string, Written> TakeWritten() {
        std::lock_guard lock(mutex);
        return std::exchange(written, {});
    }
    std::vector<char> FileOf(const char* key) const {
        std::ifstream in(saveRoot.KeyFile(key), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    const std::thread::id gameThread = std::this_thread::get_id();
    std::mutex mutex;
    std::map<std::string, Written> written;
};

TEST_F(DaySaveTest, EachKeyADayChangesIsWrittenOnceByTheWorkerAtItsEnd) {
    auto& engine = Begin();
    SeasonAutoplay autoplay;
    // Two weeks: every action of the rotation, a guild war day and two dungeon days.
    for (int day = 0; day < 2 * GuildSeason::DAYS_IN_WEEK; ++day) {
        const auto report = autoplay.PlayDay();
        engine.WaitForSaves();
        clock.Advance(VexoEngine20::TimeUtils::DAY_MS);
        SCOPED_TRACE(std::string("day ") + std::to_string(report.Day) + ", " + DailyActionName(report.Action));
        const auto keys = TakeWritten();
        for (const auto& [key, entry] : keys) {
            EXPECT_EQ(entry.count, 1) << key;
            EXPECT_FALSE(entry.onGameThread) << key;
        }
        // The day always moves the season and the profile on.
        EXPECT_TRUE(keys.count(GuildEngine::PREFS_SEASON));
        EXPECT_TRUE(keys.count(GuildEngine::PREFS_PLAYER));
    }
}

TEST_F(DaySaveTest, AReloadSeesTheDayWhetherOrNotTheWorkerHasWrittenIt) {
    auto& engine = Begin();
    SeasonAutoplay autoplay;
    autoplay.PlayDay();
    engine.WaitForSaves();
    const auto seasonBefore = FileOf(GuildEngine::PREFS_SEASON);

    using SeasonPtr = std::shared_ptr<GuildSeason>;
    using ProfilePtr = std::shared_ptr<KnightPlayerProfile>;
    using Bounties = std::vector<std::shared_ptr<Bounty>>;
    auto fresh = std::make_shared<DataSaver>(); // a store that never saw the day
    SeasonPtr pendingSeason;
    ProfilePtr pendingProfile;
    Bounties pendingBounties;
    {
        WorkerGate gate;
        autoplay.PlayDay();
        ASSERT_EQ(FileOf(GuildEngine::PREFS_SEASON), seasonBefore) << "the worker was held: nothing written yet";
        pendingSeason = fresh->Load<SeasonPtr>(GuildEngine::PREFS_SEASON, true);
        pendingProfile = fresh->Load<ProfilePtr>(GuildEngine::PREFS_PLAYER, true);
        pendingBounties = fresh->Load<Bounties>(BountyEngine::PREFS_BOUNTIES, true);
        ASSERT_TRUE(pendingSeason && pendingProfile);
        std::string where;
        EXPECT_TRUE(Platform::DeepEquals(*pendingSeason, *engine.GetSeason(), &where)) << where;
        EXPECT_TRUE(Platform::DeepEquals(*pendingProfile, *engine.GetPlayerProfile(), &where)) << where;
        EXPECT_TRUE(Platform::DeepEquals(pendingBounties, BountyEngine::Instance().ListBounties, &where)) << where;
    }

    // What landed is what the pending loads saw; a restarted game goes on from it.
    engine.WaitForSaves();
    EXPECT_NE(FileOf(GuildEngine::PREFS_SEASON), seasonBefore);
    std::string where;
    auto& restarted = Restart();
    EXPECT_TRUE(Platform::DeepEquals(*restarted.GetSeason(), *pendingSeason, &where)) << where;
    EXPECT_TRUE(Platform::DeepEquals(*restarted.GetPlayerProfile(), *pendingProfile, &where)) << where;
    EXPECT_TRUE(Platform::DeepEquals(fresh->Load<Bounties>(BountyEngine::PREFS_BOUNTIES, true), pendingBounties, &where))
        << where;
}

} // namespace
