/*
 * Turns template text into sprite references and insets, and an anchor into a fraction per axis.
 * The parsers trim blanks and report bad text as a FieldValueError that quotes it.
 */
#include "platform/ui/UiFields.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "platform/system/Resources.h"
#include "platform/system/Utf8.h"

namespace Platform {

float AlignmentFraction(TextAnchor anchor, Axis axis) {
    // Relies on the enum running row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives
    // 1 across and 5 / 3 = 1 gives 0.5 down.
    const int i = static_cast<int>(anchor);
    const int step = axis == Axis::Horizontal ? i % 3 : i / 3;
    return static_cast<float>(step) * 0.5f;
}

namespace FieldText {

SpriteRef ParseSpriteRef(std::string_view text) {
    std::string_view t = Utf8::Trim(text);
    if (t.empty()) return {};
    try {
        Resources::CheckPath(t);
    } catch (const std::invalid_argument&) {
        throw FieldValueError("'" + std::string(t) + "' is not a resource path");
    }
    if (!Resources::Exists(std::string(t) + ".png")) throw FieldValueError("no image at '" + std::string(t) + "' (looked for " + std::string(t) + ".png)");
    return SpriteRef{std::string(t)};
}

Insets ParseInsets(std::string_view text) {
    std::vector<float> v;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        std::string_view part = Utf8::Trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        float f = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), f);
        // from_chars stops at the first character it cannot use, so the end is checked as well:
        // "4px" would otherwise pass as 4. The empty part after a trailing comma is refused too.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size())
            throw FieldValueError("'" + std::string(text) + "' is not one number or four \"left,top,right,bottom\"");
        v.push_back(f);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (v.size() == 1) return {v[0], v[0], v[0], v[0]};
    if (v.size() == 4) return {v[0], v[1], v[2], v[3]};
    throw FieldValueError("'" + std::string(text) + "' is not one number or four \"left,top,right,bottom\"");
}

} // namespace FieldText
} // namespace Platform
