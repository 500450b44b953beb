// The save folder as a whole: one program at a time, a save of many keys landing whole, a save cut
// off by a kill completed at the next start, and damage that still parses caught by the manifest.
#include <gtest/gtest.h>
#include <signal.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/core/persistence/SaveFolderLock.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/persistence/SaveManifest.h"
#include "engine/core/persistence/SaveNotices.h"
#include "engine/core/persistence/SaveWorker.h"
#include "engine/core/persistence/SavedState.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "platform/serialization/Nrbf.h"
#include "platform/system/ChildProcess.h"
#include "platform/system/Log.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
namespace fs = std::filesystem;
using Platform::LogChannel;
using Platform::LogLevel;
using ProfilePtr = std::shared_ptr<PlayerProfile>;

namespace {

// The team id is the marker by which the tests tell one save from another. The other fields keep
// their defaults, so equal ids give equal bytes.
ProfilePtr Profile(const std::string& teamId) {
    auto p = std::make_shared<PlayerProfile>();
    p->TeamId = teamId;
    return p;
}

// The stream a key file is expected to hold, so a file on disk can be compared byte for byte
// without going through a load.
std::vector<uint8_t> Bytes(const std::string& teamId) { return Platform::Nrbf::Write(Profile(teamId)); }

// A file that cannot be opened gives an empty vector, so a comparison with expected bytes also
// fails when the file is missing.
std::vector<uint8_t> ReadRaw(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Writes past the save code, so the manifest still describes the former contents. The tests use
// this to damage a key behind the store's back. It follows a symbolic link, as any plain open
// does.
void WriteRaw(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Every file of the folder with its bytes (folders as empty entries).
std::map<std::string, std::vector<uint8_t>> Snapshot(const fs::path& dir) {
    // Keyed by file name, so two snapshots compare equal whatever order the directory lists its
    // entries in. Only regular files are read, because opening a FIFO here could block.
    std::map<std::string, std::vector<uint8_t>> out;
    for (const auto& e : fs::directory_iterator(dir))
        out[e.path().filename().string()] = e.is_regular_file() ? ReadRaw(e.path()) : std::vector<uint8_t>{};
    return out;
}

// The order counts: SaveKeys replaces the files in this order, so "the third key" is index 2 and a
// kill after two replacements has reached the first two names.
const std::vector<std::string> DAY_KEYS = {"PREFS_SEASON", "PREFS_PLAYER", "PREFS_PERSONA", "PREFS_MORNEL_PER", "PREFS_DRAFT"};

// Gives each test a save root of its own, an initialised saver and a log capture. SaveManager
// keeps its state for the whole process, so whatever a test sets there has to be undone before the
// next one runs.
class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::ResetAllForTests();
        saver->Init();
    }
    // Cleaning up here rather than at the end of a test also covers a test that a failed ASSERT
    // leaves early. A write fault or size limit left in place would break the saves of later
    // tests.
    void TearDown() override {
        SaveManager::ClearWriteFaultsForTests();
        for (const auto& key : DAY_KEYS) SaveManager::SetMaxFileBytes(key, std::nullopt);
        Platform::ResetAllForTests();
    }

    // A save of every day key with the team "<day> <key>", straight through the file store.
    void SaveDay(const std::string& day) {
        // The buffers are all built before the first write entry, and they live past the SaveKeys
        // call. They therefore neither move nor go away while an entry may refer to them.
        std::vector<std::vector<uint8_t>> bytes;
        for (const auto& key : DAY_KEYS) bytes.push_back(Bytes(day + " " + key));
        std::vector<SaveManager::KeyWrite> writes;
        for (size_t i = 0; i < DAY_KEYS.size(); ++i) writes.push_back({DAY_KEYS[i], bytes[i]});
        SaveManager::SaveKeys(writes, DataSaver::SAVE_FOLDER);
    }
    std::string TeamOf(const std::string& key) {
        auto p = saver->Load<ProfilePtr>(key, true);
        return p ? p->TeamId : "<none>";
    }

    // Declared first and so destroyed last: the folder is still there while the log capture and
    // the saver go away.
    ScopedSaveRoot root{"vexo-savefolder"};
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();
    VexoTest::LogCapture log;
};

// A child that takes the folder's lock and holds it until killed.
pid_t HoldInChild(const fs::path& host) {
    // The pipe carries one byte from the child, telling the parent when the lock is held. Without
    // it the parent could run its second program before the first had the folder.
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    // Output still in the stdio buffers would be copied into the child by the fork and could be
    // printed twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        // Turns to 'y' only after the save has succeeded, so an exception at any step above it
        // reaches the parent as 'n'.
        char ok = 'n';
        try {
            SaveManager::SetHostDataFolder(host);
            SaveManager::Init();
            SaveManager::SaveBytes(Bytes("holder"), "PREFS_PLAYER", DataSaver::SAVE_FOLDER);
            ok = 'y';
        } catch (...) {
        }
        [[maybe_unused]] auto n = ::write(ready[1], &ok, 1);
        // The child must never return into the test runner, and its lock lasts as long as it
        // lives. The loop is there because pause comes back after a handled signal.
        for (;;) ::pause();
    }
    ::close(ready[1]);
    // The read blocks until the child reports. It returns 0 if the child ends without writing,
    // which works because the parent has closed its own copy of the write end.
    char ok = 'n';
    if (::read(ready[0], &ok, 1) != 1 || ok != 'y') {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(ready[0]);
        return -1;
    }
    ::close(ready[0]);
    // The caller owns this process and has to kill and reap it.
    return pid;
}

