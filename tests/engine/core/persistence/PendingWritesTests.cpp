// Saves held by a batch and writes waiting for the worker: each key written once with its newest
// value, loads that see what is not on disk yet, and no older write landing on a newer one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/persistence/SaveManifest.h"
#include "engine/core/persistence/SaveWorker.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "platform/serialization/Nrbf.h"
#include "platform/system/Log.h"

using namespace VexoEngine20;
namespace fs = std::filesystem;
using ProfilePtr = std::shared_ptr<PlayerProfile>;

namespace {

ProfilePtr Profile(const std::string& teamId) {
    auto p = std::make_shared<PlayerProfile>();
    p->TeamId = teamId;
    return p;
}

// Holds the save worker until released (or destroyed), so that what is handed to it waits.
class WorkerGate {
public:
    WorkerGate() {
        std::shared_future<void> open = gate.get_future().share();
        SaveWorker::Run([open] { open.wait(); });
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

class PendingWritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Logger::SetCanLogForTests(true);
        saver->Init();
        DataSaver::SetStoreObserverForTests([this](const std::string& key, std::optional<size_t> size) {
            std::lock_guard lock(mutex);
            (size ? writes : deletes)[key]++;
        });
    }
    void TearDown() override {
        SaveWorker::WaitIdle();
        DataSaver::SetStoreObserverForTests(nullptr);
        SaveManager::ClearWriteFaultsForTests();
    }

    // The team stored in the key's file, not what the store would load.
    std::string OnDisk(const std::string& key) {
        if (!fs::exists(root.KeyFile(key))) return "<no file>";
        auto p = std::make_shared<PlayerProfile>();
        return SaveManager::Load(key, DataSaver::SAVE_FOLDER, &p, Platform::DescOf<ProfilePtr>()) ? p->TeamId : "<unreadable>";
    }
    std::string Loaded(const std::string& key) {
        auto p = saver->Load<ProfilePtr>(key, true);
        return p ? p->TeamId : "<none>";
    }
    int Writes(const std::string& key) {
        std::lock_guard lock(mutex);
        return writes[key];
    }
    int Deletes(const std::string& key) {
        std::lock_guard lock(mutex);
        return deletes[key];
    }

