/*
 * Checks the kind of file by name, opens it, checks the open descriptor again, compares the size
 * with the cap and only then allocates and reads. Each failure returns at once, with a reason in
 * `why` unless the file is missing. `bytes` may already have been resized when a read fails, so
 * its content counts only after Read.
 */
#include "platform/system/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Platform {
namespace {

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

// Closes the descriptor on every return after the open.
struct Fd {
    int fd;
    ~Fd() { ::close(fd); }
};

} // namespace

FileRead ReadRegularFile(const std::filesystem::path& file, size_t maxBytes, bool followLinks, std::vector<uint8_t>& bytes,
                         std::string& why) {
    struct stat st {};
    if ((followLinks ? ::stat(file.c_str(), &st) : ::lstat(file.c_str(), &st)) != 0) {
        // ENOTDIR means a part of the path before the name is not a folder: with a plain file "a",
        // "a/b" is Missing.
        if (errno == ENOENT || errno == ENOTDIR) return FileRead::Missing;
        why = std::string("cannot be examined: ") + std::strerror(errno);
        return FileRead::Refused;
    }
    if (!S_ISREG(st.st_mode)) {
        why = "it is " + KindOf(st.st_mode) + ", not a regular file";
        return FileRead::Refused;
    }
    // Non-blocking and without following a link, in case the name was swapped since the check.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW);
    const int fd = ::open(file.c_str(), flags);
    if (fd < 0) {
        if (errno == ENOENT) return FileRead::Missing;
        why = std::string("cannot be opened: ") + std::strerror(errno);
        return FileRead::Refused;
    }
    const Fd closer{fd};
    // Asks the descriptor, not the name, so the answer and the size used below belong to the file
    // that is read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "it is not a regular file";
        return FileRead::Refused;
    }
    // Comes before the resize, which bounds the allocation; exactly maxBytes still passes.
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        why = "it holds " + std::to_string(st.st_size) + " bytes, over the limit of " + std::to_string(maxBytes) + " bytes";
        return FileRead::Refused;
    }
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    // One read may deliver fewer bytes than asked, so each continues at `got`. Bytes appended
    // after the size was taken are not read.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            why = std::string("cannot be read: ") + std::strerror(errno);
            return FileRead::Refused;
        }
        if (n == 0) break; // shrunk since: what is there is all there is
        got += static_cast<size_t>(n);
    }
    // Cuts the unfilled tail: of 100 expected bytes with 60 read, 60 remain.
    bytes.resize(got);
    if (bytes.empty()) {
        why = "the file is empty";
        return FileRead::Refused;
    }
    return FileRead::Read;
}

} // namespace Platform
