#include "engine/core/persistence/SaveManager.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/persistence/SaveFolderLock.h"
#include "engine/core/persistence/SaveManifest.h"
#include "engine/core/persistence/SaveNotices.h"
#include "engine/core/persistence/SaveWorker.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/NrbfDocument.h"
#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/SerializationError.h"
#include "platform/system/Log.h"
#include "platform/system/RegularFile.h"

namespace fs = std::filesystem;

namespace VexoEngine20 {
namespace {

// A save folder's manifest as this process last read or wrote it. Guarded by its own mutex, taken
// after any key lock.
struct FolderState {
    std::mutex mutex;
    std::optional<SaveManifest> manifest; // none: not read yet
    // Keys whose file this process read whole or wrote: a save may replace them unchecked.
    std::set<std::string> seen;
};

struct State {
    std::mutex mutex; // guards everything below
    std::string root;
    std::optional<fs::path> hostFolder;
    size_t faultAfterBytes = 0;
    int faultsLeft = 0;
    int faultsSkipped = 0;
    bool restoreFault = false;
    std::optional<size_t> killAfterReplacements;
    bool placeFault = false;
    // One lock per key file, so two writers never share a temporary file.
    Platform::OrderedMap<std::string, std::shared_ptr<std::mutex>> keyLocks;
    Platform::OrderedMap<std::string, size_t> maxFileBytes; // by key, where not the default
    std::map<std::string, std::shared_ptr<FolderState>> folders; // by folder path
    // Temporary files that hold the version a save replaced, kept for the next save of their key
    // (or the manifest) to write into; removed when the root is released. Path -> its folder.
    // A save marks and unmarks them under the lock of the key (the folder's mutex for the
    // manifest's).
    std::map<std::string, std::string> spares;
};

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

State& TheState() {
    static State state;
    return state;
}

std::string RequireRoot() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    if (s.root.empty()) throw std::logic_error("SaveManager.Init has not run: the save root is not set");
    return s.root;
}

std::shared_ptr<std::mutex> KeyLock(const std::string& keyFile) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    auto& slot = s.keyLocks[keyFile];
    if (!slot) slot = std::make_shared<std::mutex>();
    return slot;
}

// The key file a store file belongs to: "K.binary.tmp" and "K.binary.tmp.varbk" share the lock
// of "K.binary".
std::string KeyFileOf(const fs::path& file) {
    std::string s = file.string();
    const std::string tmp = std::string(SaveManager::FILE_EXTENSION) + SaveManager::TEMP_EXTENSION;
    auto at = s.rfind(tmp);
    if (at != std::string::npos && at + tmp.size() <= s.size()) {
        std::string rest = s.substr(at + tmp.size());
        if (rest.empty() || rest == SaveManager::BACKUP_EXTENSION) s.resize(at + std::string(SaveManager::FILE_EXTENSION).size());
    }
    return s;
}

// Returns how many bytes the write may put down before failing, or nullopt for no fault.
std::optional<size_t> TakeWriteFault() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    if (s.faultsLeft <= 0) return std::nullopt;
    if (s.faultsSkipped > 0) {
        --s.faultsSkipped;
        return std::nullopt;
    }
    --s.faultsLeft;
    return s.faultAfterBytes;
}

std::shared_ptr<FolderState> FolderOf(const fs::path& dir) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    auto& slot = s.folders[dir.string()];
    if (!slot) slot = std::make_shared<FolderState>();
    return slot;
}

// The folder's manifest is read again from disk at its next use.
void ForgetManifest(const fs::path& dir) {
    auto folder = FolderOf(dir);
    std::lock_guard lock(folder->mutex);
    folder->manifest.reset();
    folder->seen.clear();
}

bool TakeRestoreFault() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return std::exchange(s.restoreFault, false);
}

[[noreturn]] void ThrowErrno(const std::string& what, const fs::path& p, const std::string& tail = "") {
    const int error = errno; // before building the message can change it
    throw std::system_error(error, std::generic_category(), what + " " + p.string() + tail);
}

// A failed write leaves the key's previous file in place; the message says so.
constexpr const char KEPT_PREVIOUS[] = " (the previous save is kept)";

std::string KeptPrevious(size_t keys) {
    if (keys <= 1) return KEPT_PREVIOUS;
    return " (nothing of this save was written: all " + std::to_string(keys) + " keys keep their previous save)";
}

fs::path MoveAside(const fs::path& file);

void WriteAll(int fd, const uint8_t* data, size_t size, const fs::path& p) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("Cannot write", p);
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
}

// Creates the file new: whatever lies at its name (left by a crash, or planted: a file, a symbolic
// link, a hard link to another file) is unlinked first and never opened, so nothing is written
// through it.
int CreateFresh(const fs::path& p) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        if (errno != EEXIST) ThrowErrno("Cannot create", p);
        if (::unlink(p.c_str()) == 0 || errno == ENOENT) continue;
        // A folder (or anything else unlink refuses) would stop every later save of the key:
        // it is kept aside instead.
        const fs::path aside = MoveAside(p);
        Platform::HostLog(Platform::LogLevel::Warning,
                          "Something that is not a file lay at " + p.string() + "; it was moved to " + aside.string());
    }
    errno = EEXIST;
    ThrowErrno("Cannot create", p);
}

// A regular file of this user's with no other name: only such a file at a temporary name is
// written into again.
bool IsPlainFileOfOurs(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid();
}

