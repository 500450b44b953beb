#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/painter/Geometry.h"

namespace Platform {

// One stretch of text with one style. A line break is a span of its own with no text.
struct RichSpan {
    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;  // none: the label's colour
    std::optional<float> size;   // none: the label's font size (canvas units)
    int link = -1;               // index into RichText::links, -1 outside links
    bool lineBreak = false;
    friend bool operator==(const RichSpan&, const RichSpan&) = default;
};

// Markup of labels: <b>, <i>, <color=name|#rgb|#rgba|#rrggbb|#rrggbbaa>, <size=N>, <link=id> with
// their closing tags, and <br/> (also <br>, <br />). Tag names are case-insensitive and values may
// be quoted. A tag that is unknown, has a bad value, or has no partner is kept as plain text, so any
// input parses. "\n" breaks a line like <br/>.
struct RichText {
    std::vector<RichSpan> spans;
    std::vector<std::string> links; // ids, in order of appearance

    static RichText Parse(std::string_view markup);
    // The text as it is, no tags read; line breaks still split.
    static RichText Plain(std::string_view text);
    // A colour value as the color tag reads it: one of the named colours or a hex form.
    static std::optional<Color> ParseColor(std::string_view value);

    // What the reader sees: span texts with "\n" for each break.
    std::string PlainText() const;
};

} // namespace Platform