    ScopedSaveRoot root{"vexo-pending"};
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();
    Platform::ScopedLogCapture log;
    std::mutex mutex;
    std::map<std::string, int> writes, deletes;
};

TEST_F(PendingWritesTest, ABatchWritesEachKeyOnceWithItsNewestValue) {
    saver->Save("PREFS_PLAYER", Profile("before"), true);
    saver->Save("PREFS_DRAFT", Profile("to delete"), true);
    writes.clear();
    {
        SaveBatch batch(saver);
        for (const char* team : {"morning", "noon", "evening"}) saver->Save("PREFS_PLAYER", Profile(team), true);
        saver->Save("PREFS_SEASON", Profile("new key"), true);
        saver->Delete("PREFS_DRAFT", true);
        saver->Save("PREFS_WATCH_LIST", Profile("saved then dropped"), true);
        saver->Save("PREFS_WATCH_LIST", ProfilePtr{}, true);

        // Nothing has reached the disk, and every load sees the newest value.
        EXPECT_EQ(OnDisk("PREFS_PLAYER"), "before");
        EXPECT_EQ(OnDisk("PREFS_SEASON"), "<no file>");
        EXPECT_EQ(OnDisk("PREFS_DRAFT"), "to delete");
        EXPECT_EQ(Loaded("PREFS_PLAYER"), "evening");
        EXPECT_EQ(Loaded("PREFS_SEASON"), "new key");
        EXPECT_EQ(Loaded("PREFS_DRAFT"), "<none>");
        EXPECT_EQ(Loaded("PREFS_WATCH_LIST"), "<none>");

        // Another thread is not in the batch: its save is written at once.
        std::thread([this] { saver->Save("PREFS_TRADE_OFFERS", Profile("other thread"), true); }).join();
        EXPECT_EQ(OnDisk("PREFS_TRADE_OFFERS"), "other thread");
        batch.Commit();
    }
    saver->WaitForWrites();
    EXPECT_EQ(OnDisk("PREFS_PLAYER"), "evening");
    EXPECT_EQ(OnDisk("PREFS_SEASON"), "new key");
    EXPECT_EQ(OnDisk("PREFS_DRAFT"), "<no file>");
    EXPECT_EQ(OnDisk("PREFS_WATCH_LIST"), "<no file>");
    EXPECT_EQ(Writes("PREFS_PLAYER"), 1);
    EXPECT_EQ(Writes("PREFS_SEASON"), 1);
    EXPECT_EQ(Writes("PREFS_WATCH_LIST"), 0);
    EXPECT_EQ(Deletes("PREFS_DRAFT"), 1);
}

TEST_F(PendingWritesTest, ASaveAtTheBatchsEndIsSerialisedOnceAsTheValueStandsThen) {
    auto season = Profile("dawn");
    int serialised = 0;
    auto saveSeason = [&] {
        saver->SaveAtBatchEnd("PREFS_SEASON", [&] {
            ++serialised;
            saver->Save("PREFS_SEASON", season, true);
        });
    };
    saveSeason(); // outside a batch: at once
    EXPECT_EQ(serialised, 1);
    EXPECT_EQ(OnDisk("PREFS_SEASON"), "dawn");
    {
        SaveBatch batch(saver);
        for (const char* team : {"morning", "noon"}) {
            season->TeamId = team;
            saveSeason();
        }
        EXPECT_EQ(serialised, 1);
        EXPECT_EQ(Loaded("PREFS_SEASON"), "noon") << "a load runs it first";
        EXPECT_EQ(serialised, 2);
        season->TeamId = "evening";
        saveSeason();
        season->TeamId = "night"; // changed after the last call: the day's end takes it as it stands
        // A plain save of another key keeps it; one of the key itself replaces it.
        saver->SaveAtBatchEnd("PREFS_PLAYER", [&] { saver->Save("PREFS_PLAYER", Profile("deferred"), true); });
        saver->Save("PREFS_PLAYER", Profile("plain"), true);
        batch.Commit();
    }
    saver->WaitForWrites();
    EXPECT_EQ(serialised, 3);
    EXPECT_EQ(OnDisk("PREFS_SEASON"), "night");
    EXPECT_EQ(OnDisk("PREFS_PLAYER"), "plain");

    // One that fails is told at the batch's end, after the rest is handed over.
    {
        SaveBatch batch(saver);
        saver->SaveAtBatchEnd("PREFS_SEASON", [] { throw std::runtime_error("cannot serialise"); });
        saver->Save("PREFS_BOUNTIES", Profile("lands"), true);
        EXPECT_THROW(batch.Commit(), std::runtime_error);
    }
    saver->WaitForWrites();
    EXPECT_EQ(OnDisk("PREFS_BOUNTIES"), "lands");
    EXPECT_EQ(OnDisk("PREFS_SEASON"), "night");
}

// A driver numbers its days by batch: the count of batches on disk names the first day a failed
// write lost, and a failure is told at once, without waiting for the worker.
TEST_F(PendingWritesTest, TheBatchesOnDiskNameTheFirstDayAFailedWriteLost) {
    saver->WaitForWrites();
    const uint64_t start = saver->BatchesEnded();
    EXPECT_EQ(saver->BatchesOnDisk(), start);
    auto day = [&](const std::string& name) {
        SaveBatch batch(saver);
        saver->Save("PREFS_SEASON", Profile(name), true);
        batch.Commit();
    };
    {
        WorkerGate gate;
        day("day 1");
        day("day 2");
        EXPECT_EQ(saver->BatchesEnded(), start + 2);
        EXPECT_EQ(saver->BatchesOnDisk(), start) << "nothing written yet";
    }
    SaveWorker::WaitIdle();
    EXPECT_EQ(saver->BatchesOnDisk(), start + 2);

    SaveManager::InjectWriteFaultsForTests(4, 2); // day 3's write and its retry
    {
        WorkerGate gate;
        day("day 3");
        EXPECT_NO_THROW(saver->ReportFailedWrites()) << "not failed yet";
    }
    SaveWorker::WaitIdle();
    EXPECT_EQ(saver->BatchesOnDisk(), start + 2) << "day 3 is the first one lost";
    EXPECT_THROW(saver->ReportFailedWrites(), std::system_error);
    EXPECT_NO_THROW(saver->ReportFailedWrites()) << "told once";
    day("day 4"); // takes day 3's values along
    saver->WaitForWrites();
    EXPECT_EQ(saver->BatchesOnDisk(), start + 4);
    EXPECT_EQ(OnDisk("PREFS_SEASON"), "day 4");

    // A write whose manifest is on disk lost nothing: the next start puts its files in place, so
    // the days it covered count as on disk and the first day lost is the one after them.
    SaveManager::InjectPlaceFaultForTests();
    {
        WorkerGate gate;
        day("day 5");
        day("day 6");
    }
    SaveWorker::WaitIdle();
    EXPECT_EQ(saver->BatchesOnDisk(), start + 6);
    EXPECT_THROW(saver->ReportFailedWrites(), SaveMadeNotPlaced);
}

// The sweep of old game days inside a batch (as a season change makes it) lands with the batch:
// nothing of the change reaches the disk before its end, and a game day saved after the sweep stays.
TEST_F(PendingWritesTest, AGameDaySweepInsideABatchLandsWithIt) {
    const std::string oldDay = std::string(DataSaver::GAMEDAY_PREFIX) + "old";
    const std::string pendingDay = std::string(DataSaver::GAMEDAY_PREFIX) + "pending";
    const std::string newDay = std::string(DataSaver::GAMEDAY_PREFIX) + "new";
    saver->Save(oldDay, Profile("last season"), true);
    saver->WaitForWrites();
    {
        SaveBatch batch(saver);
        saver->Save(pendingDay, Profile("saved in the batch before the sweep"), true);
        saver->Save("PREFS_SEASON", Profile("next season"), true);
        saver->DeleteAllGameDays();
        saver->Save(newDay, Profile("next season's first day"), true);
        EXPECT_EQ(OnDisk(oldDay), "last season") << "the sweep waits for the batch";
        EXPECT_EQ(OnDisk("PREFS_SEASON"), "<no file>") << "nothing of the batch was written";
        EXPECT_EQ(Loaded(oldDay), "<none>");
        EXPECT_EQ(Loaded(pendingDay), "<none>");
        batch.Commit();
    }
    saver->WaitForWrites();
    EXPECT_EQ(OnDisk(oldDay), "<no file>");
    EXPECT_EQ(OnDisk(pendingDay), "<no file>");
    EXPECT_EQ(OnDisk(newDay), "next season's first day");
    EXPECT_EQ(OnDisk("PREFS_SEASON"), "next season");
}

// A season change saves its history list "in the background" amid the batch's other keys: the list
// must land with them, or a run stopped in between resumes and appends the season once more.
TEST_F(PendingWritesTest, AnAsynchronousSaveAskedInsideABatchLandsWithIt) {
    saver->WaitForWrites();
    {
        SaveBatch batch(saver);
        saver->Save("PREFS_PLAYER", Profile("next season"), true);
        const auto done = SaveAsyncWithBatch(*saver, "PREFS_SEASON_HISTORY", Profile("one more season"), true);
        // Ready at once (waiting on it cannot hold the batch up), and not written: a write from the
        // worker would be on disk once its future is.
        EXPECT_NO_THROW(done.get());
        EXPECT_EQ(OnDisk("PREFS_SEASON_HISTORY"), "<no file>") << "nothing of the batch was written";
        EXPECT_EQ(Loaded("PREFS_SEASON_HISTORY"), "one more season");
        batch.Commit();
    }
    saver->WaitForWrites();
    EXPECT_EQ(OnDisk("PREFS_SEASON_HISTORY"), "one more season");
    EXPECT_EQ(OnDisk("PREFS_PLAYER"), "next season");
    // Outside a batch it is the worker's write, as before.
    SaveAsyncWithBatch(*saver, "PREFS_SEASON_HISTORY", Profile("alone"), true).get();
    EXPECT_EQ(OnDisk("PREFS_SEASON_HISTORY"), "alone");
}

// The engines' background saves of a day (the profile, a record's copy): written from the worker
// on their own they would land ahead of the day, and a run stopped in between resumes on them.
TEST_F(PendingWritesTest, TheContainersBackgroundSavesAskedInsideABatchLandWithIt) {
    auto& data = DataContainer::Instance();
    const auto before = data.DataSaver;
    data.DataSaver = saver;
    data.LoadGameSave(Profile("the day's profile"));
    {
        SaveBatch batch(saver);
        saver->Save("PREFS_SEASON", Profile("the day's season"), true);
        const auto done = data.SavePlayerAsync();
        EXPECT_NO_THROW(done.get()); // ready at once: waiting on it cannot hold the batch up
        SaveWorker::WaitIdle();
        EXPECT_EQ(OnDisk("PREFS_PLAYER"), "<no file>") << "the profile landed ahead of the day";
        EXPECT_EQ(Loaded("PREFS_PLAYER"), "the day's profile");
        batch.Commit();
    }
    saver->WaitForWrites();
    EXPECT_EQ(OnDisk("PREFS_PLAYER"), "the day's profile");
    EXPECT_EQ(OnDisk("PREFS_SEASON"), "the day's season");
    // Outside a batch it is the worker's write, of the profile as it stood when asked.
    auto written = data.SavePlayerAsync();
    data.GetPlayer()->TeamId = "changed after";
    written.get();
    EXPECT_EQ(OnDisk("PREFS_PLAYER"), "the day's profile");
    data.LoadGameSave(nullptr);
    data.DataSaver = before;
}

TEST_F(PendingWritesTest, LoadsSeeWritesTheWorkerHasNotDoneYet) {
    saver->Save("PREFS_PLAYER", Profile("on disk"), true);
    saver->Save("PREFS_DRAFT", Profile("on disk"), true);
    WorkerGate gate;
    auto async = saver->SaveAsync("PREFS_PLAYER", Profile("async"), true);
    {
        SaveBatch batch(saver);
        saver->Save("PREFS_SEASON", Profile("batched"), true);
        saver->Delete("PREFS_DRAFT", true);
        batch.Commit();
    }
    // Handed over, not written: a load by another store and another thread sees them all.
    auto fresh = std::make_shared<DataSaver>();
    std::thread([&] {
        EXPECT_EQ(fresh->Load<ProfilePtr>("PREFS_PLAYER", true)->TeamId, "async");
        EXPECT_EQ(fresh->Load<ProfilePtr>("PREFS_SEASON", true)->TeamId, "batched");
        EXPECT_EQ(fresh->Load<ProfilePtr>("PREFS_DRAFT", true), nullptr);
    }).join();
    EXPECT_EQ(OnDisk("PREFS_PLAYER"), "on disk");
    EXPECT_EQ(OnDisk("PREFS_SEASON"), "<no file>");
    EXPECT_EQ(OnDisk("PREFS_DRAFT"), "on disk");
    EXPECT_EQ(async.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

    gate.Open();
    async.get();
    saver->WaitForWrites();
    EXPECT_EQ(OnDisk("PREFS_PLAYER"), "async");
    EXPECT_EQ(OnDisk("PREFS_SEASON"), "batched");
    EXPECT_EQ(OnDisk("PREFS_DRAFT"), "<no file>");
    EXPECT_EQ(Loaded("PREFS_PLAYER"), "async");
}

TEST_F(PendingWritesTest, AWaitingWriteNeverLandsOnANewerOne) {
    WorkerGate gate;
    // Two days handed over while the disk lags: the key is written once, with the second day.
    for (const char* day : {"day 1", "day 2"}) {
        SaveBatch batch(saver);
        saver->Save("PREFS_SEASON", Profile(day), true);
        batch.Commit();
    }
    auto older = saver->SaveAsync("PREFS_PLAYER", Profile("older"), true);
    // A synchronous save outside any batch writes at once and replaces the waiting value.
    saver->Save("PREFS_PLAYER", Profile("newer"), true);
    EXPECT_EQ(OnDisk("PREFS_PLAYER"), "newer");
    EXPECT_NO_THROW(older.get()) << "told how the write that replaced it went";

    gate.Open();
    saver->WaitForWrites();
    EXPECT_EQ(OnDisk("PREFS_PLAYER"), "newer");
    EXPECT_EQ(OnDisk("PREFS_SEASON"), "day 2");
    EXPECT_EQ(Writes("PREFS_PLAYER"), 1);
    EXPECT_EQ(Writes("PREFS_SEASON"), 1);
}

TEST_F(PendingWritesTest, AFailedBatchWriteIsReportedOnceAndTheKeyKeepsItsFile) {
    saver->Save("PREFS_PLAYER", Profile("good"), true);
    SaveManager::InjectWriteFaultsForTests(4, 2); // the write and its retry
    {
        WorkerGate gate; // the failure comes after this batch's end
        SaveBatch batch(saver);
        saver->Save("PREFS_PLAYER", Profile("lost"), true);
        batch.Commit();
    }
    SaveWorker::WaitIdle();
    EXPECT_EQ(OnDisk("PREFS_PLAYER"), "good");
    EXPECT_EQ(Loaded("PREFS_PLAYER"), "good") << "a failed value is not kept as if written";
    EXPECT_EQ(log.Count(Platform::LogChannel::Dev, Platform::LogLevel::Error), 1u) << "the first attempt";

    // The next batch's end reports it, and only it.
    SaveBatch next(saver);
    EXPECT_THROW(next.Commit(), std::system_error);
    EXPECT_NO_THROW(saver->WaitForWrites());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root.SaveFolder()))
        if (entry.path().filename() != SaveManifest::FILE_NAME) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"PREFS_PLAYER.binary"});
}