// Opens the file at a temporary name for a new write when it is a plain file of ours (the spare a
// save left, or a leftover), so that its inode serves again; -1 when there is none or it is
// anything else (a link, a hard link, a FIFO, a folder, a device), which is never opened or is
// closed at once. `size` is its length. A spare holds the version before the manifest's: where a
// power cut loses the last swap, the key file is that inode half written and the manifest's
// version is at the temporary name, which the next start puts in place.
int OpenSpare(const fs::path& p, off_t& size) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !IsPlainFileOfOurs(st)) return -1;
    // Without O_CREAT nothing new is made; a FIFO swapped in meanwhile never blocks the open.
    const int fd = ::open(p.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !IsPlainFileOfOurs(st)) {
        ::close(fd);
        return -1;
    }
    size = st.st_size;
    return fd;
}

// Writes the bytes to the file at the temporary name (a spare of ours written over, else a file
// created new) and starts sending them to the disk; the caller syncs and closes the descriptor
// returned (SyncAndClose), so that the files of one save reach the disk together.
int WriteFileUnsynced(const fs::path& p, std::span<const uint8_t> bytes, bool faultable = true) {
    off_t oldSize = 0;
    int fd = OpenSpare(p, oldSize);
    if (fd < 0) fd = CreateFresh(p);
    try {
        if (auto limit = faultable ? TakeWriteFault() : std::nullopt) {
            WriteAll(fd, bytes.data(), std::min(*limit, bytes.size()), p);
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device),
                                    "Write failed (injected) " + p.string());
        }
        WriteAll(fd, bytes.data(), bytes.size(), p);
        // Written over from its start: a longer old version's tail goes.
        if (oldSize > static_cast<off_t>(bytes.size()) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
            ThrowErrno("Cannot write", p);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); // a head start only: the sync below counts
    return fd;
}

void SyncAndClose(int fd, const fs::path& p) {
    if (::fdatasync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        ThrowErrno("Cannot flush", p);
    }
    if (::close(fd) != 0) ThrowErrno("Cannot close", p);
}

// Writes the bytes to the file at the temporary name and syncs its data to the disk.
void WriteFileSynced(const fs::path& p, std::span<const uint8_t> bytes, bool faultable = true) {
    SyncAndClose(WriteFileUnsynced(p, bytes, faultable), p);
}

// Makes the renames in the folder durable.
void SyncFolder(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) ThrowErrno("Cannot open the folder", dir);
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    errno = error;
    if (synced != 0 && errno != EINVAL) ThrowErrno("Cannot flush the folder", dir);
}

fs::path ManifestPath(const fs::path& dir) { return dir / SaveManifest::FILE_NAME; }

enum class Placed { Swapped, Renamed, Failed };

// Puts the written temporary file at the target's name; readers see the old file or the new one,
// never a mix, and nothing at the target's name is ever opened. What lay there swaps names with
// the temporary file and is the spare that the next save writes into (Swapped): no inode is freed
// and none taken, as a file system that holds freed inodes back for a while makes every later
// creation slower. Where nothing lay there or the file system cannot swap names, a rename.
// Failed: errno says why.
Placed PutInPlace(const fs::path& temp, const fs::path& target) {
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) return Placed::Swapped;
    return ::rename(temp.c_str(), target.c_str()) == 0 ? Placed::Renamed : Placed::Failed;
}

// Records whether the file at a temporary name of the folder is a spare (an older version nobody
// needs, removed when the root is released) or holds a write under way. The caller holds the lock
// of its key (the folder's mutex for the manifest's).
void NoteSpare(const fs::path& temp, const fs::path& dir, bool spare) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    if (spare) s.spares[temp.string()] = dir.string();
    else s.spares.erase(temp.string());
}

bool IsSpare(const fs::path& file) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.spares.count(file.string()) > 0;
}

// The spares under the path prefix are no longer this process's to remove (their folder was
// cleaned, replaced or emptied).
void ForgetSpares(const std::string& prefix) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    for (auto it = s.spares.begin(); it != s.spares.end();)
        it = it->first.rfind(prefix, 0) == 0 ? s.spares.erase(it) : std::next(it);
}

// Reads the folder's manifest. None on disk: an empty one. One that cannot be read is kept aside
// and reported, and the folder loads as one without a manifest.
SaveManifest ReadManifest(const fs::path& dir) {
    const fs::path file = ManifestPath(dir);
    std::vector<uint8_t> bytes;
    std::string why;
    switch (Platform::ReadRegularFile(file, SaveManifest::MAX_BYTES, false, bytes, why)) {
    case Platform::FileRead::Missing: return {};
    case Platform::FileRead::Refused: break;
    case Platform::FileRead::Read:
        try {
            return SaveManifest::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        } catch (const std::exception& e) {
            why = e.what();
        }
        break;
    }
    Platform::HostLog(Platform::LogLevel::Error, "Exception while loading " + file.string() + ": " + why);
    KeptAsideFile notice{SaveManifest::FILE_NAME, MoveAside(file), why + "; the keys load unchecked", {}};
    SaveNotices::Report(std::move(notice));
    return {};
}

// The folder's manifest, read on first use; the caller holds the folder's mutex.
const SaveManifest& ManifestOf(FolderState& folder, const fs::path& dir) {
    if (!folder.manifest) folder.manifest = ReadManifest(dir);
    return *folder.manifest;
}

