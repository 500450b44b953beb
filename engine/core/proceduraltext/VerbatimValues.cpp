/*
 * Hides values from the template passes by swapping each for a short numbered placeholder, and
 * puts them back at the end. Protecting appends an entry to this table and returns OPEN, the
 * decimal id and CLOSE; resolving scans a text once and looks each id up in the same table. The
 * table must therefore live until the text has been resolved. Entries are never removed, so one
 * table can resolve several texts.
 */
#include "engine/core/proceduraltext/VerbatimValues.h"

#include <atomic>

#include "engine/core/proceduraltext/TextReplace.h"

namespace VexoEngine20 {
namespace {
// Control characters never written by a template author; the id between them is decimal, so a
// placeholder holds no letter and none of the characters the template passes look for.
constexpr char OPEN = '\x01';
constexpr char CLOSE = '\x02';
constexpr size_t MAX_DIGITS = 20; // a uint64_t in decimal
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
std::atomic<uint64_t> nextId{1};
} // namespace

std::string VerbatimValues::Protect(std::string_view value) { return Add(value, false); }

std::string VerbatimValues::ProtectMarkup(std::string_view markup) { return Add(markup, true); }

std::string VerbatimValues::Add(std::string_view value, bool markup) {
    // Relaxed order is enough because the counter only has to give distinct ids; no other data is
    // published through it.
    uint64_t id = nextId.fetch_add(1, std::memory_order_relaxed);
    values.push_back({id, std::string(value), markup});
    std::string out(1, OPEN);
    out += std::to_string(id);
    out += CLOSE;
    return out;
}

std::string VerbatimValues::Replace(std::string_view text, std::string_view token, std::string_view value) {
    // Without this test a token that does not occur would still add an entry to the table.
    if (token.empty() || text.find(token) == std::string_view::npos) return std::string(text);
    return TextReplace::ReplaceAll(text, token, Protect(value));
}

std::string VerbatimValues::ReplaceMarkup(std::string_view text, std::string_view token, std::string_view markup) {
    if (token.empty() || text.find(token) == std::string_view::npos) return std::string(text);
    return TextReplace::ReplaceAll(text, token, ProtectMarkup(markup));
}

std::string VerbatimValues::Resolve(std::string_view text) const { return ResolveWith(text, false); }

std::string VerbatimValues::ResolveMarkup(std::string_view text) const { return ResolveWith(text, true); }

// Works in one pass over the input. A text must go through once only: the inserted marker itself
// begins with the escaped character and would be escaped again.
std::string VerbatimValues::EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += "<lt>";
        else
            out += c;
    }
    return out;
}

std::string VerbatimValues::ResolveWith(std::string_view text, bool escape) const {
    if (values.empty() || text.find(OPEN) == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find(OPEN, i);
        if (open == std::string_view::npos) break;
        out.append(text, i, open - i);
        size_t j = open + 1;
        uint64_t id = 0;
        bool digits = false;
        // j - open is one more than the digits read so far, so at most MAX_DIGITS digits are
        // taken.
        while (j < text.size() && IsDigit(text[j]) && j - open <= MAX_DIGITS) {
            id = id * 10 + static_cast<uint64_t>(text[j] - '0');
            digits = true;
            ++j;
        }
        const Entry* found = nullptr;
        if (digits && j < text.size() && text[j] == CLOSE) {
            for (const auto& entry : values)
                if (entry.id == id) {
                    found = &entry;
                    break;
                }
        }
        if (found) {
            // The scan goes on behind the placeholder in the source text, so placeholder-like
            // bytes inside a value are not resolved.
            out += escape && !found->markup ? EscapeMarkup(found->value) : found->value;
            i = j + 1;
        } else {
            // An unknown or malformed placeholder loses nothing: OPEN is copied here and the bytes
            // after it follow as ordinary text.
            out += OPEN;
            i = open + 1;
        }
    }
    out.append(text, i, std::string_view::npos);
    return out;
}

size_t VerbatimValues::PlaceholderLengthAt(std::string_view text, size_t at) {
    if (at >= text.size() || text[at] != OPEN) return 0;
    size_t j = at + 1;
    while (j < text.size() && IsDigit(text[j]) && j - at <= MAX_DIGITS) ++j;
    // For OPEN, "12", CLOSE with at = 0, j stops at 3 and the length is 4; without a digit the
    // result is 0.
    return j > at + 1 && j < text.size() && text[j] == CLOSE ? j + 1 - at : 0;
}

size_t VerbatimValues::PlaceholderLengthBefore(std::string_view text, size_t end) {
    if (end == 0 || end > text.size() || text[end - 1] != CLOSE) return 0;
    size_t j = end - 1; // text[j] is CLOSE; digits run back from j - 1
    while (j > 0 && IsDigit(text[j - 1]) && end - j <= MAX_DIGITS) --j;
    // The same four bytes with end = 4: j runs from 3 back to 1, text[0] is OPEN, and the length
    // is 4 - 0 = 4.
    return j + 1 < end && j > 0 && text[j - 1] == OPEN ? end - (j - 1) : 0;
}

} // namespace VexoEngine20
