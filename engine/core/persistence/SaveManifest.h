#pragma once
// The manifest of a save folder: the length and checksum of every key file written since the folder
// got one, and which keys the last save wrote or deleted. A save writes and syncs every key's
// temporary file first, then the manifest (the moment the save counts as made), then puts the keys
// in place; a save cut off between the replacements is completed from the manifest at the next
// start. A key whose bytes disagree with its entry is damaged, even when it still parses.
//
// The file is plain text, one entry a line, ending in the checksum of everything before it:
//   vexo-save-manifest 2
//   w <bytes> <checksum> <key>     written by the last save
//   k <bytes> <checksum> <key>     kept from an earlier one
//   d <key>                        deleted by the last save
//   end <checksum>
// Keys are written with '%XX' for '%', spaces and bytes outside printable ASCII. Checksums are
// 16 hex digits of the word checksum (Fnv1a64Words, eight bytes a step); a key still listed with
// the byte-wise FNV-1a 64 of the first manifests has its checksum written "b" + 16 hex digits.
// Manifests of version 1 (every checksum, the end's too, byte-wise) still read.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace VexoEngine20 {

// FNV-1a 64, one byte a step: the first manifests' checksum.
uint64_t Fnv1a64(std::span<const uint8_t> bytes);
// The FNV-1a step over eight little-endian bytes at a time, each step folded (h ^= h >> 32) so a
// change in a word's high bytes reaches the low bits; the tail bytes one by one, then the length.
// The same on every host.
uint64_t Fnv1a64Words(std::span<const uint8_t> bytes);

class SaveManifest {
public:
    static constexpr const char FILE_NAME[] = "keys.manifest";
    // Far above what thousands of keys need.
    static constexpr size_t MAX_BYTES = 4u << 20;

    enum class Sum { Words, Bytes };

    struct Entry {
        uint64_t size = 0;
        uint64_t checksum = 0;
        bool lastSave = false; // written by the last save
        Sum sum = Sum::Words;   // Bytes: listed by a first manifest
        bool operator==(const Entry&) const = default;
    };

    static Entry EntryOf(std::span<const uint8_t> bytes);
    // True when the bytes are what the entry lists (by the entry's own checksum).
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
