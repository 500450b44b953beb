#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system/Format.h"

namespace VexoEngine20 {

// Text helpers. Positions and lengths are in bytes of the UTF-8 text, as std::string::find
// gives them; first-letter casing works on whole code points.
class StringExtensions {
public:
    static std::string UcFirst(std::string_view text);
    static std::string LcFirst(std::string_view text);
    static bool IsNotEmpty(std::string_view text) { return !text.empty(); }
    // Every "<br/>" becomes a line break.
    static std::string FromHtml(std::string_view text);
    // 0 for the empty text; else the whole text as a 32-bit integer (blanks around it and a sign
    // allowed). Throws std::invalid_argument when it is not one, std::out_of_range when too big.
    static int32_t ToInt(std::string_view text);
    static std::string Bold(std::string_view text);
    template <class... A>
    static std::string Format(std::string_view text, const A&... args) {
        return Platform::Format(text, args...);
    }
    // Removes min(length, size - index) bytes at index, then inserts `replace` there. An index
    // outside the text or a negative length throws std::out_of_range.
    static std::string ReplaceRange(std::string_view str, int32_t index, int32_t length, std::string_view replace);
    // Only the first occurrence; an empty `search` leaves the text unchanged.
    static std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace);

    static constexpr std::string_view LINE_BREAK = "\n";
};

} // namespace VexoEngine20
