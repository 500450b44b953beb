/*
 * Exercises the save store against real files in a temporary host folder: values go in through the
 * DataSaver, and the tests then look at the folder itself, at bytes, names, inodes and link
 * counts, as well as at what loads back. Shared state sits in static SaveManager settings
 * (injected faults, size limits, the current root), so the fixture resets it around each of its
 * tests. Failures are provoked by injected faults, planted files, links, FIFOs and folders, or
 * limits, and the usual expectation is that the previous save survives. Log lines and save notices
 * are counted too, because silence or a single report is part of the behaviour. Two cases run in a
 * child process, since they could hang it or leave it with a limit that cannot be lifted.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include "common/LogCapture.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveFolderLock.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/persistence/SaveManifest.h"
#include "engine/core/persistence/SaveNotices.h"
#include "engine/core/persistence/SaveWorker.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/profiles/GameSaveMetadata.h"
#include "engine/core/profiles/GlobalPlayerProfile.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "platform/serialization/SerializationError.h"
#include "platform/serialization/TypeDesc.h"
#include "platform/system/ChildProcess.h"
#include "platform/system/FileSizeSignal.h"
#include "platform/system/Log.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
namespace fs = std::filesystem;
using Platform::LogChannel;
using Platform::LogLevel;
using ProfilePtr = std::shared_ptr<PlayerProfile>;

namespace {

ProfilePtr Profile(const std::string& teamId) {
    auto p = std::make_shared<PlayerProfile>();
    p->TeamId = teamId;
    return p;
}

// The names in a folder, but the store's own bookkeeping (the manifest and its temporary file,
// the lock).
std::vector<std::string> FileNames(const fs::path& dir) {
    std::vector<std::string> names;
    // Iterating a missing folder would throw, so it reads as an empty list. A test that must tell
    // a missing folder from an empty one has to call fs::exists itself.
    if (!fs::exists(dir)) return names;
    const std::string manifestTemp = std::string(SaveManifest::FILE_NAME) + SaveManager::TEMP_EXTENSION;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        // A key's own temporary file, kept-aside copies and sub-folders all stay in the list, so a
        // leftover of any of these shows up in an exact comparison.
        if (name != SaveManifest::FILE_NAME && name != manifestTemp && name != SaveFolderLock::FILE_NAME) names.push_back(name);
    }
    // Directory iteration has no defined order; sorting lets tests compare with a literal list,
    // which must itself be written in byte order.
    std::sort(names.begin(), names.end());
    return names;
}

// Creates the parent folders first, so a test can plant a file before any save has made the save
// folder. Opening follows a symbolic link, so the name must be free or a regular file when the
// bytes are meant to land at that name.
void WriteRaw(const fs::path& file, const std::vector<uint8_t>& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives an empty vector, the same as a zero-length one, so existence
// needs a check of its own.
std::vector<uint8_t> ReadRaw(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Members are built in declaration order and destroyed in reverse, so the temporary root exists
// before the saver and outlives both the saver and the log capture. SetUp and TearDown both run
// while all three are alive.
class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::ResetAllForTests();
        saver.Init();
    }
    // Faults and size limits are static and would carry over into the next test, also when an
    // ASSERT ends a test early. Only the PREFS_PLAYER limit is lifted here: a test that limits
    // another key has to clear it itself.
    void TearDown() override {
        SaveManager::ClearWriteFaultsForTests();
        SaveManager::SetMaxFileBytes("PREFS_PLAYER", std::nullopt);
        Platform::ResetAllForTests();
    }

    std::string TeamOf(const std::string& key) {
        auto p = saver.Load<ProfilePtr>(key, true);
        return p ? p->TeamId : "<none>";
    }

    ScopedSaveRoot root{"vexo-savestore"};
    DataSaver saver;
    VexoTest::LogCapture log;
};

// Uses lstat, so a symbolic link reports its own inode and not its target's. A path that cannot be
// examined gives 0.
ino_t Inode(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST_F(SaveStoreTest, LaterSavesWriteIntoOneSpareFileAndAReleasedFolderHoldsNoTemporaryFiles) {
    EXPECT_FALSE(fs::exists(root.SaveFolder()));
    saver.Save("PREFS_PLAYER", Profile("first"), true);
    EXPECT_EQ(FileNames(root.SaveFolder()), std::vector<std::string>{"PREFS_PLAYER.binary"});
    // This second save is what brings the spare into being: the first had no earlier file to
    // replace and left just the key file.
    saver.Save("PREFS_PLAYER", Profile("second"), true);
    EXPECT_EQ(TeamOf("PREFS_PLAYER"), "second");
    EXPECT_EQ(root.SaveFolder(), fs::path(SaveManager::GetSaveRoot()) / "Save");

    // The file a save replaces is the spare the next one writes into: the key and the manifest
    // go on with the same two inodes each, however the length changes.
    const fs::path file = root.KeyFile("PREFS_PLAYER");
    const fs::path temp = file.string() + SaveManager::TEMP_EXTENSION;
    const fs::path manifest = root.SaveFolder() / SaveManifest::FILE_NAME;
    const fs::path manifestTemp = manifest.string() + SaveManager::TEMP_EXTENSION;
    // Kept as a set because each save swaps the two names of a pair. With the key file at inode A
    // and its spare at B, the next save leaves the file at B and the spare at A, and the set is
    // unchanged.
    const std::set<ino_t> inodes = {Inode(file), Inode(temp), Inode(manifest), Inode(manifestTemp)};
    ASSERT_EQ(inodes.size(), 4u);
    // The lengths go up and then sharply down: writing "5" into a spare that held a longer save
    // loads correctly only if no old tail is left behind.
    for (const std::string team : {"third", "a fourth, with a much longer name than the others", "5"}) {
        SCOPED_TRACE(team);
        // Has to be read before the save, since afterwards the temporary name belongs to the file
        // just replaced.
        const ino_t spare = Inode(temp);
        saver.Save("PREFS_PLAYER", Profile(team), true);
        EXPECT_EQ(Inode(file), spare);
        EXPECT_EQ((std::set<ino_t>{Inode(file), Inode(temp), Inode(manifest), Inode(manifestTemp)}), inodes);
        EXPECT_EQ(TeamOf("PREFS_PLAYER"), team);
    }
    EXPECT_EQ(FileNames(root.SaveFolder()), (std::vector<std::string>{"PREFS_PLAYER.binary", "PREFS_PLAYER.binary.tmp"}));

    // Released, the folder holds no temporary file; a later save takes the lock again.
    const fs::path saveRoot = root.HostFolder() / "pelk";
    SaveManager::Close();
    EXPECT_EQ(FileNames(root.SaveFolder()), std::vector<std::string>{"PREFS_PLAYER.binary"});
    // Checked apart from the listing above, because FileNames hides the manifest's temporary file.
    EXPECT_FALSE(fs::exists(manifestTemp));
    EXPECT_FALSE(SaveFolderLock::Holds(saveRoot));
    EXPECT_EQ(TeamOf("PREFS_PLAYER"), "5");
    saver.Save("PREFS_PLAYER", Profile("after"), true);
    saver.Save("PREFS_DRAFT", Profile("draft"), true);
    // Saved twice so that this key, too, has a spare for the release to remove.
    saver.Save("PREFS_DRAFT", Profile("draft 2"), true);
    EXPECT_TRUE(SaveFolderLock::Holds(saveRoot));
    SaveManager::ReleaseLock(saveRoot.string());
    EXPECT_EQ(FileNames(root.SaveFolder()), (std::vector<std::string>{"PREFS_DRAFT.binary", "PREFS_PLAYER.binary"}));
    EXPECT_FALSE(fs::exists(manifestTemp));
    EXPECT_EQ(TeamOf("PREFS_DRAFT"), "draft 2");
    EXPECT_EQ(log.HostLines(), 0u);
}

// Covers both empty forms, a null pointer and an empty optional: each removes the file, and
// loading an absent key gives the empty form back without a host log line.
TEST_F(SaveStoreTest, EmptyValuesDeleteTheKeyAndMissingKeysLoadAsNothingSilently) {
    saver.Save("PREFS_PLAYER", Profile("x"), true);
    saver.Save("PREFS_PLAYER", ProfilePtr{}, true);
    EXPECT_FALSE(fs::exists(root.KeyFile("PREFS_PLAYER")));
    EXPECT_EQ(saver.Load<ProfilePtr>("PREFS_PLAYER", true), nullptr);

    saver.Save("FLAG", std::optional<bool>(true), false);
    EXPECT_EQ(saver.Load<std::optional<bool>>("FLAG", false), std::optional<bool>(true));
    saver.Save("FLAG", std::optional<bool>(), false);
    EXPECT_FALSE(fs::exists(root.KeyFile("FLAG")));
    EXPECT_EQ(saver.Load<std::optional<int32_t>>("NEVER_SAVED", false), std::nullopt);

    // An empty list is a value, not an absence.
    saver.Save("LIST", std::vector<std::shared_ptr<GameSaveMetadata>>{}, false);
    EXPECT_TRUE(fs::exists(root.KeyFile("LIST")));
    EXPECT_EQ(log.HostLines(), 0u);
}

// The flag and the current game id take no part in the file name. A value saved with true loads
// with false, and saving with false replaces it.
TEST_F(SaveStoreTest, TheGameIdFlagNeverChangesTheFile) {
    saver.SetCurrentGameId("slot-a");
    saver.Save("PREFS_SEASON_HISTORY", Profile("flagged"), true);
    EXPECT_EQ(saver.Load<ProfilePtr>("PREFS_SEASON_HISTORY", false)->TeamId, "flagged");
    saver.Save("PREFS_SEASON_HISTORY", Profile("clear"), false);
    // The second name is the spare left by the overwrite, not a separate file for the other flag
    // value.
    EXPECT_EQ(FileNames(root.SaveFolder()),
              (std::vector<std::string>{"PREFS_SEASON_HISTORY.binary", "PREFS_SEASON_HISTORY.binary.tmp"}));
    EXPECT_EQ(saver.GetCurrentGameId(), "slot-a");
}

// Plain loads report a bad file but leave it where it is, unlike LoadOrKeepAside, so a second load
// of the same file fails and logs again.
TEST_F(SaveStoreTest, UnreadableFilesLoadAsNothingWithOneHostLogEntry) {
    saver.Save("GOOD", std::make_shared<GameSaveMetadata>("slot"), false);
    const std::vector<uint8_t> good = ReadRaw(root.KeyFile("GOOD"));
    ASSERT_GT(good.size(), 16u);
    // The same stream naming a class nobody registered.
    std::vector<uint8_t> unknownClass = good;
    // Changing just the last letter keeps the name at 16 characters, so the stream's layout stays
    // intact and the class lookup is what fails.
    const std::string name = "GameSaveMetadata";
    auto at = std::search(unknownClass.begin(), unknownClass.end(), name.begin(), name.end());
    ASSERT_NE(at, unknownClass.end());
    *(at + static_cast<std::ptrdiff_t>(name.size()) - 1) = 'Q';

    const std::vector<std::pair<std::string, std::vector<uint8_t>>> cases = {
        {"garbage", {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e', 0xff, 0x00, 0x13}},
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
        {"zero-length", {}},
        {"unknown class", unknownClass},
    };
    for (const auto& [label, bytes] : cases) {
        SCOPED_TRACE(label);
        // Starts each case from zero, so the counts below belong to this case alone.
        log.Clear();
        WriteRaw(root.KeyFile("BAD"), bytes);
        // A non-null slot with a known id shows that a failed TryLoad does not clear or half-fill
        // the caller's object.
        auto slot = std::make_shared<GameSaveMetadata>("untouched");
        EXPECT_FALSE(saver.TryLoad("BAD", slot, false));
        EXPECT_EQ(slot->GameId, "untouched");
        EXPECT_EQ(saver.Load<std::shared_ptr<GameSaveMetadata>>("BAD", false), nullptr);
        EXPECT_EQ(log.Count(LogChannel::Host, LogLevel::Error), 2u); // one per load above
        EXPECT_EQ(log.HostLines(), 2u);
    }
}

// The file is sound and its class is known, but it is not the requested one. That is thrown to the
// caller as a type error, not treated as a damaged file, so nothing is logged and no null is
// returned.
TEST_F(SaveStoreTest, LoadingAnUnrelatedClassIsAnInvalidCast) {
    saver.Save("PREFS_PLAYER", std::make_shared<GlobalPlayerProfile>(), true);
    EXPECT_THROW(saver.Load<ProfilePtr>("PREFS_PLAYER", true), Platform::InvalidCastError);
    EXPECT_EQ(log.HostLines(), 0u);
}

TEST_F(SaveStoreTest, AFailedWriteKeepsThePreviousFile) {
    saver.Save("PREFS_PLAYER", Profile("good"), true);
    const auto before = ReadRaw(root.KeyFile("PREFS_PLAYER"));
    // The cuts run from nothing written to one byte short of the old file's length. The
    // replacement's team name is longer than "good", so each cut also falls inside the new data.
    for (size_t cut : {size_t{0}, size_t{1}, before.size() / 2, before.size() - 1}) {
        SCOPED_TRACE(cut);
        // The second argument is how many writes fail. One is enough here because a synchronous
        // Save does not retry; it throws to its caller.
        SaveManager::InjectWriteFaultsForTests(cut, 1);
        EXPECT_THROW(saver.Save("PREFS_PLAYER", Profile("half-written replacement"), true), std::system_error);
        EXPECT_EQ(ReadRaw(root.KeyFile("PREFS_PLAYER")), before);
        // The temporary file must be gone as well, or a half-written one would wait at the name
        // the next save uses.
        EXPECT_EQ(FileNames(root.SaveFolder()), std::vector<std::string>{"PREFS_PLAYER.binary"});
    }
    // A first save that fails leaves no file at all rather than a broken one.
    SaveManager::InjectWriteFaultsForTests(3, 1);
    EXPECT_THROW(saver.Save("PREFS_DRAFT", Profile("never"), true), std::system_error);
    EXPECT_FALSE(fs::exists(root.KeyFile("PREFS_DRAFT")));
    EXPECT_EQ(TeamOf("PREFS_PLAYER"), "good");
    EXPECT_EQ(log.HostLines(), 0u);
}

// An asynchronous save gets two attempts. The first failure goes to the dev log; a second one
// reaches the caller through the future and is not logged again.
TEST_F(SaveStoreTest, SaveAsyncRetriesOnceAfterALoggedFailure) {
    // One fault is used up by the first attempt, so the retry succeeds and get() returns normally.
    SaveManager::InjectWriteFaultsForTests(2, 1);
    saver.SaveAsync("PREFS_PLAYER", Profile("retried"), true).get();
    EXPECT_EQ(TeamOf("PREFS_PLAYER"), "retried");
    EXPECT_EQ(log.Count(LogChannel::Dev, LogLevel::Error), 1u);

    log.Clear();
    // Two faults cover both attempts. The dev log still gets one error, and the earlier "retried"
    // save stays in place.
    SaveManager::InjectWriteFaultsForTests(2, 2);
    auto failed = saver.SaveAsync("PREFS_PLAYER", Profile("lost"), true);
    EXPECT_THROW(failed.get(), std::system_error);
    EXPECT_EQ(log.Count(LogChannel::Dev, LogLevel::Error), 1u);
    EXPECT_EQ(TeamOf("PREFS_PLAYER"), "retried");
}

// The value has to be captured before SaveAsync returns. If the worker read the shared profile
// later, the change made below could end up in the file.
TEST_F(SaveStoreTest, SaveAsyncWritesTheValueAsItWasWhenCalled) {
    auto profile = Profile("at call");
    auto done = saver.SaveAsync("PREFS_PLAYER", profile, true);
    profile->TeamId = "changed afterwards";
    done.get();
    EXPECT_EQ(TeamOf("PREFS_PLAYER"), "at call");

    saver.SaveAsync("PREFS_PLAYER", ProfilePtr{}, true).get();
    EXPECT_FALSE(fs::exists(root.KeyFile("PREFS_PLAYER")));
}

// Four threads each make 25 synchronous and 25 asynchronous saves, 200 writes to one key. Writers
// sharing the temporary file unguarded could mix their bytes or rename it away from under each
// other, which would show as a thrown error or a key that does not load.
TEST_F(SaveStoreTest, ConcurrentWritersOfOneKeyNeverShareTheTemporaryFile) {
    std::vector<std::thread> threads;
    std::vector<std::shared_future<void>> pending;
    std::mutex pendingMutex;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) {
                saver.Save("SHARED", Profile("sync-" + std::to_string(t)), false);
                auto f = saver.SaveAsync("SHARED", Profile("async-" + std::to_string(t)), false);
                // Guards the vector of futures, not the saves, which are made outside the lock so
                // that they really overlap.
                std::lock_guard lock(pendingMutex);
                pending.push_back(f);
            }
        });
    // Joining first means nothing appends to the vector any more, so the next loop can read it
    // without the mutex.
    for (auto& th : threads) th.join();
    for (auto& f : pending) EXPECT_NO_THROW(f.get());
    EXPECT_EQ(FileNames(root.SaveFolder()), (std::vector<std::string>{"SHARED.binary", "SHARED.binary.tmp"}));
    // Which writer comes last depends on scheduling, so the check is only that some complete value
    // is there.
    EXPECT_NE(TeamOf("SHARED"), "<none>");
    EXPECT_EQ(log.HostLines(), 0u);
}

// A key becomes part of a file name, so separators of both kinds, dot names, an embedded NUL and
// the empty string are turned down by each entry point.
TEST_F(SaveStoreTest, KeysThatCouldLeaveTheSaveFolderAreRefused) {
    // The NUL key is built with an explicit length of 3; from the bare literal the string would
    // stop at "A" and be an ordinary key.
    const std::vector<std::string> hostile = {"",      "..",         "../PREFS_PLAYER", "sub/key",
                                              "a\\b",  ".",          "x..y",            std::string("A\0B", 3),
                                              "/etc/passwd"};
    for (const auto& key : hostile) {
        SCOPED_TRACE(key);
        EXPECT_THROW(saver.Save(key, Profile("x"), true), std::invalid_argument);
        // The refusal is thrown by the call itself, not stored in the future: nothing here calls
        // get().
        EXPECT_THROW(saver.SaveAsync(key, Profile("x"), true), std::invalid_argument);
        EXPECT_THROW(saver.Load<ProfilePtr>(key, true), std::invalid_argument);
        EXPECT_THROW(saver.Delete(key, true), std::invalid_argument);
    }
    // Keys are checked before anything touches the disk, so refused calls do not even create the
    // save folder.
    EXPECT_FALSE(fs::exists(root.SaveFolder()));
    EXPECT_EQ(FileNames(root.HostFolder() / "pelk"), std::vector<std::string>{});
    // Game-day ids are lower-case letters, digits and hyphens appended to the prefix.
    EXPECT_NO_THROW(saver.Save("PREFS_GAMEDAY3f2a-9c1e-day-12", Profile("ok"), true));
}

// The sweep goes by the game-day prefix, while DeleteAll takes the other saves too. Neither
// removes a sub-folder, and both accept a save folder that is gone.
TEST_F(SaveStoreTest, DeleteAllAndTheGameDaySweepRemoveOnlyTheirFiles) {
    for (const char* key : {"PREFS_PLAYER", "PREFS_GAMEDAYa1", "PREFS_GAMEDAYb2", "PREFS_DRAFT"})
        saver.Save(key, Profile(key), true);
    fs::create_directories(root.SaveFolder() / "nested");
    saver.DeleteAllGameDays();
    EXPECT_EQ(FileNames(root.SaveFolder()), (std::vector<std::string>{"PREFS_DRAFT.binary", "PREFS_PLAYER.binary", "nested"}));
    saver.DeleteAll();
    EXPECT_EQ(FileNames(root.SaveFolder()), std::vector<std::string>{"nested"});

    fs::remove_all(root.SaveFolder());
    EXPECT_NO_THROW(saver.DeleteAll());
    EXPECT_NO_THROW(saver.DeleteAllGameDays());
    EXPECT_NO_THROW(saver.Delete("PREFS_PLAYER", true));
}

TEST_F(SaveStoreTest, CopySaveFolderCopiesSubFoldersAndLogsAMissingSource) {
    saver.CopySaveFolder();
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    // The path in the message ends in a slash, because GetSavePath returns folder paths that way.
    EXPECT_EQ(lines[0].message, "Dir for copy doesn't exist: " + SaveManager::GetSavePath("Save"));

    saver.Save("PREFS_PLAYER", Profile("a"), true);
    saver.Save("PREFS_PLAYER", Profile("b"), true); // the key and the manifest have spares now
    WriteRaw(root.SaveFolder() / "nested" / "inner.bin", {1, 2, 3});
    saver.CopySaveFolder();
    const fs::path backup = root.HostFolder() / "pelk" / "Save_bck";
    EXPECT_EQ(FileNames(backup), (std::vector<std::string>{"PREFS_PLAYER.binary", "nested"}));
    // FileNames leaves this name out of its listing, so it needs a direct check.
    EXPECT_FALSE(fs::exists(backup / (std::string(SaveManifest::FILE_NAME) + SaveManager::TEMP_EXTENSION)));
    EXPECT_EQ(ReadRaw(backup / "nested" / "inner.bin"), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(SaveStoreTest, RestoreSaveFolder) {
    const std::string savePath = SaveManager::GetSavePath("Save");
    const std::string backupPath = SaveManager::GetSavePath("Save_bck");
    const fs::path backup = root.HostFolder() / "pelk" / "Save_bck";

    // Without a backup: an error line and "Save" untouched.
    saver.Save("PREFS_PLAYER", Profile("current"), true);
    // Two lines are expected: the warning announces the restore before the folders are checked,
    // then the error says why it stopped.
    saver.RestoreSaveFolder();
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[0].message, "Restoring backup " + backupPath + " to " + savePath);
    EXPECT_EQ(lines[1].level, LogLevel::Error);
    EXPECT_EQ(lines[1].message,
              "Either backup source " + backupPath + " or destination " + savePath + " folder does not exist");
    EXPECT_EQ(TeamOf("PREFS_PLAYER"), "current");

    // A restore that fails half-way leaves both folders as they were.
    saver.CopySaveFolder();
    // From here "Save" and the backup differ in content and in file names, so the checks below can
    // tell an untouched folder from a partly restored one.
    saver.Save("PREFS_PLAYER", Profile("after backup"), true);
    saver.Save("PREFS_DRAFT", Profile("only in save"), true);
    // The fault applies to one restore: the second call further down succeeds without anything
    // being cleared.
    SaveManager::InjectRestoreFaultForTests();
    EXPECT_THROW(saver.RestoreSaveFolder(), std::exception);
    EXPECT_EQ(TeamOf("PREFS_PLAYER"), "after backup");
    EXPECT_EQ(TeamOf("PREFS_DRAFT"), "only in save");
    EXPECT_EQ(FileNames(backup), std::vector<std::string>{"PREFS_PLAYER.binary"});

    // With a backup: "Save" holds exactly the backup's files and the backup is gone.
    saver.RestoreSaveFolder();
    EXPECT_EQ(FileNames(root.SaveFolder()), std::vector<std::string>{"PREFS_PLAYER.binary"});
    EXPECT_EQ(TeamOf("PREFS_PLAYER"), "current");
    EXPECT_FALSE(fs::exists(backup));
    // An exact listing, so a working folder left over from the failed or the successful restore
    // would show here.
    EXPECT_EQ(FileNames(root.HostFolder() / "pelk"), std::vector<std::string>{"Save"});
}

// Builds the expected name of the nth copy. The first has no number: for PREFS_PLAYER it is
// PREFS_PLAYER.binary.unreadable, and n = 2 gives PREFS_PLAYER.binary.unreadable-2.
fs::path KeptAside(const fs::path& keyFile, int n = 1) {
    return keyFile.string() + SaveManager::KEPT_ASIDE_EXTENSION + (n == 1 ? "" : "-" + std::to_string(n));
}

// Looks at the name itself without following links, so a dangling symbolic link counts as present.
// The error code keeps a failed lookup from throwing.
bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// LoadOrKeepAside renames what it cannot read, leaves the caller's slot alone and queues one
// notice. Another class counts as unreadable here, whereas Load throws for it.
TEST_F(SaveStoreTest, UnreadableFilesAreKeptAsideAndReportedOnce) {
    const std::string key = "PREFS_PLAYER";
    const fs::path file = root.KeyFile(key);
    saver.Save(key, Profile("good"), true);
    const std::vector<uint8_t> good = ReadRaw(file);
    // Taken from a real save under another key, so the planted bytes are a valid stream that
    // merely holds the wrong class.
    saver.Save("OTHER_CLASS", std::make_shared<GlobalPlayerProfile>(), true);
    const std::vector<uint8_t> otherClass = ReadRaw(root.KeyFile("OTHER_CLASS"));
    const fs::path outside = root.HostFolder() / "outside.binary";
    WriteRaw(outside, good);

    struct Case {
        const char* name;
        std::function<void()> plant; // puts the unreadable thing at the key's name
        bool regular;                // a file whose bytes the copy keeps
    };
    const std::vector<Case> cases = {
        {"garbage", [&] { WriteRaw(file, {'n', 'o', 'p', 'e', 0xff}); }, true},
        {"truncated", [&] { WriteRaw(file, std::vector<uint8_t>(good.begin(), good.begin() + 40)); }, true},
        {"zero-length", [&] { WriteRaw(file, {}); }, true},
        {"another class", [&] { WriteRaw(file, otherClass); }, true},
        {"over the key's size limit",
         [&] {
             // The bytes are a good save; the limit set one byte below their length is the only
             // reason the load refuses them.
             WriteRaw(file, good);
             SaveManager::SetMaxFileBytes(key, good.size() - 1);
         },
         true},
        {"a folder", [&] { fs::create_directory(file); }, false},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, false},
        {"a symbolic link", [&] { fs::create_symlink(outside, file); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.plant();
        // Must happen before the load moves the file. Reading is limited to regular files, since
        // opening a FIFO would wait for a writer.
        const std::vector<uint8_t> planted = c.regular ? ReadRaw(file) : std::vector<uint8_t>{};
        auto slot = Profile("untouched");
        EXPECT_EQ(saver.LoadOrKeepAside(key, &slot, Platform::DescOf<ProfilePtr>(), true), LoadOutcome::KeptAside);
        EXPECT_EQ(slot->TeamId, "untouched");
        // The limit has to go before the fresh save below: "fresh" is longer than "good", so its
        // file would not fit under a limit one byte short of the good one.
        SaveManager::SetMaxFileBytes(key, std::nullopt);

        EXPECT_FALSE(Exists(file));
        ASSERT_TRUE(Exists(KeptAside(file)));
        if (c.regular) {
            EXPECT_EQ(ReadRaw(KeptAside(file)), planted);
        }
        // Take also empties the queue, which is why the second load can be checked by finding
        // nothing there.
        const auto notices = SaveNotices::Take();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].Key, key);
        EXPECT_EQ(notices[0].Copy, KeptAside(file));
        const std::string line = SaveNotices::Describe(notices[0]);
        EXPECT_NE(line.find(key), std::string::npos) << line;
        EXPECT_NE(line.find(KeptAside(file).string()), std::string::npos) << line;

        // Reported once: the key now reads as missing and the next save writes a fresh file.
        EXPECT_EQ(saver.LoadOrKeepAside(key, &slot, Platform::DescOf<ProfilePtr>(), true), LoadOutcome::Missing);
        EXPECT_TRUE(SaveNotices::Take().empty());
        saver.Save(key, Profile("fresh"), true);
        EXPECT_EQ(TeamOf(key), "fresh");
        // Both names must be free for the next case: creating a FIFO or link fails on a taken
        // name, and a remaining copy would push the next one to "-2". Removing a link leaves its
        // target alone.
        fs::remove(file);
        fs::remove(KeptAside(file));
    }
    EXPECT_EQ(ReadRaw(outside), good) << "the link's target is never touched";
}

TEST_F(SaveStoreTest, KeptAsideCopiesStayUntilThePlayerDeletesThem) {
    const std::string key = "PREFS_GAMEDAYa1"; // a key the game-day sweep removes
    const fs::path file = root.KeyFile(key);
    // Fills the file with three equal bytes, so each copy can later be traced to the round that
    // made it.
    auto corrupt = [&](uint8_t mark) {
        WriteRaw(file, {mark, mark, mark});
        auto slot = Profile("x");
        EXPECT_EQ(saver.LoadOrKeepAside(key, &slot, Platform::DescOf<ProfilePtr>(), true), LoadOutcome::KeptAside);
    };
    corrupt(1);
    corrupt(2); // a second damaged file never replaces the first copy
    EXPECT_EQ(ReadRaw(KeptAside(file)), (std::vector<uint8_t>{1, 1, 1}));
    EXPECT_EQ(ReadRaw(KeptAside(file, 2)), (std::vector<uint8_t>{2, 2, 2}));
    EXPECT_EQ(SaveNotices::Take().size(), 2u);

    // The third name is tested before such a file exists; the check goes by the name alone.
    const std::vector<std::string> copies = {key + ".binary.unreadable", key + ".binary.unreadable-2",
                                             key + ".binary.unreadable-3"};
    for (const auto& name : copies) EXPECT_TRUE(SaveManager::IsKeptAsideName(name)) << name;
    // The mark must end the name, a number after the hyphen must be digits only, and something
    // must stand before ".binary". Ordinary saves and their temporary files do not qualify.
    for (const std::string name : {"PREFS_PLAYER.binary", "PREFS_PLAYER.binary.tmp", "X.binary.unreadable.binary",
                                   "X.binary.unreadable.binary.tmp", "X.binary.unreadable-2a", ".binary.unreadable"})
        EXPECT_FALSE(SaveManager::IsKeptAsideName(name)) << name;

    saver.Save("PREFS_PLAYER", Profile("p"), true);
    saver.CopySaveFolder(); // the backup holds the first two copies
    // Made after the backup, so this copy exists only in "Save" and would be lost if a restore
    // simply swapped the folders.
    corrupt(3);
    saver.Save(key, Profile("day"), true);
    // The copies begin with the same game-day prefix as the save being swept, so the prefix alone
    // must not decide what goes.
    saver.DeleteAllGameDays();
    EXPECT_EQ(FileNames(root.SaveFolder()), (std::vector<std::string>{copies[0], copies[1], copies[2], "PREFS_PLAYER.binary"}));
    saver.DeleteAll();
    EXPECT_EQ(FileNames(root.SaveFolder()), copies);
    // Restoring the backup keeps the copy made since.
    saver.RestoreSaveFolder();
    EXPECT_EQ(FileNames(root.SaveFolder()), (std::vector<std::string>{copies[0], copies[1], copies[2], "PREFS_PLAYER.binary"}));
    EXPECT_EQ(ReadRaw(KeptAside(file, 3)), (std::vector<uint8_t>{3, 3, 3}));
}

TEST_F(SaveStoreTest, NonFilesAtAKeyAreRefusedAtOnceAndLeftInPlace) {
    const fs::path fifo = root.KeyFile("PREFS_SEASON");
    const fs::path folder = root.KeyFile("PREFS_PLAYER");
    const fs::path link = root.KeyFile("PREFS_DRAFT");
    // Makes the save folder and, in the same call, a folder sitting at the profile's file name.
    fs::create_directories(folder);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    WriteRaw(root.HostFolder() / "elsewhere.binary", {1});
    fs::create_symlink(root.HostFolder() / "elsewhere.binary", link);
    // A child process starts with only the thread that created it. Waiting until the worker is
    // idle keeps the child from inheriting a lock held by a worker thread it does not have.
    SaveWorker::WaitIdle();
    // In a child with an alarm: opening the FIFO would block for ever.
    const int code = TestSupport::RunInChild([&] {
        ::alarm(20);
        // The exit code carries the result: 2 if something loaded, 0 if all three gave nothing,
        // and minus the signal number if the alarm ended the child.
        for (const char* key : {"PREFS_SEASON", "PREFS_PLAYER", "PREFS_DRAFT"})
            if (saver.Load<ProfilePtr>(key, true)) return 2;
        return 0;
    });
    EXPECT_EQ(code, 0) << (code == -SIGALRM ? "blocked on the FIFO" : "");
    // The season and the profile keep what cannot be read where it is.
    for (const char* key : {"PREFS_SEASON", "PREFS_PLAYER", "PREFS_DRAFT"}) {
        EXPECT_EQ(saver.Load<ProfilePtr>(key, true), nullptr) << key;
        EXPECT_TRUE(Exists(root.KeyFile(key))) << key;
    }
    // One error for each load in the loop above. What the child logged stayed in its own memory
    // and is not counted.
    EXPECT_EQ(log.Count(LogChannel::Host, LogLevel::Error), 3u);
    EXPECT_TRUE(fs::is_fifo(fifo));

    // A write replaces a FIFO or a link without opening it; a folder stops it with a clear error.
    saver.Save("PREFS_SEASON", Profile("over the fifo"), true);
    EXPECT_EQ(TeamOf("PREFS_SEASON"), "over the fifo");
    saver.Save("PREFS_DRAFT", Profile("over the link"), true);
    EXPECT_EQ(TeamOf("PREFS_DRAFT"), "over the link");
    EXPECT_EQ(ReadRaw(root.HostFolder() / "elsewhere.binary"), std::vector<uint8_t>{1});
    try {
        saver.Save("PREFS_PLAYER", Profile("x"), true);
        ADD_FAILURE() << "saved over a folder";
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find(folder.string()), std::string::npos) << e.what();
    }
    EXPECT_TRUE(fs::is_directory(folder));
    // The failed save must also clean up the temporary file it may have prepared.
    EXPECT_FALSE(Exists(folder.string() + SaveManager::TEMP_EXTENSION));
}

TEST_F(SaveStoreTest, WritesNeverFollowWhatLiesAtTheTemporaryName) {
    const fs::path file = root.KeyFile("PREFS_PLAYER");
    const fs::path temp = file.string() + SaveManager::TEMP_EXTENSION;
    const fs::path victim = root.HostFolder() / "victim.txt";
    const std::vector<uint8_t> victimBytes = {'k', 'e', 'e', 'p'};
    struct Case {
        const char* name;
        std::function<void()> plant;
    };
    // Each in the place of the key's spare, which a save would write into.
    const std::vector<Case> cases = {
        {"a symbolic link", [&] { fs::create_symlink(victim, temp); }},
        {"a hard link", [&] { fs::create_hard_link(victim, temp); }},
        {"a dangling link", [&] { fs::create_symlink(root.HostFolder() / "nowhere", temp); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(temp.c_str(), 0644), 0); }},
        {"a second name of the key file", [&] { fs::create_hard_link(file, temp); }},
        {"a stale temporary file", [&] { WriteRaw(temp, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9}); }},
    };
    // Two saves, so that the key has a file and a spare before the first case puts something in
    // the spare's place.
    saver.Save("PREFS_PLAYER", Profile("round 0"), true);
    saver.Save("PREFS_PLAYER", Profile("round 0"), true);
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written while nothing else is linked to it, so each round starts with known contents and
        // a link count of 1.
        WriteRaw(victim, victimBytes);
        const std::vector<uint8_t> before = ReadRaw(file);
        // The planted thing needs the name free; the calls that create links and FIFOs fail if it
        // is taken.
        fs::remove(temp);
        c.plant();
        const std::string team = "round " + std::to_string(++round);
        saver.Save("PREFS_PLAYER", Profile(team), true);
        EXPECT_EQ(TeamOf("PREFS_PLAYER"), team);
        EXPECT_EQ(ReadRaw(victim), victimBytes);
        EXPECT_EQ(fs::hard_link_count(victim), 1u);
        // Opening a dangling link for creation would make its target, so a file appearing here
        // means the link was followed.
        EXPECT_FALSE(Exists(root.HostFolder() / "nowhere"));
        // The key's previous file is its spare now, a file of its own.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(temp)));
        // Matters most when the spare was a second name of the key file: writing into it would
        // have changed the live save in place. Counts of 1 show that the two are separate files
        // again.
        EXPECT_EQ(fs::hard_link_count(temp), 1u);
        EXPECT_EQ(fs::hard_link_count(file), 1u);
        EXPECT_EQ(ReadRaw(temp), before);
        EXPECT_EQ(FileNames(root.SaveFolder()), (std::vector<std::string>{"PREFS_PLAYER.binary", "PREFS_PLAYER.binary.tmp"}));
    }
    // What cannot be unlinked (a folder, with something in it) is kept aside, not a dead end for
    // every later save of the key.
    fs::remove(temp);
    // The inner folder makes it non-empty, so a plain remove cannot clear it and the save has to
    // rename it out of the way.
    fs::create_directories(temp / "inside");
    saver.Save("PREFS_PLAYER", Profile("past the folder"), true);
    EXPECT_EQ(TeamOf("PREFS_PLAYER"), "past the folder");
    EXPECT_TRUE(fs::is_directory(KeptAside(temp) / "inside"));
    EXPECT_TRUE(SaveManager::IsKeptAsideName(KeptAside(temp).filename().string()));
    EXPECT_EQ(FileNames(root.SaveFolder()), (std::vector<std::string>{"PREFS_PLAYER.binary", "PREFS_PLAYER.binary.tmp",
                                                                      "PREFS_PLAYER.binary.tmp.unreadable"}));
    // The single warning belongs to the folder; the links, the FIFO and the stale file were dealt
    // with without one.
    EXPECT_EQ(log.Count(LogChannel::Host, LogLevel::Warning), 1u);
    saver.DeleteAll();
    EXPECT_TRUE(fs::is_directory(KeptAside(temp))) << "a kept-aside copy stays until the player deletes it";
}

TEST_F(SaveStoreTest, WritesPastASizeLimitFailAndKeepThePreviousFile) {
    saver.Save("PREFS_PLAYER", Profile("good"), true);
    const auto before = ReadRaw(root.KeyFile("PREFS_PLAYER"));
    // The key's own limit: what the reader would refuse is never written.
    SaveManager::SetMaxFileBytes("PREFS_PLAYER", before.size() + 16);
    try {
        saver.Save("PREFS_PLAYER", Profile(std::string(200, 'x')), true);
        ADD_FAILURE() << "saved past the key's limit";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::file_too_large) << e.what();
    }
    EXPECT_EQ(ReadRaw(root.KeyFile("PREFS_PLAYER")), before);
    // Lifted so that the process limit, not the key's, is what stops the save in the child.
    SaveManager::SetMaxFileBytes("PREFS_PLAYER", std::nullopt);

    // The process's file-size limit (ulimit -f): a clear error, not a death by SIGXFSZ.
    SaveWorker::WaitIdle();
    const int code = TestSupport::RunInChild([&] {
        // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends a process by default. With the
        // signal ignored, the write fails with an error that the store can turn into an exception.
        Platform::IgnoreFileSizeSignal();
        // Sets the soft and the hard limit. An ordinary process cannot raise a lowered hard limit
        // again, so this must stay in the child. The 100000-character team is far beyond 4096
        // bytes.
        const rlimit limit{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
        try {
            saver.Save("PREFS_PLAYER", Profile(std::string(100000, 'x')), true);
        } catch (const std::system_error& e) {
            const std::string what = e.what();
            // Exit codes tell the outcomes apart: 0 for the right error naming the key and saying
            // the old save is kept, 4 for a different error, 3 if the limit could not be set, 2 if
            // the save went through.
            return e.code() == std::errc::file_too_large && what.find("PREFS_PLAYER") != std::string::npos &&
                           what.find("previous save is kept") != std::string::npos
                       ? 0
                       : 4;
        }
        return 2;
    });
    EXPECT_EQ(code, 0) << (code == -SIGXFSZ ? "killed by SIGXFSZ" : "");
    EXPECT_EQ(ReadRaw(root.KeyFile("PREFS_PLAYER")), before);
    EXPECT_EQ(FileNames(root.SaveFolder()), std::vector<std::string>{"PREFS_PLAYER.binary"});
}

// Both paths end in a slash, so a name can be appended directly; the log messages compared in the
// copy and restore tests contain that slash as well.
TEST(SaveManagerInit, TheRootIsTheHostFolderFollowedByItsSegment) {
    ScopedSaveRoot root("vexo-init");
    EXPECT_EQ(SaveManager::GetSaveRoot(), root.HostFolder().string() + "/pelk/");
    EXPECT_EQ(SaveManager::GetSavePath("Save"), root.HostFolder().string() + "/pelk/Save/");
}

// A save root that ends puts back the one it replaced: later saves go to a folder that exists.
TEST(SaveManagerInit, AnEndedRootPutsBackTheOneBefore) {
    ScopedSaveRoot outer("vexo-outer");
    const std::string before = SaveManager::GetSaveRoot();
    {
        // Lives in its own block so that its destructor runs before the checks below, while the
        // outer root still exists.
        ScopedSaveRoot inner("vexo-inner");
        EXPECT_EQ(SaveManager::GetSaveRoot(), inner.HostFolder().string() + "/pelk/");
    }
    EXPECT_EQ(SaveManager::GetSaveRoot(), before);
    EXPECT_EQ(SaveManager::GetHostDataFolder(), outer.HostFolder());
}

} // namespace