// Three processes use one folder in turn: a holder that keeps the lock, a second that must be
// refused, and a third that gets the folder once the holder is dead. The key file's bytes show
// which of them wrote last.
TEST_F(SaveFolderTest, ASecondProgramOnTheFolderRefusesAtOnceAndAKilledOneLeavesItFree) {
    const fs::path host = root.HostFolder() / "shared";
    // Only the forking thread exists in the child, so the save worker must have nothing in hand at
    // the fork; a mutex it held would stay locked in the child forever.
    SaveWorker::WaitIdle();
    const pid_t holder = HoldInChild(host);
    ASSERT_GT(holder, 0);

    // The second program: Init refuses, naming the folder and the holder; nothing is written.
    const int second = TestSupport::RunInChild([&] {
        ::alarm(20); // "at once": never waits for the lock
        SaveManager::SetHostDataFolder(host);
        try {
            SaveManager::Init();
            return 2;
        } catch (const SaveFolderInUse& e) {
            const std::string what = e.what();
            // The player needs both facts to act, so the message must give the folder and the
            // holder's process number.
            if (e.Folder != host || what.find(host.string()) == std::string::npos ||
                what.find("in use by another program (process " + std::to_string(holder) + ")") == std::string::npos)
                return 3;
        }
        // Ignoring the refusal from Init must not open a way in: a write afterwards has to be
        // refused as well.
        try {
            SaveManager::SaveBytes(Bytes("intruder"), "PREFS_PLAYER", DataSaver::SAVE_FOLDER);
            return 4;
        } catch (const SaveFolderInUse&) {
        }
        return 0;
    });
    // Each wrong turn in the child has its own code: 2 if Init went through, 3 for a wrong
    // message, 4 if the write went through.
    EXPECT_EQ(second, 0);
    const fs::path file = host / "pelk" / "Save" / "PREFS_PLAYER.binary";
    EXPECT_EQ(ReadRaw(file), Bytes("holder"));

    // Killed, the holder leaves the folder free.
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // Starts only after waitpid has returned, when the holder is certainly gone and can hold
    // nothing.
    const int third = TestSupport::RunInChild([&] {
        SaveManager::SetHostDataFolder(host);
        SaveManager::Init();
        SaveManager::SaveBytes(Bytes("next"), "PREFS_PLAYER", DataSaver::SAVE_FOLDER);
        return 0;
    });
    EXPECT_EQ(third, 0);
    EXPECT_EQ(ReadRaw(file), Bytes("next"));
    // This process holds its own root's lock across Inits: a second Init is no second program.
    EXPECT_NO_THROW(SaveManager::Init());
    EXPECT_TRUE(SaveFolderLock::Holds(root.HostFolder() / "pelk"));
}

// Each case plants something else at the lock's name in a new host folder and starts a program
// there. The start must end with a regular lock file, the planted thing under the ".unreadable"
// name and the link target's bytes unchanged.
TEST_F(SaveFolderTest, WhatIsNotAFileAtTheLocksNameIsMovedAside) {
    const fs::path victim = root.HostFolder() / "victim";
    WriteRaw(victim, {'k', 'e', 'e', 'p'});
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> cases = {
        {"a symbolic link", [&](const fs::path& lock) { fs::create_symlink(victim, lock); }},
        {"a hard link", [&](const fs::path& lock) { fs::create_hard_link(victim, lock); }},
        {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }},
        {"a FIFO", [](const fs::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); }},
    };
    int n = 0;
    for (const auto& [name, plant] : cases) {
        SCOPED_TRACE(name);
        const fs::path host = root.HostFolder() / ("planted" + std::to_string(n++));
        const fs::path lock = host / "pelk" / SaveFolderLock::FILE_NAME;
        fs::create_directories(lock.parent_path());
        plant(lock);
        SaveWorker::WaitIdle();
        // A child, because setting the host folder changes the state of the whole process. The
        // alarm ends it if it blocks, as opening a FIFO with nobody at the other end can.
        const int code = TestSupport::RunInChild([&] {
            ::alarm(20);
            SaveManager::SetHostDataFolder(host);
            SaveManager::Init();
            // symlink_status looks at the name itself, so a link to a regular file does not pass.
            // A hard link would pass here even if left in place; the check for the moved copy and
            // the victim's bytes catch that case.
            return fs::is_regular_file(fs::symlink_status(lock)) ? 0 : 2;
        });
        EXPECT_EQ(code, 0);
        std::error_code ec;
        EXPECT_TRUE(fs::exists(fs::symlink_status(lock.string() + ".unreadable", ec)));
    }
    EXPECT_EQ(ReadRaw(victim), (std::vector<uint8_t>{'k', 'e', 'e', 'p'})) << "the link's target is never written";
}

