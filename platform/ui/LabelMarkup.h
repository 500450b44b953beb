#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/DrawList.h"

namespace Platform {

// A label's own style, which its markup adds to.
struct TextStyle {
    float fontSize = 36;
    bool bold = false;
    bool italic = false;
    Color color = Color::Black();
};

// The one place labels read their markup: <b>, <i>, <color=name|#rgb|#rrggbb|#rrggbbaa>,
// <size=N>, <link=id> with their closing tags, <br/> (also <br>, <br />) and <lt>, which reads as
// a "<" that starts no tag (EscapeLabelMarkup). Tag names are
// case-insensitive and values may be quoted. A tag that is unknown, has a bad value or has no
// partner stays as text, so any input gives runs. A closing tag pairs with the nearest open tag
// of its kind; tags opened inside that pair and not closed there stay as text. Tag colours
// replace the label's (their alpha times the label's), sizes replace its size, bold and italic add
// to its style; a line break is a "\n" in a run's text ("\r\n" and "\n" also break).
std::vector<TextRun> ParseLabelMarkup(std::string_view markup, const TextStyle& style);

// The text as it is once read as markup: every "<" becomes "<lt>". Text from outside (a name the
// player typed) goes through it before it joins a markup text, so no tag of it is read.
std::string EscapeLabelMarkup(std::string_view text);

// The text as it is, no tags read, in the label's style.
std::vector<TextRun> PlainLabelRuns(std::string_view text, const TextStyle& style);

// What the reader sees: the runs' texts joined.
std::string PlainTextOf(std::span<const TextRun> runs);
// What the reader sees of a markup text, for a terminal or a log: the same reading as a label's.
std::string PlainTextOfMarkup(std::string_view markup);

} // namespace Platform
