#pragma once
// Reading a whole file that may be hostile: only a regular file is read, and anything else at the
// name (a folder, FIFO, socket or device) is refused before it is opened, so a read never blocks on
// a FIFO, never runs on without end from a device and never allocates more than the cap.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Platform {

enum class FileRead { Read, Missing, Refused };

// Fills `bytes` with the file's content (Read), or says why not in `why` (Refused; also for an
// empty file). Missing: nothing at the name, or a folder on the way is missing. With followLinks
// false a symbolic link at the name is refused too.
FileRead ReadRegularFile(const std::filesystem::path& file, size_t maxBytes, bool followLinks, std::vector<uint8_t>& bytes,
                         std::string& why);

} // namespace Platform