// All or nothing: two keys come before the failing one and two after it, and none of the five may
// change. Each cause is planted, tried and taken away again, so every case starts from the same
// day 1 folder.
TEST_F(SaveFolderTest, ASaveFailingAtItsThirdKeyLeavesEveryKeyOfTheDayBefore) {
    SaveDay("day 1");
    const auto before = Snapshot(root.SaveFolder());
    // Five keys and the manifest make six entries. On a first save there is no older version to
    // keep as a spare.
    ASSERT_EQ(before.size(), DAY_KEYS.size() + 1) << "the keys and the manifest";
    const std::string third = DAY_KEYS[2];
    const fs::path thirdFile = root.KeyFile(third);
    struct Case {
        const char* name;
        std::function<void()> plant;
        std::string why; // in the message
    };
    const std::vector<Case> cases = {
        {"a disk error", [] { SaveManager::InjectWriteFaultsForTests(7, 1, 2); }, "Write failed"},
        {"over the key's size limit", [&] { SaveManager::SetMaxFileBytes(third, 40); }, "over the limit of 40 bytes"},
        {"a folder at the key's name",
         [&] {
             fs::remove(thirdFile);
             fs::create_directory(thirdFile);
         },
         "a folder lies at its name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.plant();
        // Taken after planting, because the last case itself changes the folder by putting a
        // directory where the key file was.
        const auto planted = Snapshot(root.SaveFolder());
        try {
            SaveDay("day 2");
            ADD_FAILURE() << "the day was saved";
        } catch (const std::system_error& e) {
            // The message must name the key's file, give the cause and say that the previous save
            // still stands for all five keys.
            const std::string what = e.what();
            EXPECT_NE(what.find(thirdFile.string()), std::string::npos) << what;
            EXPECT_NE(what.find(c.why), std::string::npos) << what;
            EXPECT_NE(what.find("all 5 keys keep their previous save"), std::string::npos) << what;
        }
        EXPECT_EQ(Snapshot(root.SaveFolder()), planted) << "byte for byte, and no temporary file left";
        SaveManager::ClearWriteFaultsForTests();
        SaveManager::SetMaxFileBytes(third, std::nullopt);
        // Puts back what the folder case took away, from the bytes of the first snapshot; the
        // manifest still matches them, so the folder equals day 1 again.
        if (fs::is_directory(thirdFile)) {
            fs::remove(thirdFile);
            WriteRaw(thirdFile, before.at(third + ".binary"));
        }
        EXPECT_EQ(Snapshot(root.SaveFolder()), before);
    }

    // Through the store's batch: the failure reaches the end of the day's writes, naming the key.
    SaveManager::SetMaxFileBytes(third, 40);
    // The writes run on a worker, so the error may come out of Commit or only out of
    // WaitForWrites. One try block spans both, and the inner scope ends the batch before the wait.
    try {
        {
            SaveBatch batch(saver);
            for (const auto& key : DAY_KEYS) saver->Save(key, Profile("day 2 " + key), true);
            batch.Commit(); // reports it when the worker was quick
        }
        saver->WaitForWrites();
        ADD_FAILURE() << "the day was saved";
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find(thirdFile.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(Snapshot(root.SaveFolder()), before);
    SaveManager::SetMaxFileBytes(third, std::nullopt);
    for (const auto& key : DAY_KEYS) EXPECT_EQ(TeamOf(key), "day 1 " + key);
}

// The manifest is written before any key file is replaced, so from then on it says which version
// counts. A start that finds the work half done finishes it from the temporary files.
TEST_F(SaveFolderTest, AKillBetweenTheReplacementsIsCompletedAtTheNextStart) {
    // Killed right after the manifest, between two replacements, before the last (a delete).
    for (size_t replaced : {size_t{0}, size_t{2}, DAY_KEYS.size()}) {
        SCOPED_TRACE(replaced);
        SaveDay("day 1");
        // Gives the sixth write something to delete. It is saved anew in each round, since the
        // round before ended with the key deleted.
        SaveManager::SaveBytes(Bytes("dropped"), "PREFS_WATCH_LIST", DataSaver::SAVE_FOLDER);
        SaveWorker::WaitIdle();
        // The kill has to strike a child, which shares the folder on disk; the parent then plays
        // the next start on what the child left.
        const int code = TestSupport::RunInChild([&] {
            SaveManager::InjectKillAfterReplacementsForTests(replaced);
            std::vector<std::vector<uint8_t>> bytes;
            for (const auto& key : DAY_KEYS) bytes.push_back(Bytes("day 2 " + key));
            std::vector<SaveManager::KeyWrite> writes;
            for (size_t i = 0; i < DAY_KEYS.size(); ++i) writes.push_back({DAY_KEYS[i], bytes[i]});
            writes.push_back({"PREFS_WATCH_LIST", std::nullopt});
            SaveManager::SaveKeys(writes, DataSaver::SAVE_FOLDER);
            return 0;
        });
        ASSERT_EQ(code, -SIGKILL);
        // Cut off: the keys put in place are of day 2 beside their spares of day 1 (an older
        // version, never taken for the save), the others still of day 1 beside their temporary
        // files of day 2.
        for (size_t i = 0; i < DAY_KEYS.size(); ++i) {
            // With 2 replaced, keys 0 and 1 hold day 2 with day 1 in their temporary files, and
            // keys 2 to 4 the reverse.
            const bool done = i < replaced;
            EXPECT_EQ(ReadRaw(root.KeyFile(DAY_KEYS[i])), Bytes((done ? "day 2 " : "day 1 ") + DAY_KEYS[i])) << DAY_KEYS[i];
            EXPECT_EQ(ReadRaw(root.KeyFile(DAY_KEYS[i]).string() + SaveManager::TEMP_EXTENSION),
                      Bytes((done ? "day 1 " : "day 2 ") + DAY_KEYS[i]))
                << DAY_KEYS[i];
        }
        // The delete comes last, so even with all five keys replaced this file is still there when
        // the kill strikes.
        EXPECT_TRUE(fs::exists(root.KeyFile("PREFS_WATCH_LIST")));

        SaveManager::Init(); // the next start
        for (const auto& key : DAY_KEYS) {
            EXPECT_EQ(ReadRaw(root.KeyFile(key)), Bytes("day 2 " + key)) << key;
            EXPECT_FALSE(fs::exists(root.KeyFile(key).string() + SaveManager::TEMP_EXTENSION)) << key;
            EXPECT_EQ(TeamOf(key), "day 2 " + key);
        }
        EXPECT_FALSE(fs::exists(root.KeyFile("PREFS_WATCH_LIST")));
        // Finishing an interrupted save is neither an error nor something to tell the player, as
        // nothing was lost.
        EXPECT_EQ(log.Count(LogChannel::Host, LogLevel::Error), 0u);
        EXPECT_TRUE(SaveNotices::Take().empty());
    }
}

// Makes `folder` read-only for this process alone (a mount namespace of its own); false where
// the system allows none.
bool TurnReadOnlyHere(const fs::path& folder) {
    // Read before unshare: in a new user namespace with no mapping yet, these calls would return
    // the overflow id instead.
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    // A mount namespace alone needs privileges. Without them a user namespace is made with it,
    // which gives the process those rights inside; that call fails in a process with several
    // threads, so this belongs in a forked child.
    if (::unshare(CLONE_NEWNS) != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        // An unprivileged process may write gid_map only after setgroups is denied, so the order
        // is fixed. Each temporary stream closes at the end of its statement, so its text has
        // reached the kernel before the next one opens.
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    const std::string path = folder.string();
    // Private propagation comes first, so the mounts stay out of other namespaces. The bind turns
    // the folder into a mount of its own, and the remount then makes that mount read-only; a first
    // bind call ignores the read-only flag, hence two steps.
    return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

TEST_F(SaveFolderTest, AnInterruptedSaveOnAFolderTurnedReadOnlyIsReadFromItsTemporaryFiles) {
    // The folder turned read-only between the manifest and the replacements: the next start
    // cannot put the keys in place, and reads the save the manifest lists all the same.
    constexpr int NO_NAMESPACES = 77;
    SaveDay("day 1");
    SaveWorker::WaitIdle();
    // A kill after zero replacements leaves the manifest on day 2, every key file on day 1 and the
    // day 2 bytes in the temporary files.
    ASSERT_EQ(TestSupport::RunInChild([&] {
                  SaveManager::InjectKillAfterReplacementsForTests(0);
                  std::vector<std::vector<uint8_t>> bytes;
                  for (const auto& key : DAY_KEYS) bytes.push_back(Bytes("day 2 " + key));
                  std::vector<SaveManager::KeyWrite> writes;
                  for (size_t i = 0; i < DAY_KEYS.size(); ++i) writes.push_back({DAY_KEYS[i], bytes[i]});
                  SaveManager::SaveKeys(writes, DataSaver::SAVE_FOLDER);
                  return 0;
              }),
              -SIGKILL);
    const int code = TestSupport::RunInChild([&] {
        // 77 cannot be mistaken for a result, since the count of wrong keys below runs from 0 to
        // 5.
        if (!TurnReadOnlyHere(root.HostFolder())) return NO_NAMESPACES;
        SaveManager::Init(); // the next start, on a folder it cannot write
        int wrong = 0;
        for (const auto& key : DAY_KEYS) wrong += TeamOf(key) != "day 2 " + key;
        return wrong;
    });
    if (code == NO_NAMESPACES) GTEST_SKIP() << "no mount namespace can be made here";
    EXPECT_EQ(code, 0) << "keys not read as the interrupted save made them";
    // Nothing was changed: the next start that can write completes the save.
    for (const auto& key : DAY_KEYS) {
        EXPECT_EQ(ReadRaw(root.KeyFile(key)), Bytes("day 1 " + key)) << key;
        EXPECT_TRUE(fs::exists(root.KeyFile(key).string() + SaveManager::TEMP_EXTENSION)) << key;
    }
    // This process still sees the folder as writable, because the read-only mount existed only in
    // the child's namespace.
    SaveManager::Init();
    for (const auto& key : DAY_KEYS) EXPECT_EQ(ReadRaw(root.KeyFile(key)), Bytes("day 2 " + key)) << key;
}

TEST_F(SaveFolderTest, SparesOnAFolderTurnedReadOnlyStayQuietlyUntilTheNextStart) {
    constexpr int NO_NAMESPACES = 77;
    SaveDay("day 1");
    // The second save keeps each replaced file as a spare under the temporary name, so five spares
    // of day 1 now lie beside day 2.
    SaveDay("day 2");
    const int code = TestSupport::RunInChild([&] {
        if (!TurnReadOnlyHere(root.HostFolder())) return NO_NAMESPACES;
        // Closing must cope with spares it cannot remove: they stay for a later start, and the
        // count of missing ones must be 0.
        SaveManager::Close();
        int gone = 0;
        for (const auto& key : DAY_KEYS) gone += !fs::exists(root.KeyFile(key).string() + SaveManager::TEMP_EXTENSION);
        return gone;
    });
    if (code == NO_NAMESPACES) GTEST_SKIP() << "no mount namespace can be made here";
    EXPECT_EQ(code, 0) << "spares removed from a read-only folder";
    EXPECT_EQ(log.Count(LogChannel::Host, LogLevel::Warning), 0u);
    SaveManager::Init(); // the next start
    for (const auto& key : DAY_KEYS) {
        EXPECT_FALSE(fs::exists(root.KeyFile(key).string() + SaveManager::TEMP_EXTENSION)) << key;
        EXPECT_EQ(TeamOf(key), "day 2 " + key);
    }
}

// A flipped letter keeps the stream well formed and its length unchanged, so the parser sees
// nothing wrong; the manifest's checksum does. The test follows the same damage with a manifest,
// without one, and then damages the manifest itself.
TEST_F(SaveFolderTest, DamageThatStillParsesIsCaughtByTheManifest) {
    const std::string key = "PREFS_PLAYER";
    const fs::path file = root.KeyFile(key);
    saver->Save(key, Profile("Lantern Keepers"), true);
    // The file is the plain stream, as any reader of the format reads it.
    const std::vector<uint8_t> good = ReadRaw(file);
    EXPECT_EQ(good, Bytes("Lantern Keepers"));
    const std::string name = "Lantern";
    auto at = std::search(good.begin(), good.end(), name.begin(), name.end());
    ASSERT_NE(at, good.end());
    std::vector<uint8_t> flipped = good;
    // Index 3 is 't', 0x74; flipping the lowest bit makes it 0x75, 'u'.
    flipped[static_cast<size_t>(at - good.begin()) + 3] ^= 0x01; // "Lantern" -> "Lanuern"

    // With the manifest: a plain load gives nothing and logs; the engines' load keeps it aside.
    WriteRaw(file, flipped);
    EXPECT_EQ(saver->Load<ProfilePtr>(key, true), nullptr);
    EXPECT_EQ(log.Count(LogChannel::Host, LogLevel::Error), 1u);
    // Filled beforehand so that the test can see that a refused load leaves the caller's value
    // alone.
    auto slot = Profile("untouched");
    EXPECT_EQ(saver->LoadOrKeepAside(key, &slot, Platform::DescOf<ProfilePtr>(), true), LoadOutcome::KeptAside);
    EXPECT_EQ(slot->TeamId, "untouched");
    const auto notices = SaveNotices::Take();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].Reason.find("disagree with the save manifest"), std::string::npos) << notices[0].Reason;
    // The damaged bytes are moved, not dropped: the copy holds them and the key's own name is free
    // again.
    EXPECT_EQ(ReadRaw(notices[0].Copy), flipped);
    EXPECT_FALSE(fs::exists(file));

    // Without one (an older version, a file edited on purpose): loaded as it is.
    WriteRaw(file, flipped);
    fs::remove(root.SaveFolder() / SaveManifest::FILE_NAME);
    SaveManager::Init();
    EXPECT_EQ(TeamOf(key), "Lanuern Keepers");

    // A damaged manifest is kept aside and reported; the keys load unchecked.
    saver->Save(key, Profile("again"), true);
    const fs::path manifest = root.SaveFolder() / SaveManifest::FILE_NAME;
    std::vector<uint8_t> text = ReadRaw(manifest);
    // One changed bit is enough, as the manifest carries a checksum over its own text.
    text[text.size() / 2] ^= 0x20;
    WriteRaw(manifest, text);
    SaveManager::Init();
    EXPECT_EQ(TeamOf(key), "again");
    const auto manifestNotices = SaveNotices::Take();
    ASSERT_EQ(manifestNotices.size(), 1u);
    // The notice carries the manifest's file name where others carry a save key, so code that
    // reads notices must expect both.
    EXPECT_EQ(manifestNotices[0].Key, SaveManifest::FILE_NAME);
    EXPECT_TRUE(SaveManager::IsKeptAsideName(manifestNotices[0].Copy.filename().string()));
    // The next save writes a new manifest, and the key is checked against it again.
    saver->Save(key, Profile("checked again"), true);
    EXPECT_TRUE(fs::exists(manifest));
    EXPECT_EQ(TeamOf(key), "checked again");
}

TEST_F(SaveFolderTest, KeepingAsideStopsWhenEveryNameIsTaken) {
    const std::string key = "PREFS_DRAFT";
    const fs::path file = root.KeyFile(key);
    // Nothing has been saved in this test, so the folder may not exist yet.
    fs::create_directories(root.SaveFolder());
    // The first kept copy has no number and the next ones run from "-2" up to the maximum, so this
    // takes every name there is.
    for (int n = 1; n <= SaveManager::MAX_KEPT_ASIDE; ++n)
        WriteRaw(file.string() + SaveManager::KEPT_ASIDE_EXTENSION + (n == 1 ? "" : "-" + std::to_string(n)), {7});
    const std::vector<uint8_t> damaged = {'n', 'o', 'p', 'e'};
    WriteRaw(file, damaged);
    auto slot = Profile("untouched");
    try {
        saver->LoadOrKeepAside(key, &slot, Platform::DescOf<ProfilePtr>(), true);
        ADD_FAILURE() << "went on with the damaged file still at the key";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("all 1000 kept-aside names are taken"), std::string::npos) << what;
        EXPECT_NE(what.find(key), std::string::npos) << what;
    }
    // With no name left, the load throws instead of overwriting a kept copy, and the damaged file
    // stays where it was. The caller must not go on, because a save to that key would destroy the
    // only copy.
    EXPECT_EQ(ReadRaw(file), damaged);
    EXPECT_EQ(slot->TeamId, "untouched");
    EXPECT_TRUE(SaveNotices::Take().empty());
}

TEST_F(SaveFolderTest, AKeyDamagedBehindTheGamesBackIsKeptAsideBeforeASaveReplacesIt) {
    const std::string key = "PREFS_DRAFT";
    const fs::path file = root.KeyFile(key);
    saver->Save(key, Profile("first"), true);
    // Without this start, the process would remember writing the key itself and would replace the
    // file unchecked, as the third save below does.
    SaveManager::Init(); // a new start: this process has read nothing yet
    const std::vector<uint8_t> damaged = {'d', 'a', 'm', 'a', 'g', 'e', 'd'};
    WriteRaw(file, damaged);
    saver->Save(key, Profile("second"), true);
    const auto notices = SaveNotices::Take();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].Key, key);
    EXPECT_EQ(ReadRaw(notices[0].Copy), damaged);
    // The description differs from that of a failed load: here the player's new data did get
    // saved.
    EXPECT_NE(SaveNotices::Describe(notices[0]).find("a new one was saved in its place"), std::string::npos);
    EXPECT_EQ(TeamOf(key), "second");
    // What this process wrote itself is replaced unchecked, the next time as well.
    saver->Save(key, Profile("third"), true);
    EXPECT_TRUE(SaveNotices::Take().empty());
    EXPECT_EQ(TeamOf(key), "third");

    // A link or a FIFO put in its place is kept aside too (a link's target untouched).
    const fs::path outside = root.HostFolder() / "outside.binary";
    WriteRaw(outside, {'o'});
    for (const char* kind : {"a FIFO", "a symbolic link"}) {
        SCOPED_TRACE(kind);
        // Needed in each round for the same reason as above: the save before has just made the key
        // one of this process's own.
        SaveManager::Init();
        fs::remove(file);
        if (std::string(kind) == "a FIFO") ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        else fs::create_symlink(outside, file);
        saver->Save(key, Profile("fourth"), true);
        const auto kept = SaveNotices::Take();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].Key, key);
        // Looks at the kept entry itself; following the link would report the regular file it
        // points to.
        const auto status = fs::symlink_status(kept[0].Copy);
        EXPECT_TRUE(std::string(kind) == "a FIFO" ? fs::is_fifo(status) : fs::is_symlink(status));
        EXPECT_EQ(TeamOf(key), "fourth");
        // Frees the kept name, so the next round starts with the same names as this one.
        fs::remove(kept[0].Copy);
    }
    EXPECT_EQ(ReadRaw(outside), (std::vector<uint8_t>{'o'}));
}