void WriteManifest(const fs::path& dir, const SaveManifest& manifest) {
    const std::string text = manifest.Format();
    const fs::path file = ManifestPath(dir);
    const fs::path temp = file.string() + SaveManager::TEMP_EXTENSION;
    try {
        NoteSpare(temp, dir, false);
        WriteFileSynced(temp, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, false);
        const Placed placed = PutInPlace(temp, file);
        if (placed == Placed::Failed) ThrowErrno("Cannot replace", file);
        if (placed == Placed::Swapped) NoteSpare(temp, dir, true);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    SyncFolder(dir);
}

std::optional<std::vector<uint8_t>> ReadIfRegular(const fs::path& file, size_t limit) {
    std::vector<uint8_t> bytes;
    std::string why;
    if (Platform::ReadRegularFile(file, limit, false, bytes, why) != Platform::FileRead::Read) return std::nullopt;
    return bytes;
}

// Puts the key's temporary file in place when it holds what the manifest lists and the key file
// does not: a save cut off between its renames. True when it did.
bool CompleteKey(const fs::path& file, const std::string& key, const SaveManifest::Entry& entry) {
    const fs::path temp = file.string() + SaveManager::TEMP_EXTENSION;
    auto pending = ReadIfRegular(temp, SaveManager::GetMaxFileBytes(key));
    if (!pending || !SaveManifest::Matches(entry, *pending)) return false;
    if (::rename(temp.c_str(), file.c_str()) != 0) return false;
    Platform::HostLog(Platform::LogLevel::Warning, "Completed the interrupted save of " + file.string());
    return true;
}

// The bytes of the key's save that the manifest lists and its temporary file holds, put in place
// when the folder lets it; on a folder that turned read-only the save is read from the temporary
// file, which stays for the next start that can write.
std::optional<std::vector<uint8_t>> CompletedBytes(const fs::path& file, const std::string& key, const SaveManifest::Entry& entry) {
    const fs::path temp = file.string() + SaveManager::TEMP_EXTENSION;
    auto pending = ReadIfRegular(temp, SaveManager::GetMaxFileBytes(key));
    if (!pending || !SaveManifest::Matches(entry, *pending)) return std::nullopt;
    if (::rename(temp.c_str(), file.c_str()) == 0)
        Platform::HostLog(Platform::LogLevel::Warning, "Completed the interrupted save of " + file.string());
    else
        Platform::HostLog(Platform::LogLevel::Warning, "Read the interrupted save of " + file.string() + " from " + temp.string() +
                                                           ", which cannot be put in place: " + std::strerror(errno));
    return pending;
}

// A new start: whatever of the last save was not put in place is.
void CompleteInterruptedSave(const fs::path& dir) {
    auto folder = FolderOf(dir);
    std::lock_guard lock(folder->mutex);
    folder->manifest.reset();
    const SaveManifest& manifest = ManifestOf(*folder, dir);
    bool changed = false;
    for (const auto& [key, entry] : manifest.Entries()) {
        if (!entry.lastSave) continue;
        const fs::path file = dir / (key + SaveManager::FILE_EXTENSION);
        auto current = ReadIfRegular(file, SaveManager::GetMaxFileBytes(key));
        if (current && SaveManifest::Matches(entry, *current)) continue;
        changed = CompleteKey(file, key, entry) || changed;
    }
    for (const auto& key : manifest.DeletedByLastSave()) {
        const fs::path file = dir / (key + SaveManager::FILE_EXTENSION);
        struct stat st {};
        if (::lstat(file.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && ::unlink(file.c_str()) == 0) {
            Platform::HostLog(Platform::LogLevel::Warning, "Completed the interrupted deletion of " + file.string());
            changed = true;
        }
    }
    if (changed) SyncFolder(dir);
}

// True for a temporary file of the store: a key's, an older version's backup, or the manifest's.
bool IsTemporaryName(const std::string& name) {
    const std::string temp = std::string(SaveManager::FILE_EXTENSION) + SaveManager::TEMP_EXTENSION;
    return (EndsWith(name, temp) && name.size() > temp.size()) ||
           (EndsWith(name, temp + SaveManager::BACKUP_EXTENSION) && name.size() > temp.size() + 6) ||
           name == std::string(SaveManifest::FILE_NAME) + SaveManager::TEMP_EXTENSION;
}

// A new start, after the interrupted save was completed: what is left of a save cut off before its
// manifest was written belongs to no save and goes. Folders at such names stay for the save that
// meets them to keep aside.
void RemoveLeftoverTemporaries(const fs::path& dir) {
    std::vector<fs::path> leftovers;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        std::error_code ignored;
        if (!entry.is_directory(ignored) && IsTemporaryName(entry.path().filename().string()))
            leftovers.push_back(entry.path());
    }
    for (const auto& file : leftovers)
        if (::unlink(file.c_str()) == 0)
            Platform::HostLog(Platform::LogLevel::Info, "Removed the leftover temporary file " + file.string());
}

// Removes the spares under the path prefix (every one when it is empty), each under its key's lock,
// so a save of the key never loses its temporary file to it. Quiet: what cannot be removed (a
// read-only folder) goes at the next start.
void RemoveSpares(const std::string& prefix) {
    std::vector<std::pair<std::string, std::string>> found; // path, folder
    {
        State& s = TheState();
        std::lock_guard lock(s.mutex);
        for (const auto& [path, dir] : s.spares)
            if (path.rfind(prefix, 0) == 0) found.emplace_back(path, dir);
    }
    const std::string manifestTemp = std::string(SaveManifest::FILE_NAME) + SaveManager::TEMP_EXTENSION;
    for (const auto& [path, dir] : found) {
        std::shared_ptr<std::mutex> keyLock;
        std::shared_ptr<FolderState> folder;
        std::unique_lock<std::mutex> held;
        if (fs::path(path).filename() == manifestTemp) {
            folder = FolderOf(dir);
            held = std::unique_lock(folder->mutex);
        } else {
            keyLock = KeyLock(KeyFileOf(path));
            held = std::unique_lock(*keyLock);
        }
        {
            State& s = TheState();
            std::lock_guard lock(s.mutex);
            if (s.spares.erase(path) == 0) continue; // written again meanwhile
        }
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(path.c_str());
    }
}

// Moves an unreadable key file to the first free kept-aside name and returns it. Never replaces
// an earlier copy.
fs::path MoveAside(const fs::path& file) {
    for (int n = 1; n <= SaveManager::MAX_KEPT_ASIDE; ++n) {
        fs::path aside = file.string() + SaveManager::KEPT_ASIDE_EXTENSION + (n == 1 ? "" : "-" + std::to_string(n));
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) ThrowErrno("Cannot keep aside", file);
        // A file system without the no-replace rename: a second name, then the first removed.
        if (::link(file.c_str(), aside.c_str()) == 0) {
            if (::unlink(file.c_str()) != 0) ThrowErrno("Cannot keep aside", file);
            return aside;
        }
        if (errno == EEXIST) continue;
        struct stat st {};
        if (::lstat(aside.c_str(), &st) == 0) continue;
        if (::rename(file.c_str(), aside.c_str()) == 0) return aside; // a folder cannot be linked
        ThrowErrno("Cannot keep aside", file);
    }
    errno = EEXIST;
    ThrowErrno("Cannot keep aside", file,
               ": all " + std::to_string(SaveManager::MAX_KEPT_ASIDE) + " kept-aside names are taken");
}

