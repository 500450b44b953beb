#pragma once
// The manifest of a save folder: the length and checksum of every key file written since the folder
// got one, and which keys the last save wrote or deleted. A save writes and syncs every key's
// temporary file first, then the manifest (the moment the save counts as made), then puts the keys
// in place; a save cut off between the replacements is completed from the manifest at the next
// start. A key whose bytes disagree with its entry is damaged, even when it still parses.
//
// The file is plain text, one entry a line, ending in the checksum of everything before it:
//   vexo-save-manifest 1
//   w <bytes> <checksum> <key>     written by the last save
//   k <bytes> <checksum> <key>     kept from an earlier one
//   d <key>                        deleted by the last save
//   end <checksum>
// Keys are written with '%XX' for '%', spaces and bytes outside printable ASCII. Checksums are
// FNV-1a 64 in 16 hex digits.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace VexoEngine20 {

uint64_t Fnv1a64(std::span<const uint8_t> bytes);

class SaveManifest {
public:
    static constexpr const char FILE_NAME[] = "keys.manifest";
    // Far above what thousands of keys need.
    static constexpr size_t MAX_BYTES = 4u << 20;

    struct Entry {
        uint64_t size = 0;
        uint64_t checksum = 0;
        bool lastSave = false; // written by the last save
        bool operator==(const Entry&) const = default;
    };

    static Entry EntryOf(std::span<const uint8_t> bytes);
    // True when the bytes are what the entry lists.
    static bool Matches(const Entry& entry, std::span<const uint8_t> bytes);

    const Entry* Find(const std::string& key) const;
    const std::map<std::string, Entry>& Entries() const { return entries; }
    const std::vector<std::string>& DeletedByLastSave() const { return deleted; }

    // The manifest after a save of these keys (a value: written; none: deleted) over this one.
    SaveManifest After(std::span<const std::pair<std::string, std::optional<Entry>>> changes) const;

    std::string Format() const;
    // Throws std::runtime_error naming what is wrong: the text is checked line by line and in total.
    static SaveManifest Parse(std::string_view text);

    bool operator==(const SaveManifest&) const = default;

private:
    std::map<std::string, Entry> entries; // sorted: the file comes out the same for the same keys
    std::vector<std::string> deleted;
};

} // namespace VexoEngine20