TEST_F(SaveFolderTest, LeftoverTemporaryFilesGoAtTheNextStart) {
    SaveDay("day 1");
    const fs::path dir = root.SaveFolder();
    // The temporary files of a saved key, of a key never saved and of the manifest, and one with a
    // further extension after ".tmp". None of them belongs to an interrupted save, so a start
    // deletes them instead of completing anything.
    const std::vector<std::string> leftovers = {"PREFS_SEASON.binary.tmp", "PREFS_NEVER_SAVED.binary.tmp",
                                                std::string(SaveManifest::FILE_NAME) + ".tmp", "PREFS_OLD.binary.tmp.varbk"};
    for (const auto& name : leftovers) WriteRaw(dir / name, {1, 2, 3});
    WriteRaw(dir / "PREFS_DRAFT.binary.unreadable", {4});
    fs::create_directory(dir / "PREFS_PERSONA.binary.tmp");
    SaveManager::Init();
    for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(dir / name)) << name;
    EXPECT_TRUE(fs::exists(dir / "PREFS_DRAFT.binary.unreadable")) << "a kept copy stays";
    EXPECT_TRUE(fs::is_directory(dir / "PREFS_PERSONA.binary.tmp")) << "a folder is kept aside by the save that meets it";
    for (const auto& key : DAY_KEYS) EXPECT_EQ(TeamOf(key), "day 1 " + key);
}

