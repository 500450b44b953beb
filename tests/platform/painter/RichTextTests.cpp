/*
 * Parses small markup into styled spans and checks them in a compact text form, along with the
 * plain text and the list of links. A tag counts only if its name is known, its value is valid
 * and, except for breaks, its closing tag matches; otherwise its characters stay in the text.
 * Later tests lay the spans over a label's style to get draw list runs and feed the parser tens of
 * thousands of tags.
 */
#include <gtest/gtest.h>


#include "platform/painter/RichText.h"

using Platform::Color;
using Platform::RichText;

namespace {

// Spans as "style:text" joined by "|": style lists b, i, the colour, the size and the link index;
// a break is "BR" with its style.
std::string Describe(const RichText& rt) {
    std::string out;
    for (const auto& s : rt.spans) {
        if (!out.empty()) out += '|';
        std::string style;
        // Puts a comma only between parts, so a span without style keeps an empty one and prints
        // as ":text".
        auto add = [&](const std::string& part) { style += (style.empty() ? "" : ",") + part; };
        if (s.bold) add("b");
        if (s.italic) add("i");
        // The alpha is always written out, so yellow appears as #ffff00ff even when the markup
        // gave none.
        if (s.color) add(s.color->ToHex(true));
        if (s.size) {
            char b[16];
            // %g drops trailing zeros, so 48 prints as "48" and 40.5 as "40.5", and its longest
            // output fits the 16 bytes.
            std::snprintf(b, sizeof b, "%g", *s.size);
            add(b);
        }
        // The link is an index into the list of links; a negative one means the span has none.
        if (s.link >= 0) add("link" + std::to_string(s.link));
        out += s.lineBreak ? "BR" + (style.empty() ? "" : "(" + style + ")") : style + ":" + s.text;
    }
    return out;
}

TEST(RichText, ParsesTagsAndKeepsEverythingElseAsText) {
    struct Case {
        const char* name;
        std::string markup;
        std::string spans;
        std::string plain;
        std::vector<std::string> links;
    };
    // In "crossed tags" </b> closes the bold, so the <i> still open inside it turns back into
    // text, and the later </i> finds nothing to close. In "same tag nested" the first </b> ends
    // only the inner tag; x and y have the same style and join into one span. A break takes the
    // style around it, hence BR(b).
    const std::vector<Case> cases = {
        {"empty", "", "", "", {}},
        {"plain", "plain words", ":plain words", "plain words", {}},
        {"bold", "<b>bold</b> text", "b:bold|: text", "bold text", {}},
        {"italic colour name", "<i><color=yellow>word</color></i>", "i,#ffff00ff:word", "word", {}},
        {"hex colour", "<color=#FF8000>x</color>", "#ff8000ff:x", "x", {}},
        {"short hex", "<color=#abc>x</color>", "#aabbccff:x", "x", {}},
        {"hex with alpha", "<color=#11223380>x</color>", "#11223380:x", "x", {}},
        {"quoted value", "<color=\"red\">x</color>", "#ff0000ff:x", "x", {}},
        {"size", "<size=48>big</size> small", "48:big|: small", "big small", {}},
        {"fractional size", "<size=40.5>x</size>", "40.5:x", "x", {}},
        {"tag case", "<B>x</b>", "b:x", "x", {}},
        {"break", "a<br/>b", ":a|BR|:b", "a\nb", {}},
        {"break forms", "a<br>b<br />c<BR/>d", ":a|BR|:b|BR|:c|BR|:d", "a\nb\nc\nd", {}},
        {"newlines", "a\nb\r\nc", ":a|BR|:b|BR|:c", "a\nb\nc", {}},
        {"bold across a break", "<b>1. Team<br/></b>2", "b:1. Team|BR(b)|:2", "1. Team\n2", {}},
        {"nested", "<b>a<i>b</i>c</b>", "b:a|b,i:b|b:c", "abc", {}},
        {"same tag nested", "<b><b>x</b>y</b>z", "b:xy|:z", "xyz", {}},
        {"colours nested", "<color=red>a<color=blue>b</color>c</color>",
         "#ff0000ff:a|#0000ffff:b|#ff0000ff:c", "abc", {}},
        {"size inside colour", "<color=#000>a<size=20>b</size></color>", "#000000ff:a|#000000ff,20:b", "ab", {}},
        {"link", "<link=player/42>Al</link> won", "link0:Al|: won", "Al won", {"player/42"}},
        {"bold link", "<b><link=player/7>Bo</link></b>", "b,link0:Bo", "Bo", {"player/7"}},
        {"two links", "<link=a>A</link>, <link=b>B</link>", "link0:A|:, |link1:B", "A, B", {"a", "b"}},
        {"unclosed open", "<b>bold", ":<b>bold", "<b>bold", {}},
        {"close without open", "x</b>", ":x</b>", "x</b>", {}},
        {"crossed tags", "<b>a<i>b</b>c</i>", "b:a<i>b|:c</i>", "a<i>bc</i>", {}},
        {"unknown tag", "<u>x</u>", ":<u>x</u>", "<u>x</u>", {}},
        {"bad colour", "<color=nope>x</color>", ":<color=nope>x</color>", "<color=nope>x</color>", {}},
        {"bad hex", "<color=#12345>x</color>", ":<color=#12345>x</color>", "<color=#12345>x</color>", {}},
        {"negative size", "<size=-3>x</size>", ":<size=-3>x</size>", "<size=-3>x</size>", {}},
        {"size not a number", "<size=big>x</size>", ":<size=big>x</size>", "<size=big>x</size>", {}},
        {"value on b", "<b=1>x</b>", ":<b=1>x</b>", "<b=1>x</b>", {}},
        {"empty link", "<link=>x</link>", ":<link=>x</link>", "<link=>x</link>", {}},
        {"empty brackets", "<></>", ":<></>", "<></>", {}},
        {"comparison signs", "a < b > c", ":a < b > c", "a < b > c", {}},
        {"lone open bracket", "1<2 and <b>x</b>", ":1<2 and |b:x", "1<2 and x", {}},
        {"double bracket", "<<b>x</b>", ":<|b:x", "<x", {}},
        {"no closing bracket", "x <b", ":x <b", "x <b", {}},
        {"utf-8", "<b>h\xC3\xA9llo</b> \xF0\x9F\x8E\xB2", "b:h\xC3\xA9llo|: \xF0\x9F\x8E\xB2",
         "h\xC3\xA9llo \xF0\x9F\x8E\xB2", {}},
        {"utf-8 in a link id", "<link=p/\xC3\xA9>\xC3\x89</link>", "link0:\xC3\x89", "\xC3\x89", {"p/\xC3\xA9"}},
        {"malformed bytes", "\xFF<i>\xC3</i>", ":\xFF|i:\xC3", "\xFF\xC3", {}},
    };
    for (const auto& c : cases) {
        // The three views are checked apart, because a refused link must keep its characters in
        // the text and also leave no entry in the links.
        RichText rt = RichText::Parse(c.markup);
        EXPECT_EQ(Describe(rt), c.spans) << c.name;
        EXPECT_EQ(rt.PlainText(), c.plain) << c.name;
        EXPECT_EQ(rt.links, c.links) << c.name;
    }
}

TEST(RichText, PlainReadsNoTags) {
    // Line ends still become breaks here; only the tags lose their meaning.
    RichText rt = RichText::Plain("<b>x</b>\ny");
    EXPECT_EQ(Describe(rt), ":<b>x</b>|BR|:y");
}

TEST(RichText, BecomesDrawListRunsOverTheLabelsStyle) {
    const RichText rt = RichText::Parse("<b>Al</b> <color=#ff000080><size=20>x</size></color><br/><link=p/1>Bo</link>");
    const Color label{1, 1, 1, 0.5f};
    // The label's size, bold, italic and colour are the base: a size tag replaces the 36, while
    // bold from a tag is added to the label's false.
    const auto runs = rt.ToRuns(36, false, true, label);
    // "Al", the space, "x", the break and "Bo": text between tags and the break each make a run of
    // their own.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "Al");
    EXPECT_TRUE(runs[0].bold);
    EXPECT_TRUE(runs[0].italic) << "the label's italic applies to every run";
    EXPECT_EQ(runs[0].fontSize, 36);
    EXPECT_EQ(runs[0].color, label);
    EXPECT_EQ(runs[1].text, " ");
    EXPECT_EQ(runs[2].text, "x");
    EXPECT_EQ(runs[2].fontSize, 20);
    EXPECT_FLOAT_EQ(runs[2].color.r, 1);
    // The tag's alpha is hex 80, 128 / 255 or about 0.502; times the label's 0.5 that gives 0.251.
    EXPECT_NEAR(runs[2].color.a, 0.25f, 0.01f) << "a tag's alpha is multiplied by the label's";
    EXPECT_EQ(runs[3].text, "\n");
    EXPECT_EQ(runs[4].text, "Bo");
    // The span's index has been replaced by the link's own id, so a run can be used without the
    // parsed text.
    EXPECT_EQ(runs[4].link, "p/1");
    EXPECT_TRUE(runs[0].link.empty());
}

TEST(RichText, SurvivesHostileMarkup) {
    // 60000 tags nested in each other: a parser that called itself for each level could run out of
    // stack. The closing tags come in reverse order, so they all match and only the word is left.
    std::string deep;
    for (int i = 0; i < 20000; ++i) deep += "<b><color=red><link=x>";
    deep += "text";
    for (int i = 0; i < 20000; ++i) deep += "</link></color></b>";
    RichText rt = RichText::Parse(deep);
    EXPECT_EQ(rt.PlainText(), "text");
    // Links with the same id are not merged; each tag adds its own entry.
    EXPECT_EQ(rt.links.size(), 20000u);

    // No <i> is ever open, so not one tag pairs up and the text comes back unchanged. Searching
    // all open tags at each close would take 50000 x 50000 = 2.5 billion steps.
    std::string unmatched;
    for (int i = 0; i < 50000; ++i) unmatched += "<b>";
    for (int i = 0; i < 50000; ++i) unmatched += "</i>";
    EXPECT_EQ(RichText::Parse(unmatched).PlainText(), unmatched);

    // Here neither a name nor a value stands between the brackets, and all 100000 characters must
    // come back as text.
    std::string brackets(50000, '<');
    brackets += std::string(50000, '>');
    EXPECT_EQ(RichText::Parse(brackets).PlainText(), brackets);
}

} // namespace
