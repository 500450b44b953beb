/*
 * Exercises a text engine that turns styled runs into positioned line pieces, and checks wrapping,
 * alignment, hit testing, measuring and rasterizing against widths the engine itself reports, so
 * no font's pixel sizes are written down here. Markup is parsed to runs, the runs are laid out in
 * a box, and the pieces are read back either one by one or joined into lines. The fixture keeps
 * the parsed runs beside the engine, because a piece's source, RectsOf and RunAt speak of runs by
 * their index. Each test reads what it needs from one layout before it asks for the next. The last
 * test stands outside the fixture, as it needs an engine without fonts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include <string>

#include "platform/painter/FontTextMetrics.h"
#include "platform/painter/RichText.h"
#include "platform/painter/TextEngine.h"
#include "platform/scene/TextMetrics.h"
#include "platform/system/Log.h"
#include "platform/system/Utf8.h"

using namespace Platform;

namespace {

// The size is only the default: a size tag in the markup overrides it, so "<size=60>" gives a run
// of 60 in a text parsed at 36.
std::vector<TextRun> Runs(const std::string& markup, float size) {
    return RichText::Parse(markup).ToRuns(size, false, false, Color::White());
}

class TextEngineTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so missing fonts show up once with
    // the engine's own message and not as a string of wrong widths.
    void SetUp() override { ASSERT_TRUE(text.HasFonts()) << text.Error(); }

    // Replaces the runs member, so that after the call a test can look up in it the run index a
    // layout reports. Tests that care only about wrapping pass a box height of 0, which does not
    // limit the number of lines.
    const TextLayout& Lay(const std::string& markup, float size, Vec2 box, HAlign h = HAlign::Left,
                          VAlign v = VAlign::Top, bool wrap = true) {
        runs = Runs(markup, size);
        return text.Layout(runs, box, h, v, wrap);
    }

    // The pieces of each line joined, one string per line.
    static std::vector<std::string> Lines(const TextLayout& l) {
        // Groups by baseline, which relies on the pieces of one line sharing exactly the same
        // float and standing next to each other. An empty line has no piece and so gives no
        // string: "a<br/><br/>b" would yield two entries here while lineCount is 3.
        std::vector<std::string> lines;
        // A value no real baseline takes, so the first piece opens a line and back() is not called
        // on an empty vector.
        float baseline = -1e9f;
        for (const auto& r : l.runs) {
            if (r.baseline != baseline) lines.emplace_back(), baseline = r.baseline;
            lines.back() += r.text;
        }
        return lines;
    }

    TextEngine text;
    std::vector<TextRun> runs;
};

TEST_F(TextEngineTest, WrapsAtSpacesWithinTheBoxWidth) {
    const std::string sentence = "The quick brown fox jumps over the lazy dog near the old guild hall";
    for (float width : {200.0f, 320.0f, 500.0f, 900.0f}) {
        const TextLayout& l = Lay(sentence, 36, {width, 0});
        auto lines = Lines(l);
        std::string joined;
        for (const auto& line : lines) {
            EXPECT_FALSE(line.empty());
            EXPECT_NE(line.front(), ' ') << "a wrapped line starts with the space it broke at";
            EXPECT_NE(line.back(), ' ');
            // Puts back the one space each break swallowed. The sentence has single spaces
            // throughout, so any lost or split word makes the result differ from it.
            joined += (joined.empty() ? "" : " ") + line;
        }
        EXPECT_EQ(joined, sentence) << "width " << width << ": words lost or split";
        // Half a unit of slack absorbs the rounding of summed float widths.
        for (const auto& r : l.runs) EXPECT_LE(r.x + r.width, width + 0.5f) << r.text;
        EXPECT_EQ(l.lineCount, static_cast<int>(lines.size()));
        // Each line but the last could not take the next line's first word.
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            // When the next line is a single word, find gives npos and substr takes the whole
            // line.
            std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
            EXPECT_GT(text.MeasureWidth(lines[i] + " " + next, 36), width) << lines[i];
        }
    }
    // The same sentence at its measured width plus one must not wrap, and with wrapping off even a
    // box of 200 leaves it on one line.
    const float full = text.MeasureWidth(sentence, 36);
    EXPECT_EQ(Lay(sentence, 36, {full + 1, 0}).lineCount, 1);
    EXPECT_EQ(Lay(sentence, 36, {200, 0}, HAlign::Left, VAlign::Top, false).lineCount, 1) << "no wrap";
}

TEST_F(TextEngineTest, BreaksAWordLongerThanALineBetweenCodePoints) {
    std::string word;
    // Each letter takes two bytes, so a cut made by byte count could land between them and leave
    // both lines with invalid UTF-8.
    for (int i = 0; i < 16; ++i) word += "\xC3\xA9"; // é
    const TextLayout& l = Lay("go " + word, 40, {120, 0});
    auto lines = Lines(l);
    // "go" on its own line and at least two pieces of the word; with fewer, the word would not
    // have been cut at all.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "go");
    std::string rejoined;
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_TRUE(Utf8::IsValid(lines[i])) << "cut inside a sequence";
        rejoined += lines[i];
    }
    EXPECT_EQ(rejoined, word);
    for (const auto& r : l.runs) EXPECT_LE(r.x + r.width, 120.5f);
    // A box narrower than one letter still makes progress, one code point a line.
    EXPECT_EQ(Lay("abc", 40, {1, 0}).lineCount, 3);
}

// A word longer than a line costs about what a text of the same length with spaces costs: the
// line it is cut into is measured, never the rest of the word for each line.
TEST_F(TextEngineTest, AWordOfAMegabyteLaysOutAsFastAsASpacedTextOfItsLength) {
    constexpr size_t LENGTH = 1u << 20;
    std::string word(LENGTH, 'w');
    std::string spaced;
    while (spaced.size() < LENGTH) spaced += "wwwwwww ";
    // Keeps the two lengths equal whatever LENGTH is. With 1048576 bytes and 8 per append, the
    // loop stops exactly on the length and nothing is trimmed.
    spaced.resize(LENGTH);
    // Times the parse together with the layout, since Lay does both; the two texts bear that cost
    // alike. The line count comes back through the reference.
    auto seconds = [&](const std::string& s, int& lines) {
        const auto start = std::chrono::steady_clock::now();
        lines = Lay(s, 24, {480, 0}).lineCount;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    int spacedLines = 0, wordLines = 0;
    const double spacedTime = seconds(spaced, spacedLines);
    const double wordTime = seconds(word, wordLines);
    // Shows that both texts really wrapped, as a layout that gave up early would win the race.
    EXPECT_GT(wordLines, 1000);
    EXPECT_GT(spacedLines, 1000);
    // A ratio, not a time: the machine's speed cancels out. Quadratic cost gives hundreds.
    std::printf("1 MB laid out: one word %.3f s, spaced %.3f s\n", wordTime, spacedTime);
    // The constant keeps timer noise from failing the test when the spaced text is very quick: 0.1
    // s for it allows the word 0.85 s.
    EXPECT_LT(wordTime, 8 * spacedTime + 0.05) << "word " << wordTime << " s, spaced " << spacedTime << " s";

    // The estimate the headless scene lays out with, the same way.
    const ApproximateTextMetrics approximate;
    // Builds the run by hand, so no parsing is timed here, and uses the same size 24 and width 480
    // as above.
    auto estimated = [&](const std::string& s, float& height) {
        TextRun run;
        run.text = s;
        run.fontSize = 24;
        const auto start = std::chrono::steady_clock::now();
        height = approximate.Measure({&run, 1}, 480, 1).y;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    float spacedHeight = 0, wordHeight = 0;
    const double spacedEstimate = estimated(spaced, spacedHeight);
    const double wordEstimate = estimated(word, wordHeight);
    // Measure returns a size and no line count, so the height is the evidence that the word was
    // broken into many lines.
    EXPECT_GT(wordHeight, 1000 * 24.0f);
    EXPECT_LT(wordEstimate, 8 * spacedEstimate + 0.05) << "word " << wordEstimate << " s, spaced " << spacedEstimate << " s";
}

TEST_F(TextEngineTest, StylesRunsAndKeepsAWordWhole) {
    const TextLayout& l = Lay("Hi <b>Al</b>ice and <size=60>big</size>", 36, {2000, 0});
    // The style changes cut the text into "Hi ", "Al", "ice and " and "big"; the box is wide
    // enough to keep them on one line.
    ASSERT_EQ(l.runs.size(), 4u);
    EXPECT_EQ(l.runs[1].text, "Al");
    EXPECT_TRUE(l.runs[1].bold);
    EXPECT_EQ(l.runs[1].source, 1);
    EXPECT_EQ(l.runs[2].text, "ice and ");
    EXPECT_FALSE(l.runs[2].bold);
    EXPECT_FLOAT_EQ(l.runs[3].fontSize, 60);
    EXPECT_GT(l.runs[3].ascent, l.runs[0].ascent);
    // With the text at the top of the box, the tallest piece touches the top edge, so its ascent
    // is the baseline the smaller pieces share.
    for (const auto& r : l.runs) EXPECT_FLOAT_EQ(r.baseline, l.runs[3].ascent) << "one baseline per line";
    for (size_t i = 1; i < l.runs.size(); ++i) EXPECT_NEAR(l.runs[i].x, l.runs[i - 1].x + l.runs[i - 1].width, 0.01f);

    // "Al" + "ice" is one word: wrapping moves it whole, not after "Al".
    const TextLayout& w = Lay("Hi <b>Al</b>ice", 36, {text.MeasureWidth("Hi Alic", 36), 0});
    auto lines = Lines(w);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Hi");
    EXPECT_EQ(lines[1], "Alice");
}

TEST_F(TextEngineTest, BreaksAndAlignment) {
    const TextLayout& l = Lay("a<br/><br/>b", 40, {400, 0});
    EXPECT_EQ(l.lineCount, 3);
    const FontMetrics m = text.Metrics(40);
    // The empty middle line has no piece but still takes its height, hence three line heights for
    // two runs, with their baselines two apart.
    EXPECT_NEAR(l.bounds.height, 3 * m.lineHeight, 0.01f);
    ASSERT_EQ(l.runs.size(), 2u);
    EXPECT_NEAR(l.runs[1].baseline - l.runs[0].baseline, 2 * m.lineHeight, 0.01f);
    // "\r\n" counts as one break; counted as two, it would give four lines.
    EXPECT_EQ(Lay("a\nb\r\nc", 40, {400, 0}).lineCount, 3) << "newlines inside a run break too";

    const Vec2 box{600, 300};
    const float w = text.MeasureWidth("centred", 40);
    struct Case {
        HAlign h;
        VAlign v;
        float x, top;
    };
    // The expected bounds are those of the text, not of the box: centred in 600 by 300, they start
    // at half of what the text leaves free on each axis.
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 0, 0},
        {HAlign::Center, VAlign::Middle, (box.x - w) / 2, (box.y - m.lineHeight) / 2},
        {HAlign::Right, VAlign::Bottom, box.x - w, box.y - m.lineHeight},
    };
    for (const auto& c : cases) {
        const TextLayout& a = Lay("centred", 40, box, c.h, c.v);
        ASSERT_EQ(a.runs.size(), 1u);
        EXPECT_NEAR(a.runs[0].x, c.x, 0.01f);
        EXPECT_NEAR(a.bounds.y, c.top, 0.01f);
        EXPECT_NEAR(a.bounds.x, c.x, 0.01f);
    }
    // Centred lines each centre on their own width.
    const TextLayout& two = Lay("short<br/>a longer line", 40, box, HAlign::Center);
    ASSERT_EQ(two.runs.size(), 2u);
    // Had the lines been centred as one block, the short one would start at the left edge of the
    // long one and miss the middle.
    EXPECT_NEAR(two.runs[0].x + two.runs[0].width / 2, box.x / 2, 0.01f);
    EXPECT_NEAR(two.runs[1].x + two.runs[1].width / 2, box.x / 2, 0.01f);
}

TEST_F(TextEngineTest, LinkRunsAreFoundByPointOnEveryLineTheyCover) {
    const std::string markup = "<link=player/1>Alice</link> met <link=player/2>Bob the Bold of the North</link>";
    const TextLayout& l = Lay(markup, 36, {2000, 0});
    // Two links and the plain " met " between them, so the indexes 0, 1 and 2 below are these
    // runs.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[2].link, "player/2");
    const auto alice = l.RectsOf(0);
    ASSERT_EQ(alice.size(), 1u);
    EXPECT_NEAR(alice[0].width, text.MeasureWidth("Alice", 36), 0.01f);
    EXPECT_EQ(l.RunAt({alice[0].x + alice[0].width / 2, alice[0].y + alice[0].height / 2}), 0);
    // One " m" past the end of the first link falls inside " met ", where the plain run has to
    // answer and not the nearest link.
    EXPECT_EQ(l.RunAt({alice[0].Right() + text.MeasureWidth(" m", 36), alice[0].y + 5}), 1);
    // Copied out of the layout, because it is used again below after a second one has been made.
    const Rect bob = l.RectsOf(2)[0];
    EXPECT_EQ(l.RunAt({bob.x + 5, bob.y + 5}), 2);
    EXPECT_EQ(l.RunAt({bob.x + 5, bob.Bottom() + 5}), -1);

    // Wrapped, the second link covers two lines and is found on each.
    const TextLayout& w = Lay(markup, 36, {text.MeasureWidth("Alice met Bob the", 36) + 1, 0});
    const auto rects = w.RectsOf(2);
    ASSERT_GE(rects.size(), 2u);
    EXPECT_LT(rects[0].y, rects[1].y);
    EXPECT_EQ(w.RunAt({rects[1].x + 2, rects[1].y + 2}), 2);

    // The scene's seam answers the same, in canvas space.
    FontTextMetrics metrics(text);
    // The drawn rect starts at (100, 200), so the layout's own coordinates need that offset added;
    // x = 50 is left of the rect and hits nothing.
    DrawText drawn{{100, 200, 2000, 100}, runs};
    EXPECT_EQ(metrics.RunAt(drawn, {100 + bob.x + 5, 200 + bob.y + 5}), 2);
    EXPECT_EQ(metrics.RunAt(drawn, {50, 210}), -1);
}

TEST_F(TextEngineTest, MeasuringAndRasterizing) {
    runs = Runs("Hello there", 36);
    const Vec2 size = text.PreferredSize(runs);
    EXPECT_NEAR(size.x, text.MeasureWidth("Hello there", 36), 0.01f);
    EXPECT_NEAR(size.y, text.Metrics(36).lineHeight, 0.01f);
    // Half the width plus 20 leaves room for either word but not for both, so the height doubles.
    const Vec2 narrow = text.PreferredSize(runs, size.x / 2 + 20);
    EXPECT_LT(narrow.x, size.x);
    EXPECT_NEAR(narrow.y, 2 * size.y, 0.01f);
    // A width of 0 means no limit here: the height is 1.5 times that of one line, not of several.
    const Vec2 spaced = FontTextMetrics(text).Measure(runs, 0, 1.5f);
    EXPECT_NEAR(spaced.y, 1.5f * size.y, 0.01f);
    EXPECT_GT(text.MeasureWidth("Hello", 36, true), text.MeasureWidth("Hello", 36));

    auto raster = text.Rasterize("Hi", 32);
    ASSERT_TRUE(raster);
    EXPECT_GT(raster->image.width, 10);
    EXPECT_GT(raster->ascent, 20);
    int ink = 0;
    // Starts at the fourth byte of the first RGBA pixel and steps by pixel, so it counts those
    // whose alpha is above half.
    for (size_t i = 3; i < raster->image.rgba.size(); i += 4) ink += raster->image.rgba[i] > 128;
    EXPECT_GT(ink, 20);
    EXPECT_FALSE(text.Rasterize("   ", 32)) << "blank text has nothing to draw";
}

TEST(TextEngineWithoutFonts, SaysWhatIsMissingAndStillLaysOut) {
    // In place before the engine is built, so an error logged during construction is counted too.
    ScopedLogCapture log;
    TextEngine text("/nonexistent/fonts");
    EXPECT_FALSE(text.HasFonts());
    EXPECT_NE(text.Error().find("font not found"), std::string::npos) << text.Error();
    EXPECT_NE(text.Error().find("/nonexistent/fonts/DejaVuSans.ttf"), std::string::npos) << text.Error();
    EXPECT_EQ(log.Count(LogChannel::Host, LogLevel::Error), 1u);
    const auto runs = Runs("one two three four five six", 40);
    const TextLayout& l = text.Layout(runs, {300, 0});
    // Without a font the widths are still positive and lines still keep to the box, so a scene can
    // be laid out though nothing can be rasterized.
    EXPECT_GT(l.lineCount, 1);
    for (const auto& r : l.runs) EXPECT_LE(r.x + r.width, 300.5f);
    EXPECT_GT(text.MeasureWidth("abc", 40), 0);
    EXPECT_FALSE(text.Rasterize("abc", 40));
}

} // namespace