TEST_F(SaveFolderTest, ASpareHoldingAnOlderVersionIsNeverTakenForTheSave) {
    SaveDay("day 1");
    SaveDay("day 2"); // each key's spare holds day 1
    // Confirms the trap before it is used: each spare is a readable, well formed save, only of the
    // wrong day.
    for (const auto& key : DAY_KEYS)
        ASSERT_EQ(ReadRaw(root.KeyFile(key).string() + SaveManager::TEMP_EXTENSION), Bytes("day 1 " + key)) << key;
    // One key file gone, one damaged: a load and the next start alike leave them as they are.
    fs::remove(root.KeyFile("PREFS_SEASON"));
    // "day 9" has the same length as the "day 2" the manifest lists, so only the checksum tells
    // them apart.
    WriteRaw(root.KeyFile("PREFS_PLAYER"), Bytes("day 9 PREFS_PLAYER"));
    // Round 0 loads in the running process and round 1 after a new start, since both could be
    // tempted to fall back on a spare.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        if (start == 1) SaveManager::Init();
        EXPECT_EQ(TeamOf("PREFS_SEASON"), "<none>");
        // A plain load refuses the file but does not move it, which is why its bytes are still at
        // the key in both rounds.
        EXPECT_EQ(TeamOf("PREFS_PLAYER"), "<none>");
        EXPECT_FALSE(fs::exists(root.KeyFile("PREFS_SEASON")));
        EXPECT_EQ(ReadRaw(root.KeyFile("PREFS_PLAYER")), Bytes("day 9 PREFS_PLAYER"));
        for (const auto& key : {"PREFS_PERSONA", "PREFS_MORNEL_PER", "PREFS_DRAFT"})
            EXPECT_EQ(TeamOf(key), std::string("day 2 ") + key);
    }
    for (const auto& key : DAY_KEYS) EXPECT_FALSE(fs::exists(root.KeyFile(key).string() + SaveManager::TEMP_EXTENSION)) << key;
    EXPECT_EQ(log.Count(LogChannel::Host, LogLevel::Warning), 0u) << "nothing was completed";
}