// A day that failed on the worker is not dropped while the next one lands: a key only the failed
// day changed would then be a day behind the others.
TEST_F(PendingWritesTest, AFailedDaysKeysLandWithTheNextSaveNeverApartFromIt) {
    for (const char* key : {"PREFS_SEASON", "PREFS_BOUNTIES"}) saver->Save(key, Profile("day 1"), true);
    SaveManager::InjectWriteFaultsForTests(4, 2); // day 2's save and its retry
    {
        WorkerGate gate;
        SaveBatch batch(saver);
        for (const char* key : {"PREFS_SEASON", "PREFS_BOUNTIES"}) saver->Save(key, Profile("day 2"), true);
        batch.Commit();
    }
    SaveWorker::WaitIdle();
    EXPECT_EQ(OnDisk("PREFS_SEASON"), "day 1");
    EXPECT_EQ(OnDisk("PREFS_BOUNTIES"), "day 1");
    EXPECT_EQ(Loaded("PREFS_BOUNTIES"), "day 1") << "a load shows the file";
    EXPECT_THROW(saver->WaitForWrites(), std::system_error) << "reported once";
    EXPECT_EQ(OnDisk("PREFS_BOUNTIES"), "day 1") << "never written on its own";

    // Day 3 changes the season only; the bounties of day 2 land with it.
    {
        SaveBatch batch(saver);
        saver->Save("PREFS_SEASON", Profile("day 3"), true);
        batch.Commit();
    }
    saver->WaitForWrites();
    EXPECT_EQ(OnDisk("PREFS_SEASON"), "day 3");
    EXPECT_EQ(OnDisk("PREFS_BOUNTIES"), "day 2");

    // A new start drops what a failed save left.
    SaveManager::InjectWriteFaultsForTests(4, 2);
    {
        WorkerGate gate;
        SaveBatch batch(saver);
        saver->Save("PREFS_BOUNTIES", Profile("day 4"), true);
        batch.Commit();
    }
    EXPECT_THROW(saver->WaitForWrites(), std::system_error);
    saver->Init();
    saver->Save("PREFS_SEASON", Profile("after the start"), true);
    EXPECT_EQ(OnDisk("PREFS_BOUNTIES"), "day 2");
}