fs::path DefaultHostFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg);
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share";
    return fs::current_path();
}

// Links in the source are skipped, and a copy replaces what lies at its name rather than write
// through it.
void CopyDirectory(const fs::path& source, const fs::path& destination, bool copySubDirs) {
    fs::create_directories(destination);
    for (const auto& entry : fs::directory_iterator(source)) {
        const fs::file_status status = entry.symlink_status();
        const fs::path target = destination / entry.path().filename();
        if (fs::is_directory(status)) {
            if (copySubDirs) CopyDirectory(entry.path(), target, true);
        } else if (fs::is_regular_file(status) && !IsSpare(entry.path())) { // a spare is nobody's save
            std::error_code ec;
            if (!fs::is_directory(fs::symlink_status(target, ec))) fs::remove(target, ec);
            fs::copy_file(entry.path(), target, fs::copy_options::none);
        }
    }
}

} // namespace

void SaveManager::CheckName(const std::string& name, const char* what) {
    bool bad = name.empty() || name == "." || name.find("..") != std::string::npos ||
               name.find_first_of(std::string("/\\\0", 3)) != std::string::npos;
    if (bad) {
        std::string shown;
        for (char c : name) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
        throw std::invalid_argument(std::string("Refused save ") + what + " \"" + shown +
                                    "\": it must be non-empty and hold no '/', '\\', \"..\" or NUL");
    }
}

void SaveManager::SetHostDataFolder(std::optional<fs::path> folder) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.hostFolder = std::move(folder);
}

fs::path SaveManager::GetHostDataFolder() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.hostFolder ? *s.hostFolder : DefaultHostFolder();
}

std::optional<fs::path> SaveManager::GetHostDataFolderOverride() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.hostFolder;
}

void SaveManager::RestoreSaveRoot(std::string root) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.root = std::move(root);
}

namespace {

// The root's lock, taken on first need; the message names the folder the player chose.
void RequireLock(const std::string& root) {
    SaveFolderLock::Acquire(fs::path(root), SaveManager::GetHostDataFolder());
}

} // namespace

void SaveManager::Init() {
    fs::path host = GetHostDataFolder();
    std::string root = host.string();
    while (!root.empty() && root.back() == '/') root.pop_back(); // the segment brings its own separator
    root += ROOT_SEGMENT;
    {
        State& s = TheState();
        std::lock_guard lock(s.mutex);
        s.root = root;
        s.folders.clear(); // a new start reads every manifest again
    }
    try {
        RequireLock(root);
    } catch (const std::system_error& e) {
        // Nothing can be written there either: the first save reports it.
        if (e.code() != std::errc::read_only_file_system && e.code() != std::errc::permission_denied &&
            e.code() != std::errc::operation_not_permitted)
            throw;
        Platform::HostLog(Platform::LogLevel::Warning, std::string(e.what()) + ": nothing will be saved");
        return;
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root, ec)) {
        std::error_code ignored;
        if (!entry.is_directory(ignored) || entry.is_symlink(ignored)) continue;
        if (fs::is_regular_file(fs::symlink_status(ManifestPath(entry.path()), ignored)))
            CompleteInterruptedSave(entry.path().string() + "/");
        RemoveLeftoverTemporaries(entry.path());
        ForgetSpares(entry.path().string() + "/");
    }
}

void SaveManager::ReleaseLock(const std::string& root) {
    std::string prefix = root;
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    if (!prefix.empty()) RemoveSpares(prefix);
    SaveFolderLock::Release(fs::path(root));
}

void SaveManager::Close() noexcept {
    try {
        if (!SaveWorker::IsWorkerThread()) SaveWorker::WaitIdle();
        RemoveSpares("");
        if (const std::string root = GetSaveRoot(); !root.empty()) SaveFolderLock::Release(fs::path(root));
    } catch (const std::exception& e) {
        Platform::HostLog(Platform::LogLevel::Warning, std::string("Closing the save root: ") + e.what());
    }
}

SaveManager::ClosesOnExit::~ClosesOnExit() { Close(); }

std::string SaveManager::GetSaveRoot() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.root;
}