TEST_F(SaveFolderTest, AKeyTheRunCanMakeAgainIsRebuiltSavedAndReported) {
    const std::string key = "PREFS_DRAFT";
    const std::string how = "it was made again";
    auto rebuild = [] { return Profile("rebuilt"); };
    // whenMissing separates two kinds of key: if false, an absent key means nothing was stored and
    // gives null; if true, it is made again. A damaged key is rebuilt either way.
    auto load = [&](bool whenMissing, auto make) { return LoadOrRebuild<ProfilePtr>(*saver, key, true, how, whenMissing, make); };

    saver->Save(key, Profile("first"), true);
    EXPECT_EQ(load(false, rebuild)->TeamId, "first") << "a readable key is only read";
    WriteRaw(root.KeyFile(key), {'x'});
    EXPECT_EQ(load(false, rebuild)->TeamId, "rebuilt");
    const auto notices = SaveNotices::Take();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(ReadRaw(notices[0].Copy), (std::vector<uint8_t>{'x'}));
    EXPECT_NE(SaveNotices::Describe(notices[0]).find(how), std::string::npos) << SaveNotices::Describe(notices[0]);
    EXPECT_EQ(TeamOf(key), "rebuilt") << "saved in its place";

    saver->Delete(key, true);
    EXPECT_EQ(load(false, rebuild), nullptr) << "nothing stored: the default";
    // Loading an absent key as its default must not save anything.
    EXPECT_FALSE(fs::exists(root.KeyFile(key)));
    EXPECT_EQ(load(true, rebuild)->TeamId, "rebuilt") << "a key that must be there is made again";
    EXPECT_EQ(TeamOf(key), "rebuilt");
    saver->Delete(key, true);
    EXPECT_EQ(load(true, [] { return ProfilePtr(); }), nullptr) << "nothing to make it from";
    // The notices were last taken after the damaged load, so this also shows that rebuilding a
    // merely absent key reports nothing.
    EXPECT_TRUE(SaveNotices::Take().empty());
}

