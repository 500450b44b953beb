#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace VexoEngine20 {

// A local file of JSON values, one per line: the analytics of headless runs and the desktop
// stand-ins of the phone's services write their events here.
//
// - Appending never throws: a line that cannot be written is lost, and the first loss logs one
//   warning in the development log.
// - The file is capped: a line that would take it past the cap first moves it to "<file>.1"
//   (replacing the older one), so at most two files of at most the cap each stay on disk. A line
//   longer than the cap on its own is lost.
// - Only a regular file is written: a link, folder or FIFO at the name loses the line, so a
//   planted link cannot redirect the writes.
class JsonLinesFile {
public:
    static constexpr uintmax_t DEFAULT_MAX_BYTES = uintmax_t{1} << 20;
    static constexpr const char ROTATED_SUFFIX[] = ".1";

    // Asked at every write: a file under the save root follows the root when it changes.
    using PathSource = std::function<std::filesystem::path()>;

    explicit JsonLinesFile(PathSource path, uintmax_t maxBytes = DEFAULT_MAX_BYTES);
    explicit JsonLinesFile(std::filesystem::path path, uintmax_t maxBytes = DEFAULT_MAX_BYTES);
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    std::filesystem::path Path() const;
    uintmax_t MaxBytes() const { return maxBytes; }
    // "<file>.1": where the file goes when it is full.
    static std::filesystem::path RotatedPath(const std::filesystem::path& file);

    // Appends the line and a line break. The line must hold no line break itself (a JSON writer
    // escapes them). False when the line is lost.
    bool Append(std::string_view line);

    // The lines of the older file, then of the current one. A missing or unreadable file gives none.
    std::vector<std::string> ReadLines() const;

private:
    bool Write(const std::filesystem::path& file, std::string_view line, std::string& why);
    void WarnOnce(const std::filesystem::path& file, const std::string& why);

    PathSource path;
    uintmax_t maxBytes;
    mutable std::mutex mutex;
    bool warned = false;
};

} // namespace VexoEngine20
