#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/DrawList.h"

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

// Markup of labels: <b>, <i>, <color=name|#rgb|#rrggbb|#rrggbbaa> (Color::Parse), <size=N>, <link=id> with
// their closing tags, and <br/> (also <br>, <br />). Tag names are case-insensitive and values may
// be quoted. A tag that is unknown, has a bad value, or has no partner is kept as plain text, so any
// input parses. "\n" breaks a line like <br/>.
struct RichText {
    std::vector<RichSpan> spans;
    std::vector<std::string> links; // ids, in order of appearance

    static RichText Parse(std::string_view markup);
    // The text as it is, no tags read; line breaks still split.
    static RichText Plain(std::string_view text);

    // What the reader sees: span texts with "\n" for each break.
    std::string PlainText() const;
    // The spans as draw-list runs over a label's own style: sizes and colours from tags replace
    // the label's (a tag's alpha is multiplied by the label's), bold and italic add to it, a link
    // span carries its id, and a break is a run of "\n".
    std::vector<TextRun> ToRuns(float fontSize, bool bold, bool italic, Color color) const;
};

} // namespace Platform