// The name comes back without its namespace. A file that cannot be read and a key with no file
// both give nullopt, so a caller cannot tell them apart from this result.
TEST_F(SaveFolderTest, TheClassAFileHoldsIsNamedWhateverTheProgramKnows) {
    saver->Save("PREFS_DRAFT", Profile("any"), true);
    EXPECT_EQ(SaveManager::StoredClassName("PREFS_DRAFT", DataSaver::SAVE_FOLDER), "PlayerProfile");
    WriteRaw(root.KeyFile("PREFS_WILL"), {'x', 'y'});
    EXPECT_EQ(SaveManager::StoredClassName("PREFS_WILL", DataSaver::SAVE_FOLDER), std::nullopt);
    EXPECT_EQ(SaveManager::StoredClassName("PREFS_NONE", DataSaver::SAVE_FOLDER), std::nullopt);
}

TEST(SaveManifestFormat, ReadsBackWhatItWritesAndRefusesWhatIsDamaged) {
    SaveManifest empty;
    // The second key holds a space, a percent sign and a line break, which would break the
    // manifest's lines if written as they are.
    const std::vector<std::pair<std::string, std::optional<SaveManifest::Entry>>> day1 = {
        {"PREFS_SEASON", SaveManifest::EntryOf(std::vector<uint8_t>{1, 2, 3})},
        {"odd key %\n", SaveManifest::EntryOf(std::vector<uint8_t>{4})},
    };
    // After leaves its own object as it was and returns the new state, so `first` can still be
    // checked once `second` exists. An entry of nullopt stands for a delete.
    const SaveManifest first = empty.After(day1);
    const std::vector<std::pair<std::string, std::optional<SaveManifest::Entry>>> day2 = {{"odd key %\n", std::nullopt}};
    const SaveManifest second = first.After(day2);
    for (const SaveManifest* m : {&first, &second}) EXPECT_EQ(SaveManifest::Parse(m->Format()), *m);
    ASSERT_NE(second.Find("PREFS_SEASON"), nullptr);
    // The second save did not touch this key: it stays listed but no longer belongs to the last
    // save, which is the part an interrupted start has to complete.
    EXPECT_FALSE(second.Find("PREFS_SEASON")->lastSave);
    EXPECT_EQ(second.DeletedByLastSave(), std::vector<std::string>{"odd key %\n"});

    const std::string text = first.Format();
    // The last cut drops a single byte, so even the final line break has to be there.
    for (size_t cut : {size_t{0}, size_t{5}, text.size() / 2, text.size() - 1})
        EXPECT_THROW(SaveManifest::Parse(std::string_view(text).substr(0, cut)), std::runtime_error) << cut;
    // Goes through every byte, the closing checksum line included, so no part of the text can
    // change unnoticed.
    for (size_t i = 0; i < text.size(); ++i) {
        std::string flipped = text;
        flipped[i] ^= 0x04;
        EXPECT_THROW(SaveManifest::Parse(flipped), std::runtime_error) << "byte " << i;
    }
}

