#include "engine/core/persistence/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <system_error>

#include "platform/system/Log.h"

namespace fs = std::filesystem;

namespace VexoEngine20 {
namespace {

struct State {
    std::mutex mutex; // guards everything below
    std::map<std::string, int> held; // root -> the descriptor that holds its lock
};

State& TheState() {
    static State* state = new State; // never destroyed: the locks live as long as the process
    return *state;
}

std::string Key(const fs::path& root) {
    std::string key = root.lexically_normal().string();
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return key;
}

// The process id the holder wrote into the file, or empty.
std::string HolderOf(int fd) {
    char buffer[32] = {};
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (n <= 0) return {};
    std::string text(buffer, static_cast<size_t>(n));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text.find_first_not_of("0123456789") == std::string::npos ? text : std::string();
}

// Moves what is not a file at the lock's name to "lock.unreadable" (then "-2", ...), never over
// another; false when it cannot. Moving a name never touches the file behind it.
bool MoveAside(const fs::path& file) {
    for (int n = 1; n <= 1000; ++n) {
        const fs::path aside = file.string() + ".unreadable" + (n == 1 ? "" : "-" + std::to_string(n));
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            Platform::HostLog(Platform::LogLevel::Warning,
                              "Something that is not a file lay at " + file.string() + "; it was moved to " + aside.string());
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

// The lock file, opened read-write; -1 with errno set when it cannot be.
int OpenLockFile(const fs::path& file) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        struct stat st {};
        // A hard link there would have the pid written into the file it shares with another name.
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1) return fd;
        const int error = fd >= 0 ? EINVAL : errno;
        if (fd >= 0) ::close(fd);
        // A link, folder or FIFO there (left or planted) would lock every program out for ever.
        if ((error != ELOOP && error != EISDIR && error != EINVAL && error != ENXIO) || !MoveAside(file)) {
            errno = error;
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

} // namespace

void SaveFolderLock::Acquire(const fs::path& root, const fs::path& shownFolder) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    const std::string key = Key(root);
    if (s.held.count(key)) return;
    std::error_code made;
    fs::create_directories(root, made);
    if (made) throw SaveFolderUnwritable(made, shownFolder);
    const fs::path file = root / FILE_NAME;
    const int fd = OpenLockFile(file);
    if (fd < 0) {
        const int error = errno;
        throw SaveFolderUnwritable(std::error_code(error, std::generic_category()), shownFolder);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        const std::string holder = error == EWOULDBLOCK ? HolderOf(fd) : std::string();
        ::close(fd);
        if (error != EWOULDBLOCK)
            throw std::system_error(error, std::generic_category(), "Cannot lock the save folder " + shownFolder.string());
        throw SaveFolderInUse(shownFolder, "The save folder " + shownFolder.string() + " is in use by another program" +
                                               (holder.empty() ? std::string() : " (process " + holder + ")") +
                                               ": only one program at a time can play a save; close the other one first");
    }
    // For the message of the next one to come; the lock itself is what counts.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    s.held.emplace(key, fd);
}

bool SaveFolderLock::Holds(const fs::path& root) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.held.count(Key(root)) > 0;
}

void SaveFolderLock::Release(const fs::path& root) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    auto it = s.held.find(Key(root));
    if (it == s.held.end()) return;
    ::close(it->second); // drops the lock
    s.held.erase(it);
}

} // namespace VexoEngine20
