/*
 * Turns a record of saved keys into checksummed text and back, and computes the checksums that
 * tell whether a key's bytes are still the recorded ones. EntryOf describes a key's bytes, After
 * merges such entries into the next manifest without altering the current one, and Format writes
 * the result as text. Parse goes the other way: it checks the size, the end line and the whole
 * text's checksum before it reads the first entry, and throws on damage. No file is touched here,
 * so reading and writing the text is the caller's work.
 */
#include "engine/core/persistence/SaveManifest.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace VexoEngine20 {
namespace {

constexpr std::string_view HEADER = "vexo-save-manifest 2";
// Format never writes this header. Entries read under it are marked Sum::Bytes, and the next
// Format writes them as "b" entries under the newer header.
constexpr std::string_view HEADER_BYTES = "vexo-save-manifest 1"; // every checksum byte-wise
constexpr const char HEX[] = "0123456789abcdef";

std::string Hex16(uint64_t value) {
    std::string out(16, '0');
    // Fills from the last digit backwards and keeps leading zeros: 0x1a gives fourteen zeros, then
    // "1a". Parse relies on the fixed width of 16.
    for (int i = 15; i >= 0; --i, value >>= 4) out[static_cast<size_t>(i)] = HEX[value & 0xf];
    return out;
}

// A space would split a key into two fields, a newline would end its line, and '%' starts an
// escape: the key "a b%" is written as "a%20b%25".
bool NeedsEscape(unsigned char c) { return c <= 0x20 || c >= 0x7f || c == '%'; }

std::string EscapeKey(const std::string& key) {
    std::string out;
    // Unsigned, so that c >> 4 stays between 0 and 15 for bytes from 0x80 up; a negative char
    // would index outside HEX.
    for (unsigned char c : key) {
        if (!NeedsEscape(c)) {
            out += static_cast<char>(c);
            continue;
        }
        out += '%';
        out += HEX[c >> 4];
        out += HEX[c & 0xf];
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

[[noreturn]] void Bad(size_t line, const std::string& what) {
    throw std::runtime_error("the save manifest is damaged at line " + std::to_string(line) + ": " + what);
}

std::string UnescapeKey(std::string_view text, size_t line) {
    if (text.empty()) Bad(line, "an empty key");
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c != '%') {
            if (NeedsEscape(c)) Bad(line, "a key holds an unescaped byte");
            out += static_cast<char>(c);
            continue;
        }
        // Both digits must exist before they are read: for "%2", i + 2 is 2, which equals the
        // size, so the key is refused.
        if (i + 2 >= text.size()) Bad(line, "a key ends inside an escape");
        const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) Bad(line, "a key holds a bad escape");
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

uint64_t ParseNumber(std::string_view text, int base, size_t line) {
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // A value beyond 64 bits comes back through ec, and the comparison with the end refuses
    // trailing characters, as in "12x".
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) Bad(line, "a bad number '" + std::string(text) + "'");
    return value;
}

// Splits at single spaces; a field is never empty.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != ' ') continue;
        out.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    return out;
}

} // namespace

uint64_t Fnv1a64(std::span<const uint8_t> bytes) {
    uint64_t hash = 14695981039346656037ULL;
    for (uint8_t b : bytes) {
        hash ^= b;
        hash *= 1099511628211ULL;
    }
    return hash;
}

uint64_t Fnv1a64Words(std::span<const uint8_t> bytes) {
    constexpr uint64_t PRIME = 1099511628211ULL;
    uint64_t hash = 14695981039346656037ULL;
    const size_t words = bytes.size() / 8;
    const uint8_t* p = bytes.data();
    for (size_t i = 0; i < words; ++i, p += 8) {
        uint64_t word = 0;
        // Going from p[7] down to p[0] leaves p[0] in the lowest eight bits whatever the host's
        // byte order, and reading single bytes puts no alignment demand on the data.
        for (int b = 7; b >= 0; --b) word = (word << 8) | p[b];
        hash = (hash ^ word) * PRIME;
        hash ^= hash >> 32;
    }
    // Takes the bytes that fill no whole word: of 20 bytes, the loop above covers 0 to 15 and this
    // one 16 to 19.
    for (size_t i = words * 8; i < bytes.size(); ++i) hash = (hash ^ bytes[i]) * PRIME;
    hash = (hash ^ static_cast<uint64_t>(bytes.size())) * PRIME;
    return hash;
}

SaveManifest::Entry SaveManifest::EntryOf(std::span<const uint8_t> bytes) {
    return {bytes.size(), Fnv1a64Words(bytes), false, Sum::Words};
}

bool SaveManifest::Matches(const Entry& entry, std::span<const uint8_t> bytes) {
    // A differing length settles the matter without hashing the bytes.
    if (entry.size != bytes.size()) return false;
    return entry.checksum == (entry.sum == Sum::Bytes ? Fnv1a64(bytes) : Fnv1a64Words(bytes));
}

const SaveManifest::Entry* SaveManifest::Find(const std::string& key) const {
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : &it->second;
}

