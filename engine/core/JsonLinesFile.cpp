/*
 * Appends single lines to a size-capped file and reads them back. Append takes the lock, resolves
 * the path and calls Write, which checks the line, opens the file, moves it aside if the line
 * would not fit, and writes. Failures come back as a text in `why`, and only the first is logged
 * as a warning. ReadLines takes the same lock and joins the rotated file with the current one.
 */
#include "engine/core/JsonLinesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/core/Logger.h"
#include "platform/system/RegularFile.h"

namespace VexoEngine20 {
namespace {

namespace fs = std::filesystem;

// Owns one descriptor and closes it on every way out of a scope; copying is disabled because two
// owners would close the same number twice.
class Fd {
public:
    explicit Fd(int fd) : fd(fd) {}
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd; }

private:
    int fd;
};

// Call it right after the failing system call, since later calls may overwrite errno.
std::string ErrnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Opens the file for appending, creating it; only a regular file, never through a link, and
// never blocking on a FIFO.
int OpenForAppend(const fs::path& file, std::string& why) {
    // O_APPEND places each write at the current end of the file, and 0600 lets only the owner read
    // or write a newly created one.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = ErrnoText("cannot be opened");
        return -1;
    }
    struct stat st {};
    // A FIFO that already has a reader opens successfully even with O_NONBLOCK, so the type is
    // checked on the open descriptor. No Fd owns it yet, hence the explicit close.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = "it is not a regular file";
        return -1;
    }
    return fd;
}

bool WriteAll(int fd, std::string_view bytes, std::string& why) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            // The signal came before any byte was written, so trying again repeats nothing.
            if (errno == EINTR) continue;
            why = ErrnoText("cannot be written");
            return false;
        }
        // A write may take only part of the data: if 4 of 10 bytes went out, the next round sends
        // the remaining 6.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

JsonLinesFile::JsonLinesFile(PathSource path, uintmax_t maxBytes) : path(std::move(path)), maxBytes(maxBytes) {}

JsonLinesFile::JsonLinesFile(fs::path file, uintmax_t maxBytes)
    : JsonLinesFile(PathSource([file = std::move(file)] { return file; }), maxBytes) {}

fs::path JsonLinesFile::Path() const { return path ? path() : fs::path(); }

fs::path JsonLinesFile::RotatedPath(const fs::path& file) {
    fs::path rotated = file;
    rotated += ROTATED_SUFFIX;
    return rotated;
}

// The flag is never cleared here, so one object warns once, even if a later failure has another
// cause or path. Append calls this with the lock held.
void JsonLinesFile::WarnOnce(const fs::path& file, const std::string& why) {
    if (warned) return;
    warned = true;
    Logger::LogWarning(file.string() + ": " + why + "; its lines are lost");
}

bool JsonLinesFile::Write(const fs::path& file, std::string_view line, std::string& why) {
    if (file.empty()) {
        why = "no file";
        return false;
    }
    // A break inside the text would make ReadLines return one record as several.
    if (line.find('\n') != std::string_view::npos || line.find('\r') != std::string_view::npos) {
        why = "a line with a line break was refused";
        return false;
    }
    const std::string text = std::string(line) + "\n";
    // The newline counts: a cap of 100 admits 99 bytes of text. Checking before the open means an
    // oversized line neither creates nor rotates a file.
    if (text.size() > maxBytes) {
        why = "a line of " + std::to_string(text.size()) + " bytes is over the cap of " + std::to_string(maxBytes);
        return false;
    }
    std::error_code ec;
    // The error code is not examined; a folder that could not be made shows up as a failed open
    // just below.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

    int fd = OpenForAppend(file, why);
    if (fd < 0) return false;
    auto out = std::make_unique<Fd>(fd);
    struct stat st {};
    if (::fstat(out->Get(), &st) != 0) {
        why = ErrnoText("cannot be examined");
        return false;
    }
    // With a cap of 100 and 90 bytes stored, a text of 10 still fits, while one of 11 moves the
    // file aside first.
    if (st.st_size > 0 && static_cast<uintmax_t>(st.st_size) + text.size() > maxBytes) {
        out.reset();
        // Replaces an earlier rotated file, so only one older generation is kept.
        if (std::rename(file.c_str(), RotatedPath(file).c_str()) != 0) {
            why = ErrnoText("cannot be moved aside when full");
            return false;
        }
        // The name is free after the rename, so this creates a new file; the old descriptor would
        // have followed the moved one.
        fd = OpenForAppend(file, why);
        if (fd < 0) return false;
        out = std::make_unique<Fd>(fd);
    }
    return WriteAll(out->Get(), text, why);
}

bool JsonLinesFile::Append(std::string_view line) {
    try {
        // Held from the path lookup to the last byte, so two threads can't both rotate the file or
        // mix their lines.
        std::lock_guard lock(mutex);
        const fs::path file = Path();
        std::string why;
        if (Write(file, line, why)) return true;
        WarnOnce(file, why);
    } catch (const std::exception& e) {
        // Writing these lines is fire-and-forget: a failure never reaches the caller.
        Logger::LogException(e);
    }
    return false;
}

std::vector<std::string> JsonLinesFile::ReadLines() const {
    std::vector<std::string> lines;
    try {
        std::lock_guard lock(mutex);
        const fs::path file = Path();
        if (file.empty()) return lines;
        // The rotated file holds the older lines, so reading it first keeps them in the order they
        // were written.
        for (const fs::path& f : {RotatedPath(file), file}) {
            std::vector<uint8_t> bytes;
            std::string why;
            // A file that can't be read, such as a rotated one that does not exist yet, is skipped
            // without a warning.
            if (Platform::ReadRegularFile(f, static_cast<size_t>(maxBytes), false, bytes, why) != Platform::FileRead::Read)
                continue;
            std::string_view rest(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            while (!rest.empty()) {
                const size_t end = rest.find('\n');
                // With no newline left, `end` is npos and this takes the whole remainder, so an
                // unterminated last line is returned too.
                std::string_view one = rest.substr(0, end);
                if (!one.empty()) lines.emplace_back(one);
                if (end == std::string_view::npos) break;
                rest.remove_prefix(end + 1);
            }
        }
    } catch (const std::exception& e) {
        Logger::LogException(e); // what was read so far stands
    }
    return lines;
}

} // namespace VexoEngine20