TEST_F(PendingWritesTest, FolderOperationsTakeEveryPendingWriteIntoAccount) {
    SaveBatch batch(saver);
    saver->Save("PREFS_PLAYER", Profile("held"), true);
    saver->Save("PREFS_DRAFT", Profile("held"), true);
    // An async save is newer than what the batch held for its key, which is dropped.
    saver->SaveAsync("PREFS_DRAFT", Profile("held, then async"), true);
    saver->CopySaveFolder();
    const fs::path backup = root.HostFolder() / "pelk" / DataSaver::BackupFolderName();
    auto team = [&](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        return Platform::Nrbf::Read<ProfilePtr>(bytes)->TeamId;
    };
    EXPECT_EQ(team(backup / "PREFS_PLAYER.binary"), "held");
    EXPECT_EQ(team(backup / "PREFS_DRAFT.binary"), "held, then async");

    saver->Save("PREFS_SEASON", Profile("held"), true);
    saver->DeleteAll();
    EXPECT_EQ(Loaded("PREFS_SEASON"), "<none>");
    batch.Commit();
    saver->WaitForWrites();
    EXPECT_FALSE(fs::exists(root.KeyFile("PREFS_SEASON"))) << "nothing held survives the folder's deletion";
    EXPECT_EQ(Writes("PREFS_PLAYER"), 1);
}

} // namespace