SaveManifest SaveManifest::After(std::span<const std::pair<std::string, std::optional<Entry>>> changes) const {
    SaveManifest next;
    next.entries = entries;
    // Entries carried over lose the mark, so that after the loop below it stands just on keys this
    // save wrote. The deleted list is not copied either: it starts empty for each save.
    for (auto& [key, entry] : next.entries) entry.lastSave = false;
    for (const auto& [key, entry] : changes) {
        if (entry) {
            Entry e = *entry;
            e.lastSave = true;
            next.entries[key] = e;
            // Keeps a key out of both lists when the changes name it twice: deleted then written
            // ends as written, and written then deleted ends as deleted.
            std::erase(next.deleted, key);
        } else {
            next.entries.erase(key);
            if (std::find(next.deleted.begin(), next.deleted.end(), key) == next.deleted.end()) next.deleted.push_back(key);
        }
    }
    std::sort(next.deleted.begin(), next.deleted.end());
    return next;
}

std::string SaveManifest::Format() const {
    std::string text(HEADER);
    text += '\n';
    for (const auto& [key, e] : entries) {
        text += e.lastSave ? "w " : "k ";
        text += std::to_string(e.size) + (e.sum == Sum::Bytes ? " b" : " ") + Hex16(e.checksum) + " " + EscapeKey(key) + "\n";
    }
    for (const auto& key : deleted) text += "d " + EscapeKey(key) + "\n";
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    // Hashes the text up to and including the newline before the end line, the same range Parse
    // checks as the first endAt bytes.
    text += "end " + Hex16(Fnv1a64Words({data, text.size()})) + "\n";
    return text;
}

SaveManifest SaveManifest::Parse(std::string_view text) {
    if (text.size() > MAX_BYTES) throw std::runtime_error("the save manifest is over its size limit");
    // The search from the back cannot stop inside an intact entry, because escaped keys hold no
    // space and so never contain "end " themselves.
    const size_t endAt = text.rfind("end ");
    if (endAt == std::string_view::npos || (endAt > 0 && text[endAt - 1] != '\n'))
        throw std::runtime_error("the save manifest has no end line (cut short?)");
    std::string_view endLine = text.substr(endAt);
    // Exactly 21 characters: "end ", 16 digits and the newline. Anything appended after the end
    // line is refused here as well.
    if (endLine.size() != 4 + 16 + 1 || endLine.back() != '\n') throw std::runtime_error("the save manifest's end line is damaged");
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    const uint64_t expected = ParseNumber(endLine.substr(4, 16), 16, 0);
    // The version line says which checksum the text carries.
    const bool byteSums = text.substr(0, HEADER_BYTES.size() + 1) == std::string(HEADER_BYTES) + "\n";
    const uint64_t actual = byteSums ? Fnv1a64({data, endAt}) : Fnv1a64Words({data, endAt});
    if (actual != expected) throw std::runtime_error("the save manifest's checksum does not match its text");

    SaveManifest out;
    size_t lineNo = 0;
    size_t pos = 0;
    while (pos < endAt) {
        // Always finds a newline, because the character just before endAt was checked to be one;
        // pos therefore never passes endAt.
        const size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl - pos);
        pos = nl + 1;
        ++lineNo;
        if (lineNo == 1) {
            if (line != HEADER && line != HEADER_BYTES) Bad(lineNo, "not a save manifest of this version");
            continue;
        }
        const auto f = Fields(line);
        if (f[0] == "w" || f[0] == "k") {
            if (f.size() != 4) Bad(lineNo, "an entry needs its length, checksum and key");
            std::string_view sum = f[2];
            // 'b' is itself a hex digit, so the length decides: 17 characters starting with 'b'
            // are a marked byte-wise sum, while 16 are a word sum even when the first is 'b'.
            // Version 1 sums carry no mark, so nothing is stripped from them.
            const bool bytesSum = byteSums || (sum.size() == 17 && sum.front() == 'b');
            if (!byteSums && bytesSum) sum.remove_prefix(1);
            if (sum.size() != 16) Bad(lineNo, "a checksum is not 16 hex digits");
            Entry e{ParseNumber(f[1], 10, lineNo), ParseNumber(sum, 16, lineNo), f[0] == "w", bytesSum ? Sum::Bytes : Sum::Words};
            if (!out.entries.emplace(UnescapeKey(f[3], lineNo), e).second) Bad(lineNo, "a key is listed twice");
        } else if (f[0] == "d") {
            if (f.size() != 2) Bad(lineNo, "a deleted key needs its key");
            out.deleted.push_back(UnescapeKey(f[1], lineNo));
        } else {
            Bad(lineNo, "an unknown line");
        }
    }
    // Reached with no line read when the text begins with its end line, which makes endAt 0.
    if (lineNo == 0) Bad(1, "no header");
    // The order After leaves, so a manifest parsed from Format's text compares equal to the one
    // that wrote it.
    std::sort(out.deleted.begin(), out.deleted.end());
    return out;
}

} // namespace VexoEngine20
