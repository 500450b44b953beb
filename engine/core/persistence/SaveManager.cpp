#include "engine/core/persistence/SaveManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/persistence/SaveNotices.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/SerializationError.h"
#include "platform/system/Log.h"
#include "platform/system/RegularFile.h"

namespace fs = std::filesystem;

namespace VexoEngine20 {
namespace {

struct State {
    std::mutex mutex; // guards everything below
    std::string root;
    std::optional<fs::path> hostFolder;
    size_t faultAfterBytes = 0;
    int faultsLeft = 0;
    bool restoreFault = false;
    // One lock per key file, so two writers never share a temporary file.
    Platform::OrderedMap<std::string, std::shared_ptr<std::mutex>> keyLocks;
    Platform::OrderedMap<std::string, size_t> maxFileBytes; // by key, where not the default
};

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
    --s.faultsLeft;
    return s.faultAfterBytes;
}

bool TakeRestoreFault() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return std::exchange(s.restoreFault, false);
}

[[noreturn]] void ThrowErrno(const std::string& what, const fs::path& p, const std::string& tail = "") {
    throw std::system_error(errno, std::generic_category(), what + " " + p.string() + tail);
}

// A failed write leaves the key's previous file in place; the message says so.
constexpr const char KEPT_PREVIOUS[] = " (the previous save is kept)";

void WriteAll(int fd, const uint8_t* data, size_t size, const fs::path& p) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("Cannot write", p, KEPT_PREVIOUS);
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
        if (errno != EEXIST) ThrowErrno("Cannot create", p, KEPT_PREVIOUS);
        if (::unlink(p.c_str()) != 0 && errno != ENOENT) ThrowErrno("Cannot remove what lies at", p, KEPT_PREVIOUS);
    }
    errno = EEXIST;
    ThrowErrno("Cannot create", p, KEPT_PREVIOUS);
}

// Writes the bytes to a new file and syncs its data to the disk.
void WriteFileSynced(const fs::path& p, std::span<const uint8_t> bytes) {
    int fd = CreateFresh(p);
    try {
        if (auto limit = TakeWriteFault()) {
            WriteAll(fd, bytes.data(), std::min(*limit, bytes.size()), p);
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device),
                                    "Write failed (injected) " + p.string());
        }
        WriteAll(fd, bytes.data(), bytes.size(), p);
        if (::fdatasync(fd) != 0) ThrowErrno("Cannot flush", p, KEPT_PREVIOUS);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0) ThrowErrno("Cannot close", p, KEPT_PREVIOUS);
}

// Moves an unreadable key file to the first free kept-aside name and returns it. Never replaces
// an earlier copy.
fs::path MoveAside(const fs::path& file) {
    for (int n = 1; n <= 1000; ++n) {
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
    ThrowErrno("Cannot keep aside", file, ": every kept-aside name is taken");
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
        } else if (fs::is_regular_file(status)) {
            std::error_code ec;
            if (!fs::is_directory(fs::symlink_status(target, ec))) fs::remove(target, ec);
            fs::copy_file(entry.path(), target, fs::copy_options::none);
        }
    }
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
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

void SaveManager::Init() {
    fs::path host = GetHostDataFolder();
    std::string root = host.string();
    while (!root.empty() && root.back() == '/') root.pop_back(); // the segment brings its own separator
    root += ROOT_SEGMENT;
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.root = std::move(root);
}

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
    CheckName(fileName, "key");
    const fs::path dir = GetSavePath(folderName);
    const fs::path file = dir / (fileName + FILE_EXTENSION);
    const fs::path temp = file.string() + TEMP_EXTENSION;
    // What the reader would refuse is never written: the previous file stays.
    if (const size_t limit = GetMaxFileBytes(fileName); bytes.size() > limit)
        throw std::system_error(std::make_error_code(std::errc::file_too_large),
                                "Refused to save " + file.string() + ": " + std::to_string(bytes.size()) +
                                    " bytes, over the limit of " + std::to_string(limit) + " bytes for this key" +
                                    KEPT_PREVIOUS);

    auto keyLock = KeyLock(file.string());
    std::lock_guard lock(*keyLock);
    fs::create_directories(dir);
    try {
        WriteFileSynced(temp, bytes);
        // Replaces in one step: readers see the old or the new file, never a mix. A folder at the
        // key's name makes this fail; a file, link or FIFO there is replaced, never opened.
        if (::rename(temp.c_str(), file.c_str()) != 0) ThrowErrno("Cannot replace", file, KEPT_PREVIOUS);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    // No fsync of the folder: the data is on disk before the rename, so after a power cut the key
    // holds the old or the new file, both whole. Syncing the folder on every save halved save rates.
}

