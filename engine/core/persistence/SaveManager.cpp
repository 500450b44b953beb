#include "engine/core/persistence/SaveManager.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/serialization/Nrbf.h"
#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/SerializationError.h"
#include "platform/system/Log.h"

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

[[noreturn]] void ThrowErrno(const std::string& what, const fs::path& p) {
    throw std::system_error(errno, std::generic_category(), what + " " + p.string());
}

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

// Creates or truncates the file, writes the bytes and flushes them to the disk.
void WriteFileSynced(const fs::path& p, std::span<const uint8_t> bytes) {
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) ThrowErrno("Cannot create", p);
    try {
        if (auto limit = TakeWriteFault()) {
            WriteAll(fd, bytes.data(), std::min(*limit, bytes.size()), p);
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device),
                                    "Write failed (injected) " + p.string());
        }
        WriteAll(fd, bytes.data(), bytes.size(), p);
        if (::fdatasync(fd) != 0) ThrowErrno("Cannot flush", p);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0) ThrowErrno("Cannot close", p);
}

std::vector<uint8_t> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot open " + p.string());
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0) throw std::runtime_error("Cannot read " + p.string());
    in.seekg(0, std::ios::beg);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size))
        throw std::runtime_error("Cannot read " + p.string());
    return bytes;
}

fs::path DefaultHostFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg);
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share";
    return fs::current_path();
}

void CopyDirectory(const fs::path& source, const fs::path& destination, bool copySubDirs) {
    fs::create_directories(destination);
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.is_directory()) {
            if (copySubDirs) CopyDirectory(entry.path(), destination / entry.path().filename(), true);
        } else if (entry.is_regular_file()) {
            fs::copy_file(entry.path(), destination / entry.path().filename(), fs::copy_options::overwrite_existing);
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
    const fs::path backup = temp.string() + BACKUP_EXTENSION;

    auto keyLock = KeyLock(file.string());
    std::lock_guard lock(*keyLock);
    fs::create_directories(dir);
    try {
        WriteFileSynced(temp, bytes);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw;
    }
    // The previous content is kept under the backup name until the new file is in place.
    std::error_code ec;
    if (fs::exists(file, ec)) {
        fs::remove(backup, ec);
        fs::create_hard_link(file, backup, ec); // best effort: the rename below is atomic anyway
    }
    fs::rename(temp, file); // replaces in one step: readers see the old or the new file, never a mix
    fs::remove(backup, ec);
    // No fsync of the folder: the data is on disk before the rename, so after a power cut the key
    // holds the old or the new file, both whole. Syncing the folder on every save halved save rates.
}

bool SaveManager::Load(const std::string& fileName, const std::string& folderName, void* value,
                       const Platform::TypeDesc& desc) {
    CheckName(fileName, "key");
    const fs::path dir = GetSavePath(folderName);
    const fs::path file = dir / (fileName + FILE_EXTENSION);
    std::error_code ec;
    if (!fs::exists(dir, ec) || !fs::exists(file, ec)) return false;
    try {
        std::vector<uint8_t> bytes = ReadAll(file);
        if (bytes.empty()) throw Platform::SerializationError(file.string() + ": the file is empty");
        Platform::Nrbf::ReadValue(bytes, value, desc);
        return true;
    } catch (const Platform::InvalidCastError&) {
        throw; // a readable file of another class: the caller's error
    } catch (const std::exception& e) {
        Platform::HostLog(Platform::LogLevel::Error, "Exception while loading " + file.string() + ": " + e.what());
        return false;
    }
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
        if (!entry.is_directory()) files.push_back(entry.path());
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
