/*
 * Checks how label markup becomes styled runs, how it is reduced to plain text and how typed text
 * is escaped to pass through it unchanged. Parsed runs go through Describe, which folds them into
 * one short string that a table row can state. Text then makes the round trip from escaping
 * through parsing to plain text, and the last test takes markup straight to plain text.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/LabelMarkup.h"

using namespace Platform;

namespace {

// Runs as "style:text" joined by "|", adjacent runs of one style merged (how a parser splits
// them is its own business): b, i, a colour other than the label's, a size other than 36, a link.
std::string Describe(const std::vector<TextRun>& runs, const TextStyle& style = {}) {
    // Merging works on a copy and compares every style field and the link, so two neighbouring
    // links with different targets stay apart even when they look alike.
    std::vector<TextRun> merged;
    for (const auto& r : runs) {
        if (!merged.empty()) {
            TextRun& last = merged.back();
            if (last.bold == r.bold && last.italic == r.italic && last.color == r.color && last.fontSize == r.fontSize && last.link == r.link) {
                last.text += r.text;
                continue;
            }
        }
        merged.push_back(r);
    }
    std::string out;
    for (const auto& r : merged) {
        std::string s;
        auto add = [&](const std::string& part) { s += (s.empty() ? "" : ",") + part; };
        if (r.bold) add("b");
        if (r.italic) add("i");
        // The eight-digit form with alpha appears only when the colour is not opaque: opaque red
        // reads #ff0000, red at alpha 128 reads #ff000080.
        if (!(r.color == style.color)) add(r.color.ToHex(r.color.a < 1));
        // Colour and size are shown only where they differ from the style passed in, so the caller
        // must pass the same style it gave the parser. Bold and italic are shown even when they
        // come from that style.
        if (r.fontSize != style.fontSize) {
            char b[16];
            std::snprintf(b, sizeof b, "%g", r.fontSize);
            add(b);
        }
        if (!r.link.empty()) add("link(" + r.link + ")");
        out += (out.empty() ? "" : "|") + s + ":" + r.text;
    }
    return out;
}

TEST(LabelMarkup, ReadsTagsAndShowsAnythingElseAsText) {
    struct Case {
        const char* markup;
        const char* runs;
    };
    // A tag takes effect only when its closing tag is found. In "<b>a<i>b</b>c</i>" the </b>
    // closes the bold run over the still open <i>, which turns into text inside it, and the later
    // </i> then has nothing to close.
    const std::vector<Case> cases = {
        {"", ""},
        {"plain words", ":plain words"},
        {"<b>Hello</b> Al", "b:Hello|: Al"},
        {"<i><color=yellow>word</color></i> rest", "i,#ffff00:word|: rest"},
        {"<color=#FF8000>x</color><color=\"#abc\">y</color>", "#ff8000:x|#aabbcc:y"},
        {"<size=48>big</size> small", "48:big|: small"},
        {"<B>case</b>", "b:case"},
        {"a<br/>b<br>c<BR />d\r\ne", ":a\nb\nc\nd\ne"},
        {"<b>a<i>b</i>c</b>", "b:a|b,i:b|b:c"},
        {"<color=red>a<color=blue>b</color>c</color>", "#ff0000:a|#0000ff:b|#ff0000:c"},
        {"Go <link=quest/7>there</link> now", ":Go |link(quest/7):there|: now"},
        {"<b><link=a>A</link></b>, <link=b>B</link>", "b,link(a):A|:, |link(b):B"},
        // Unbalanced, crossed and unknown tags, bad values: text, never a crash.
        {"<b>bold", ":<b>bold"},
        {"x</b>", ":x</b>"},
        {"<b>a<i>b</b>c</i>", "b:a<i>b|:c</i>"},
        {"<u>x</u>", ":<u>x</u>"},
        {"<color=nope>x</color>", ":<color=nope>x</color>"},
        {"<size=-3>x</size><size=big>y</size>", ":<size=-3>x</size><size=big>y</size>"},
        {"<link=>x</link>", ":<link=>x</link>"},
        {"<b=1>x</b>", ":<b=1>x</b>"},
        {"a < b > c", ":a < b > c"},
        {"<<b>x</b>", ":<|b:x"},
        {"x <b", ":x <b"},
        {"<b>h\xC3\xA9llo</b> \xF0\x9F\x8E\xB2", "b:h\xC3\xA9llo|: \xF0\x9F\x8E\xB2"},
    };
    for (const auto& c : cases) EXPECT_EQ(Describe(ParseLabelMarkup(c.markup, {})), c.runs) << c.markup;
}

TEST(LabelMarkup, TagsBuildOnTheLabelsOwnStyleAndPlainTextDropsThem) {
    // Size 40, bold, not italic, half-transparent black. The 40 never appears in the expected
    // string because it equals the base style, while "b" appears on each run.
    TextStyle style{40, true, false, Color::FromRgba8(0, 0, 0, 128)};
    auto runs = ParseLabelMarkup("a<color=red>b</color><i>c</i>", style);
    EXPECT_EQ(Describe(runs, style), "b:a|b,#ff000080:b|b,i:c") << "a tag colour keeps the label's alpha; bold stays on";
    EXPECT_EQ(PlainTextOf(ParseLabelMarkup("<b>1.</b> Team<br/><link=x>2</link> <u>", {})), "1. Team\n2 <u>");
    EXPECT_EQ(PlainTextOf(PlainLabelRuns("<b>typed</b>", {})), "<b>typed</b>");
}

// A typed text inside markup reads back exactly as typed, taking the style around it and opening
// or closing nothing.
TEST(LabelMarkup, EscapedTextReadsBackAsTypedInsideMarkup) {
    // "<lt>" is itself the escape for "<", so typing it literally is the hard case: it must not
    // come back as a single "<".
    const char* typed[] = {"<b>Bold</b>", "</b>", "<br/>", "<lt>", "<<x>>", "a<b", "<color=red>", "plain", ""};
    for (const char* text : typed) {
        const std::string escaped = EscapeLabelMarkup(text);
        EXPECT_EQ(PlainTextOf(ParseLabelMarkup(escaped, {})), text) << escaped;
        // For "plain" the expected string is "b:plain|:!". Empty text leaves no bold run at all,
        // only ":!", hence the three conditionals.
        EXPECT_EQ(Describe(ParseLabelMarkup("<b>" + escaped + "</b>!", {})), std::string(*text ? "b:" : "") + text + (*text ? "|" : "") + ":!")
            << escaped;
    }
}

// The texts the writers hand to a terminal: links, bold names, line breaks and escaped names all
// read back as the label shows them.
TEST(LabelMarkup, PlainTextOfMarkupReadsEveryEscapeTheWritersEmit) {
    // An escape is read once and its result is not read again: "<lt>lt>" becomes "<lt>" and stops
    // there, and "<lt>b>" yields a visible "<b>" that does not switch bold on.
    const std::pair<const char*, const char*> cases[] = {
        {"<b><b><link=player/p1>Ana <lt>i>Ruiz<lt>/i> & Co</link></b></b> homered", "Ana <i>Ruiz</i> & Co homered"},
        {"<b>the Port <lt> Bay Gulls</b>", "the Port < Bay Gulls"},
        {"typed <lt>lt> stays", "typed <lt> stays"},
        {"Final<br/>score<br>3-2", "Final\nscore\n3-2"},
        {"<i>quoted</i> <color=#ff0000>red</color> <size=20>big</size>", "quoted red big"},
        {"a <lt>b>not bold<lt>/b>", "a <b>not bold</b>"},
        {"no markup at all", "no markup at all"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(PlainTextOfMarkup(markup), plain) << markup;
}

} // namespace