namespace {

enum class LoadStatus { Loaded, Missing, Unreadable, OtherClass };

// Reads a key file into `value`; `why` says what went wrong.
LoadStatus ReadKey(const fs::path& file, const std::string& fileName, void* value, const Platform::TypeDesc& desc,
                   std::string& why) {
    std::vector<uint8_t> bytes;
    switch (Platform::ReadRegularFile(file, SaveManager::GetMaxFileBytes(fileName), false, bytes, why)) {
    case Platform::FileRead::Missing: return LoadStatus::Missing;
    case Platform::FileRead::Refused: return LoadStatus::Unreadable;
    case Platform::FileRead::Read: break;
    }
    try {
        Platform::Nrbf::ReadValue(bytes, value, desc);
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
    const fs::path file = fs::path(GetSavePath(folderName)) / (fileName + FILE_EXTENSION);
    std::string why;
    switch (ReadKey(file, fileName, value, desc, why)) {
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
    const fs::path file = fs::path(GetSavePath(folderName)) / (fileName + FILE_EXTENSION);
    KeptAsideFile notice;
    {
        // Held from the read to the move, so a save of the key cannot slip in between and be the
        // file moved aside.
        auto keyLock = KeyLock(file.string());
        std::lock_guard lock(*keyLock);
        switch (ReadKey(file, fileName, value, desc, notice.Reason)) {
        case LoadStatus::Loaded: return LoadOutcome::Loaded;
        case LoadStatus::Missing: return LoadOutcome::Missing;
        default: break;
        }
        Platform::HostLog(Platform::LogLevel::Error, "Exception while loading " + file.string() + ": " + notice.Reason);
        notice.Key = fileName;
        try {
            notice.Copy = MoveAside(file);
        } catch (const std::exception& e) {
            // Reported all the same: the player hears of it before the next save replaces it.
            notice.Reason += "; " + std::string(e.what());
        }
    }
    SaveNotices::Report(std::move(notice));
    return LoadOutcome::KeptAside;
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
    const std::string mark = std::string(FILE_EXTENSION) + KEPT_ASIDE_EXTENSION;
    const size_t at = name.rfind(mark);
    if (at == std::string::npos || at == 0) return false;
    const std::string rest = name.substr(at + mark.size());
    if (rest.empty()) return true;
    return rest.size() > 1 && rest[0] == '-' && rest.find_first_not_of("0123456789", 1) == std::string::npos;
}

void SaveManager::Delete(const std::string& fileName, const std::string& folderName) {
    CheckName(fileName, "key");
    const fs::path file = fs::path(GetSavePath(folderName)) / (fileName + FILE_EXTENSION);
    auto keyLock = KeyLock(file.string());
    std::lock_guard lock(*keyLock);
    std::error_code ec;
    fs::remove(file, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) throw fs::filesystem_error("Cannot delete", file, ec);
}

void SaveManager::DeleteAll(const std::string& folderName) {
    const fs::path dir = GetSavePath(folderName);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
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

void SaveManager::DeleteAllWithPrefix(const std::string& keyPrefix, const std::string& folderName) {
    const fs::path dir = GetSavePath(folderName);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
    std::vector<std::string> keys;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (!entry.is_directory() && name.rfind(keyPrefix, 0) == 0 && EndsWith(name, FILE_EXTENSION))
            keys.push_back(name.substr(0, name.size() - std::string(FILE_EXTENSION).size()));
    }
    for (const auto& key : keys) Delete(key, folderName);
}

void SaveManager::CopyFolder(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs) {
    const std::string source = GetSavePath(sourceDirName);
    const std::string destination = GetSavePath(destDirName);
    std::error_code ec;
    if (!fs::is_directory(source, ec)) {
        Platform::HostLog(Platform::LogLevel::Info, "Dir for copy doesn't exist: " + source);
        return;
    }
    CopyDirectory(source, destination, copySubDirs);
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

void SaveManager::InjectWriteFaultsForTests(size_t afterBytes, int times) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.faultAfterBytes = afterBytes;
    s.faultsLeft = times;
}

void SaveManager::ClearWriteFaultsForTests() {
    InjectWriteFaultsForTests(0, 0);
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.restoreFault = false;
}

void SaveManager::InjectRestoreFaultForTests() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.restoreFault = true;
}

} // namespace VexoEngine20