std::string SaveManager::GetSavePath(const std::string& folderName) {
    CheckName(folderName, "folder");
    return RequireRoot() + folderName + "/";
}

void SaveManager::Save(const void* saveObject, const Platform::TypeDesc& desc, const std::string& fileName,
                       const std::string& folderName) {
    CheckName(fileName, "key");
    std::vector<uint8_t> bytes = Platform::Nrbf::WriteValue(saveObject, desc);
    SaveBytes(bytes, fileName, folderName);
}

void SaveManager::SaveBytes(std::span<const uint8_t> bytes, const std::string& fileName, const std::string& folderName) {
    const KeyWrite key{fileName, bytes};
    SaveKeys({&key, 1}, folderName);
}

namespace {

// The error of a save that stopped, with what became of the keys.
[[noreturn]] void RethrowFailed(const std::exception& e, const std::string& tail, const std::string& key) {
    std::string what = key.empty() ? std::string(e.what()) : "Saving " + key + " failed: " + e.what();
    if (const auto* system = dynamic_cast<const std::system_error*>(&e)) {
        // what() ends in the code's own text, which the new error adds again after the tail.
        const std::string codeText = ": " + system->code().message();
        if (what.size() >= codeText.size() && what.compare(what.size() - codeText.size(), codeText.size(), codeText) == 0)
            what.resize(what.size() - codeText.size());
        throw std::system_error(system->code(), what + tail);
    }
    throw std::runtime_error(what + tail);
}

std::string WhatOf(const std::system_error& e) { return e.what(); }

// A key file that this process has not read and whose bytes disagree with the manifest was damaged
// since it was saved: it is kept aside and reported before the save writes a new one over it,
// never lost unseen. The caller holds the keys' locks.
void KeepAsideUnseenDamage(const fs::path& dir, const std::vector<const SaveManager::KeyWrite*>& keys) {
    auto folder = FolderOf(dir);
    std::vector<KeptAsideFile> notices;
    {
        std::lock_guard lock(folder->mutex);
        for (const SaveManager::KeyWrite* k : keys) {
            if (!k->Bytes || folder->seen.count(k->Key)) continue;
            const SaveManifest::Entry* entry = ManifestOf(*folder, dir).Find(k->Key);
            const fs::path file = dir / (k->Key + SaveManager::FILE_EXTENSION);
            struct stat st {};
            if (!entry || ::lstat(file.c_str(), &st) != 0) continue;
            if (!S_ISREG(st.st_mode)) {
                // A link, FIFO or the like put in the key file's place: kept, never replaced unseen
                // (a folder is refused before this).
                if (S_ISDIR(st.st_mode)) continue;
                const std::string why = "it is not a regular file";
                Platform::HostLog(Platform::LogLevel::Error, "Found before saving over it: " + file.string() + ": " + why);
                notices.push_back({k->Key, MoveAside(file), why, "a new one was saved in its place"});
                continue;
            }
            auto bytes = ReadIfRegular(file, SaveManager::GetMaxFileBytes(k->Key));
            if (bytes && SaveManifest::Matches(*entry, *bytes)) {
                folder->seen.insert(k->Key);
                continue;
            }
            if (CompleteKey(file, k->Key, *entry)) continue;
            const std::string why = bytes ? "its bytes disagree with the save manifest" : "it cannot be read whole";
            Platform::HostLog(Platform::LogLevel::Error, "Damaged save file found before saving over it: " + file.string() + ": " + why);
            notices.push_back({k->Key, MoveAside(file), why, "a new one was saved in its place"});
        }
    }
    for (auto& notice : notices) SaveNotices::Report(std::move(notice));
}

} // namespace

