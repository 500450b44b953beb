/*
 * Implements byte-based text edits and strict integer parsing. The edits build a new string and
 * leave the input view untouched, while letter casing and trimming are left to the UTF-8 helpers.
 * ReplaceRange and ToInt throw on bad input, whereas ReplaceFirst returns the text as it was when
 * there is nothing to replace.
 */
#include "engine/core/StringExtensions.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/proceduraltext/TextReplace.h"
#include "platform/system/Utf8.h"

namespace VexoEngine20 {

std::string StringExtensions::UcFirst(std::string_view text) { return Platform::Utf8::UpperFirst(text); }

std::string StringExtensions::LcFirst(std::string_view text) { return Platform::Utf8::LowerFirst(text); }

std::string StringExtensions::FromHtml(std::string_view text) { return TextReplace::ReplaceAll(text, "<br/>", LINE_BREAK); }

int32_t StringExtensions::ToInt(std::string_view text) {
    // Only a truly empty text counts as 0; one made of blanks is empty after the trim and throws
    // below.
    if (text.empty()) return 0;
    std::string_view s = Platform::Utf8::Trim(text);
    // from_chars reads a minus but no plus, so a plus is dropped here. "+-5" keeps its plus and is
    // therefore rejected, as is a lone "+".
    if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range)
        throw std::out_of_range("\"" + std::string(text) + "\" is too large for a 32-bit integer");
    // from_chars stops at the first character it cannot use, so "12a" parses 12 and is caught only
    // by the check that the end was reached.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a whole number");
    return value;
}

std::string StringExtensions::Bold(std::string_view text) { return Platform::Format("<b>{0}</b>", text); }

std::string StringExtensions::ReplaceRange(std::string_view str, int32_t index, int32_t length,
                                           std::string_view replace) {
    // An index equal to the size is allowed and appends.
    if (index < 0 || static_cast<size_t>(index) > str.size() || length < 0)
        throw std::out_of_range("ReplaceRange: index " + std::to_string(index) + ", length " + std::to_string(length) +
                                " outside a text of " + std::to_string(str.size()));
    size_t at = static_cast<size_t>(index);
    // Clamping lets a length run past the end: in "abcdef", index 4 and length 10 remove only the
    // 2 bytes "ef".
    size_t removed = std::min(static_cast<size_t>(length), str.size() - at);
    std::string out(str.substr(0, at));
    out.append(replace);
    out.append(str.substr(at + removed));
    return out;
}

std::string StringExtensions::ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace) {
    // find would report an empty search at position 0 and the replacement would be put in front,
    // so that case is treated as not found.
    size_t pos = search.empty() ? std::string_view::npos : text.find(search);
    if (pos == std::string_view::npos) return std::string(text);
    std::string out(text.substr(0, pos));
    out.append(replace);
    out.append(text.substr(pos + search.size()));
    return out;
}

} // namespace VexoEngine20