// A manifest of the first version (byte-wise checksums) still reads; the keys it lists keep their
// checksum when a later save lists them again, and the new ones take the word checksum.
TEST(SaveManifestFormat, AFirstVersionManifestStillReadsAndItsKeysKeepTheirChecksums) {
    const std::vector<uint8_t> season = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 42};
    const auto hex = [](uint64_t v) {
        char out[17];
        std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(v));
        return std::string(out);
    };
    std::string old = "vexo-save-manifest 1\nw 11 " + hex(VexoEngine20::Fnv1a64(season)) + " PREFS_SEASON\n";
    // The closing checksum covers all the text before it, line break included, and is computed
    // before the line is appended.
    old += "end " + hex(VexoEngine20::Fnv1a64(std::span(reinterpret_cast<const uint8_t*>(old.data()), old.size()))) + "\n";
    const SaveManifest read = SaveManifest::Parse(old);
    ASSERT_NE(read.Find("PREFS_SEASON"), nullptr);
    EXPECT_EQ(read.Find("PREFS_SEASON")->sum, SaveManifest::Sum::Bytes);
    EXPECT_TRUE(SaveManifest::Matches(*read.Find("PREFS_SEASON"), season));
    std::vector<uint8_t> changed = season;
    changed[3] ^= 1;
    EXPECT_FALSE(SaveManifest::Matches(*read.Find("PREFS_SEASON"), changed));

    // EntryOf makes entries with the newer checksum, so the manifest that follows holds both kinds
    // side by side.
    const std::vector<std::pair<std::string, std::optional<SaveManifest::Entry>>> next = {
        {"PREFS_PLAYER", SaveManifest::EntryOf(changed)}};
    const SaveManifest later = read.After(next);
    const std::string text = later.Format();
    EXPECT_EQ(text.rfind("vexo-save-manifest 2\n", 0), 0u);
    // The first version's line began with w; now that a later save has passed the key by, it
    // begins with k. The b before the digits marks the byte-wise checksum, so a reader knows how
    // to check the file. The digits are unchanged, because After is not given the file's bytes.
    EXPECT_NE(text.find("k 11 b" + hex(VexoEngine20::Fnv1a64(season)) + " PREFS_SEASON"), std::string::npos) << text;
    const SaveManifest reread = SaveManifest::Parse(text);
    EXPECT_EQ(reread, later);
    EXPECT_TRUE(SaveManifest::Matches(*reread.Find("PREFS_SEASON"), season));
    EXPECT_TRUE(SaveManifest::Matches(*reread.Find("PREFS_PLAYER"), changed));
    EXPECT_FALSE(SaveManifest::Matches(*reread.Find("PREFS_PLAYER"), season));
}

// The word checksum sees every byte, whatever its place in a word or the tail, and the length.
TEST(SaveManifestFormat, TheWordChecksumSeesEveryByteAndTheLength) {
    // The sizes lie around the 8-byte word: none, less than one, exactly one, one byte over, whole
    // words only, and 77, which is nine words and a tail of 5.
    for (size_t size : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{9}, size_t{64}, size_t{77}}) {
        std::vector<uint8_t> bytes(size);
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 31 + 7);
        const uint64_t sum = VexoEngine20::Fnv1a64Words(bytes);
        for (size_t i = 0; i < size; ++i)
            for (uint8_t bit : {uint8_t{0x01}, uint8_t{0x80}}) {
                auto flipped = bytes;
                flipped[i] ^= bit;
                EXPECT_NE(VexoEngine20::Fnv1a64Words(flipped), sum) << size << " bytes, byte " << i;
            }
        // Zero is the hard case: if a short tail were just padded with zeros, 7 bytes and the same
        // 7 with a zero added would give one sum. For size 0 this is the only check that runs.
        auto longer = bytes;
        longer.push_back(0);
        EXPECT_NE(VexoEngine20::Fnv1a64Words(longer), sum) << size;
    }
}

} // namespace

// A folder where the lock cannot be made is one sentence naming the folder the player chose and
// the system's reason, never the library's text or the lock file's inner path.
TEST_F(SaveFolderTest, AFolderThatCannotBeWrittenIsOneSentenceNamingItAndWhy) {
    // A regular file used as a parent folder makes the system answer "not a directory", whatever
    // rights the test runs with.
    const fs::path blocker = root.HostFolder() / "a-file";
    WriteRaw(blocker, {'x'});
    const fs::path shown = root.HostFolder() / "chosen";
    // `root` is the inner folder where the lock would go and `shown` the one the message must
    // name. They differ on purpose here, so an inner path that slipped into the text would fail
    // the exact comparison.
    const struct {
        const char* name;
        fs::path root;
        std::errc code;
    } cases[] = {
        {"a file where the folder should be", blocker / "pelk", std::errc::not_a_directory},
        {"a name too long for the system", root.HostFolder() / std::string(300, 'n') / "pelk", std::errc::filename_too_long},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            SaveFolderLock::Acquire(c.root, shown);
            ADD_FAILURE() << "the lock was taken";
        } catch (const SaveFolderUnwritable& e) {
            EXPECT_EQ(e.code(), c.code);
            EXPECT_EQ(e.Folder, shown);
            EXPECT_EQ(std::string(e.what()),
                      "The save folder " + shown.string() + " cannot be written: " + std::make_error_code(c.code).message());
        }
        // A failed attempt must not leave the folder marked as held, or a later one would be taken
        // for a lock this process already has.
        EXPECT_FALSE(SaveFolderLock::Holds(c.root));
    }
}