void SaveManager::SaveKeys(std::span<const KeyWrite> keys, const std::string& folderName) {
    // The last value given for a key is the one saved, in the place of its first.
    std::vector<const KeyWrite*> unique;
    for (const KeyWrite& k : keys) {
        CheckName(k.Key, "key");
        auto same = std::find_if(unique.begin(), unique.end(), [&](const KeyWrite* u) { return u->Key == k.Key; });
        if (same != unique.end()) *same = &k;
        else unique.push_back(&k);
    }
    if (unique.empty()) return;
    const fs::path dir = GetSavePath(folderName);
    const std::string tail = KeptPrevious(unique.size());
    auto fileOf = [&](const KeyWrite& k) { return dir / (k.Key + FILE_EXTENSION); };
    auto tempOf = [&](const KeyWrite& k) { return fs::path(fileOf(k).string() + TEMP_EXTENSION); };

    // What the reader would refuse is never written: every previous file stays.
    bool writes = false;
    for (const KeyWrite* k : unique) {
        if (!k->Bytes) continue;
        writes = true;
        if (const size_t limit = GetMaxFileBytes(k->Key); k->Bytes->size() > limit)
            throw std::system_error(std::make_error_code(std::errc::file_too_large),
                                    "Refused to save " + fileOf(*k).string() + ": " + std::to_string(k->Bytes->size()) +
                                        " bytes, over the limit of " + std::to_string(limit) + " bytes for this key" + tail);
    }
    RequireLock(RequireRoot());
    if (!writes) {
        // Deletes of keys that have no file change nothing: no save to make.
        bool any = false;
        for (const KeyWrite* k : unique) {
            struct stat st {};
            any = any || ::lstat(fileOf(*k).c_str(), &st) == 0 || errno != ENOENT;
        }
        if (!any) return;
    }
    fs::create_directories(dir);

    // Every key's lock, taken in one order, so two saves sharing keys never deadlock.
    std::vector<std::string> lockNames;
    for (const KeyWrite* k : unique) lockNames.push_back(fileOf(*k).string());
    std::sort(lockNames.begin(), lockNames.end());
    std::vector<std::shared_ptr<std::mutex>> keyLocks;
    std::vector<std::unique_lock<std::mutex>> held;
    for (const auto& name : lockNames) {
        keyLocks.push_back(KeyLock(name));
        held.emplace_back(*keyLocks.back());
    }

    std::vector<fs::path> temps;
    std::vector<int> open; // descriptors of temps[0..], not synced yet
    auto removeTemps = [&] {
        for (int fd : open)
            if (fd >= 0) ::close(fd);
        open.clear();
        for (const auto& t : temps) ::unlink(t.c_str());
    };
    std::vector<std::pair<std::string, std::optional<SaveManifest::Entry>>> changes;
    std::vector<std::string> tempKeys;
    std::string failing; // the key being worked on, for the message
    auto giveUp = [&](const std::exception& e) {
        removeTemps();
        RethrowFailed(e, tail, unique.size() > 1 ? failing : std::string());
    };
    try {
        // A folder at a key's name would stop its rename after the save is made: found first.
        for (const KeyWrite* k : unique) {
            failing = k->Key;
            struct stat st {};
            if (::lstat(fileOf(*k).c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                throw std::system_error(std::make_error_code(std::errc::is_a_directory),
                                        std::string(k->Bytes ? "Cannot replace " : "Cannot delete ") + fileOf(*k).string() +
                                            ": a folder lies at its name");
        }
        KeepAsideUnseenDamage(dir, unique);
        for (const KeyWrite* k : unique) {
            failing = k->Key;
            if (!k->Bytes) {
                changes.emplace_back(k->Key, std::nullopt);
                continue;
            }
            temps.push_back(tempOf(*k));
            tempKeys.push_back(k->Key);
            NoteSpare(temps.back(), dir, false);
            open.push_back(WriteFileUnsynced(temps.back(), *k->Bytes));
            changes.emplace_back(k->Key, SaveManifest::EntryOf(*k->Bytes));
        }
        for (size_t i = 0; i < open.size(); ++i) {
            failing = tempKeys[i];
            const int fd = std::exchange(open[i], -1);
            SyncAndClose(fd, temps[i]);
        }
        open.clear();
    } catch (const std::exception& e) {
        giveUp(e);
    }

    auto folder = FolderOf(dir);
    std::lock_guard folderLock(folder->mutex);
    try {
        failing = "the save manifest";
        SaveManifest next = ManifestOf(*folder, dir).After(changes);
        WriteManifest(dir, next); // from here on the save is made
        folder->manifest = std::move(next);
    } catch (const std::exception& e) {
        giveUp(e);
    }
    std::optional<size_t> killAfter;
    bool placeFault = false;
    {
        State& s = TheState();
        std::lock_guard lock(s.mutex);
        if (unique.size() > 1) killAfter = std::exchange(s.killAfterReplacements, std::nullopt);
        placeFault = std::exchange(s.placeFault, false);
    }
    std::optional<std::system_error> failed;
    if (placeFault) failed.emplace(std::make_error_code(std::errc::read_only_file_system), "Cannot replace (injected) " + dir.string());
    size_t replaced = 0;
    for (const KeyWrite* k : unique) {
        if (placeFault) break;
        if (killAfter && replaced == *killAfter) ::raise(SIGKILL);
        const fs::path file = fileOf(*k);
        // A file, link or FIFO at the key's name is replaced, never opened; the old key file is
        // the key's spare (a later save never takes it for a write under way: its bytes are not
        // the manifest's).
        bool done = false;
        int error = 0;
        if (k->Bytes) {
            const Placed placed = PutInPlace(tempOf(*k), file);
            error = errno;
            done = placed != Placed::Failed;
            if (placed == Placed::Swapped) NoteSpare(tempOf(*k), dir, true);
        } else {
            done = ::unlink(file.c_str()) == 0 || errno == ENOENT;
            error = errno;
        }
        if (!done && !failed)
            failed.emplace(error, std::generic_category(), std::string(k->Bytes ? "Cannot replace " : "Cannot delete ") + file.string());
        ++replaced;
    }
    for (const KeyWrite* k : unique) folder->seen.insert(k->Key);
    // No fsync of the folder here: after a power cut, the next start completes the renames from
    // the manifest, which is on disk.
    if (failed)
        throw SaveMadeNotPlaced(failed->code(), WhatOf(*failed) + " (the save is made: the next start puts the key in place)");
}

namespace {

enum class LoadStatus { Loaded, Missing, Unreadable, OtherClass };

// Reads a key file into `value`; `why` says what went wrong. The caller holds the key's lock, so
// no save of the key runs between the manifest's entry and the file.
LoadStatus ReadKey(const fs::path& dir, const std::string& fileName, void* value, const Platform::TypeDesc& desc,
                   std::string& why) {
    const fs::path file = dir / (fileName + SaveManager::FILE_EXTENSION);
    std::vector<uint8_t> bytes;
    switch (Platform::ReadRegularFile(file, SaveManager::GetMaxFileBytes(fileName), false, bytes, why)) {
    case Platform::FileRead::Missing: return LoadStatus::Missing;
    case Platform::FileRead::Refused: return LoadStatus::Unreadable;
    case Platform::FileRead::Read: break;
    }
    {
        // Damage that still parses (a changed byte inside a name) is caught here.
        auto folder = FolderOf(dir);
        std::lock_guard lock(folder->mutex);
        if (const SaveManifest::Entry* entry = ManifestOf(*folder, dir).Find(fileName);
            entry && !SaveManifest::Matches(*entry, bytes)) {
            auto completed = CompletedBytes(file, fileName, *entry);
            if (!completed) {
                why = "its bytes disagree with the save manifest (" + std::to_string(bytes.size()) + " bytes, " +
                      (entry->size == bytes.size() ? "the same length but another checksum" : std::to_string(entry->size) + " listed") + ")";
                return LoadStatus::Unreadable;
            }
            bytes = std::move(*completed);
        }
    }
    try {
        Platform::Nrbf::ReadValue(bytes, value, desc);
        auto folder = FolderOf(dir);
        std::lock_guard lock(folder->mutex);
        folder->seen.insert(fileName);
        return LoadStatus::Loaded;
    } catch (const Platform::InvalidCastError& e) {
        why = e.what();
        return LoadStatus::OtherClass;
    } catch (const std::exception& e) {
        why = e.what();
        return LoadStatus::Unreadable;
    }
}

} // namespace

bool SaveManager::Load(const std::string& fileName, const std::string& folderName, void* value,
                       const Platform::TypeDesc& desc) {
    CheckName(fileName, "key");
    const fs::path dir = GetSavePath(folderName);
    const fs::path file = dir / (fileName + FILE_EXTENSION);
    std::string why;
    LoadStatus status;
    {
        auto keyLock = KeyLock(file.string());
        std::lock_guard lock(*keyLock);
        status = ReadKey(dir, fileName, value, desc, why);
    }
    switch (status) {
    case LoadStatus::Loaded: return true;
    case LoadStatus::Missing: return false;
    case LoadStatus::OtherClass: throw Platform::InvalidCastError(why); // a readable file of another class: the caller's error
    case LoadStatus::Unreadable: break;
    }
    Platform::HostLog(Platform::LogLevel::Error, "Exception while loading " + file.string() + ": " + why);
    return false;
}

LoadOutcome SaveManager::LoadOrKeepAside(const std::string& fileName, const std::string& folderName, void* value,
                                         const Platform::TypeDesc& desc) {
    CheckName(fileName, "key");
    const fs::path dir = GetSavePath(folderName);
    const fs::path file = dir / (fileName + FILE_EXTENSION);
    KeptAsideFile notice;
    {
        // Held from the read to the move, so a save of the key cannot slip in between and be the
        // file moved aside.
        auto keyLock = KeyLock(file.string());
        std::lock_guard lock(*keyLock);
        switch (ReadKey(dir, fileName, value, desc, notice.Reason)) {
        case LoadStatus::Loaded: return LoadOutcome::Loaded;
        case LoadStatus::Missing: return LoadOutcome::Missing;
        default: break;
        }
        Platform::HostLog(Platform::LogLevel::Error, "Exception while loading " + file.string() + ": " + notice.Reason);
        notice.Key = fileName;
        try {
            RequireLock(RequireRoot());
            notice.Copy = MoveAside(file);
        } catch (const std::exception& e) {
            // Going on would let the next save replace the only copy: the run stops here.
            throw std::runtime_error("The saved " + fileName + " could not be read (" + notice.Reason +
                                     ") and could not be kept aside: " + e.what() +
                                     "; it was left as it is and nothing was loaded (delete old copies named " +
                                     file.filename().string() + KEPT_ASIDE_EXTENSION + "* to make room)");
        }
    }
    SaveNotices::Report(std::move(notice));
    return LoadOutcome::KeptAside;
}

std::optional<std::string> SaveManager::StoredClassName(const std::string& fileName, const std::string& folderName) {
    CheckName(fileName, "key");
    auto bytes = ReadIfRegular(fs::path(GetSavePath(folderName)) / (fileName + FILE_EXTENSION), GetMaxFileBytes(fileName));
    if (!bytes) return std::nullopt;
    try {
        const auto document = Platform::Nrbf::Document::Parse(*bytes);
        if (document.Root().kind != Platform::Nrbf::Object::Kind::Class) return std::nullopt;
        return std::string(document.ClassOf(document.Root()).name);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void SaveManager::SetMaxFileBytes(const std::string& fileName, std::optional<size_t> bytes) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    if (bytes) s.maxFileBytes[fileName] = *bytes;
    else s.maxFileBytes.erase(fileName);
}

size_t SaveManager::GetMaxFileBytes(const std::string& fileName) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    const size_t* limit = s.maxFileBytes.find(fileName);
    return limit ? *limit : DEFAULT_MAX_FILE_BYTES;
}

bool SaveManager::IsKeptAsideName(const std::string& name) {
    const size_t at = name.rfind(KEPT_ASIDE_EXTENSION);
    if (at == std::string::npos) return false;
    const std::string rest = name.substr(at + std::string(KEPT_ASIDE_EXTENSION).size());
    if (!rest.empty() && (rest.size() < 2 || rest[0] != '-' || rest.find_first_not_of("0123456789", 1) != std::string::npos))
        return false;
    // What was kept aside: a key file, a key's temporary file or the manifest (or its temporary file).
    const std::string kept = name.substr(0, at);
    const std::string manifest = SaveManifest::FILE_NAME;
    if (kept == manifest || kept == manifest + TEMP_EXTENSION) return true;
    const std::string key = std::string(FILE_EXTENSION);
    const std::string temp = key + TEMP_EXTENSION;
    return (EndsWith(kept, key) && kept.size() > key.size()) || (EndsWith(kept, temp) && kept.size() > temp.size());
}

void SaveManager::Delete(const std::string& fileName, const std::string& folderName) {
    const KeyWrite key{fileName, std::nullopt};
    SaveKeys({&key, 1}, folderName);
}

void SaveManager::DeleteAll(const std::string& folderName) {
    const fs::path dir = GetSavePath(folderName);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
    RequireLock(RequireRoot());
    {
        // The manifest first: a deletion cut off leaves keys that load as they are. The folder's
        // mutex is let go before any key's lock is taken (saves take them the other way round).
        auto folder = FolderOf(dir);
        std::lock_guard folderLock(folder->mutex);
        fs::remove(ManifestPath(dir), ec);
        folder->manifest.reset();
        if (ec && ec != std::errc::no_such_file_or_directory) throw fs::filesystem_error("Cannot delete", ManifestPath(dir), ec);
    }
    ForgetSpares(dir.string()); // removed with the rest
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (!entry.is_directory() && !IsKeptAsideName(entry.path().filename().string())) files.push_back(entry.path());
    for (const auto& f : files) {
        auto keyLock = KeyLock(KeyFileOf(f));
        std::lock_guard lock(*keyLock);
        fs::remove(f, ec);
        if (ec && ec != std::errc::no_such_file_or_directory) throw fs::filesystem_error("Cannot delete", f, ec);
    }
}

std::vector<std::string> SaveManager::KeysWithPrefix(const std::string& keyPrefix, const std::string& folderName) {
    const fs::path dir = GetSavePath(folderName);
    std::error_code ec;
    std::vector<std::string> keys;
    if (!fs::is_directory(dir, ec)) return keys;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (!entry.is_directory() && name.rfind(keyPrefix, 0) == 0 && EndsWith(name, FILE_EXTENSION))
            keys.push_back(name.substr(0, name.size() - std::string(FILE_EXTENSION).size()));
    }
    return keys;
}

void SaveManager::DeleteAllWithPrefix(const std::string& keyPrefix, const std::string& folderName) {
    const std::vector<std::string> keys = KeysWithPrefix(keyPrefix, folderName);
    if (keys.empty()) return;
    std::vector<KeyWrite> deletes;
    for (const auto& key : keys) deletes.push_back({key, std::nullopt});
    SaveKeys(deletes, folderName); // one save: the sweep lands whole
}

void SaveManager::CopyFolder(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs) {
    const std::string source = GetSavePath(sourceDirName);
    const std::string destination = GetSavePath(destDirName);
    std::error_code ec;
    if (!fs::is_directory(source, ec)) {
        Platform::HostLog(Platform::LogLevel::Info, "Dir for copy doesn't exist: " + source);
        return;
    }
    RequireLock(RequireRoot());
    CopyDirectory(source, destination, copySubDirs);
    ForgetManifest(destination);
}

void SaveManager::RestoreFolder(const std::string& source, const std::string& destination) {
    const std::string sourcePath = GetSavePath(source);
    const std::string destinationPath = GetSavePath(destination);
    Platform::HostLog(Platform::LogLevel::Warning, "Restoring backup " + sourcePath + " to " + destinationPath);
    std::error_code ec;
    if (!fs::is_directory(sourcePath, ec) || !fs::is_directory(destinationPath, ec)) {
        Platform::HostLog(Platform::LogLevel::Error, "Either backup source " + sourcePath + " or destination " +
                                                         destinationPath + " folder does not exist");
        return;
    }
    // The current folder is moved aside, not deleted, until the backup is in its place: a failure
    // or a crash in between leaves both copies on disk.
    const fs::path src = fs::path(sourcePath).parent_path();
    const fs::path dst = fs::path(destinationPath).parent_path();
    const fs::path aside = dst.string() + ".previous";
    RequireLock(RequireRoot());
    ForgetManifest(sourcePath);
    ForgetManifest(destinationPath);
    ForgetSpares(sourcePath);
    ForgetSpares(destinationPath); // they go with the replaced folder
    fs::remove_all(aside); // left by an earlier restore that stopped before its clean-up
    fs::rename(dst, aside);
    try {
        if (TakeRestoreFault())
            throw fs::filesystem_error("Restore failed (injected)", src, dst, std::make_error_code(std::errc::io_error));
        fs::rename(src, dst);
    } catch (...) {
        fs::rename(aside, dst, ec);
        throw;
    }
    // Copies kept aside until the player deletes them survive the restore.
    for (const auto& entry : fs::directory_iterator(aside, ec)) {
        const fs::path moved = dst / entry.path().filename();
        std::error_code ignored;
        if (IsKeptAsideName(entry.path().filename().string()) && !fs::exists(fs::symlink_status(moved, ignored)))
            fs::rename(entry.path(), moved, ignored);
    }
    fs::remove_all(aside, ec);
    if (ec) Platform::HostLog(Platform::LogLevel::Warning, "Could not remove " + aside.string() + ": " + ec.message());
}

void SaveManager::InjectWriteFaultsForTests(size_t afterBytes, int times, int skip) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.faultAfterBytes = afterBytes;
    s.faultsLeft = times;
    s.faultsSkipped = skip;
}

void SaveManager::InjectKillAfterReplacementsForTests(size_t replacements) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.killAfterReplacements = replacements;
}

void SaveManager::InjectPlaceFaultForTests() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.placeFault = true;
}

void SaveManager::ClearWriteFaultsForTests() {
    InjectWriteFaultsForTests(0, 0);
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.restoreFault = false;
    s.placeFault = false;
    s.killAfterReplacements.reset();
}

void SaveManager::InjectRestoreFaultForTests() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.restoreFault = true;
}

} // namespace VexoEngine20
