/*
 * Checks UTF-8 counting, validation, slicing, first-letter casing and trimming by comparing calls
 * with literal byte strings. Two tests loop over a local table of cases, the others call the
 * function directly, and no state passes between tests. Malformed input runs through all of them:
 * it is expected to be counted and kept byte by byte, not dropped or replaced.
 */
#include <gtest/gtest.h>

#include "platform/system/Utf8.h"

using Platform::Utf8;

namespace {

TEST(Utf8, CountsAndValidatesCodePoints) {
    struct Case {
        std::string text;
        size_t count;
        bool valid;
    };
    // In the malformed rows each byte that belongs to no valid sequence counts as one code point:
    // the truncated "a\xE2\x82" gives 1 + 2 = 3. IsValid is a separate check, because a genuine
    // U+FFFD must stay valid.
    const std::vector<Case> cases = {
        {"", 0, true},
        {"abc", 3, true},
        {"h\xC3\xA9llo", 5, true},               // é
        {"\xF0\x9F\x8E\xB2!", 2, true},          // a four-byte die
        {"\xEF\xBF\xBD", 1, true},               // a real U+FFFD
        {"\xC0\x80", 2, false},                  // overlong NUL
        {"\xED\xA0\x80", 3, false},              // surrogate
        {"\xF4\x90\x80\x80", 4, false},          // above U+10FFFF
        {"a\xE2\x82", 3, false},                 // truncated
        {"\xFF", 1, false},
        {"\x80" "a", 2, false},                  // stray continuation
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::CountCodePoints(c.text), c.count) << c.text;
        EXPECT_EQ(Utf8::IsValid(c.text), c.valid) << c.text;
    }
}

TEST(Utf8, SubstringNeverSplitsASequence) {
    // Nine bytes but four code points. Start and length are in code points, so (1, 2) skips the
    // two bytes of the first letter and returns three bytes.
    const std::string text = "\xC3\xA9t\xC3\xA9\xF0\x9F\x8E\xB2"; // é t é die
    EXPECT_EQ(Utf8::Substring(text, 0, 1), "\xC3\xA9");
    EXPECT_EQ(Utf8::Substring(text, 1, 2), "t\xC3\xA9");
    EXPECT_EQ(Utf8::Substring(text, 3), "\xF0\x9F\x8E\xB2");
    EXPECT_EQ(Utf8::Substring(text, 2, 100), "\xC3\xA9\xF0\x9F\x8E\xB2");
    EXPECT_EQ(Utf8::Substring(text, 9, 1), "");
    EXPECT_EQ(Utf8::Substring("ab\xFF", 2, 1), "\xFF");
}

TEST(Utf8, CasesTheFirstCodePointOnly) {
    struct Case {
        std::string in, upper, lower;
    };
    // Some pairs change more than the last byte: U+00FF is C3 BF while its capital U+0178 is C5
    // B8, so the lead byte must be rewritten too.
    const std::vector<Case> cases = {
        {"", "", ""},
        {"a", "A", "a"},
        {"hello World", "Hello World", "hello World"},
        {"Hello", "Hello", "hello"},
        {"\xC3\xA9lan", "\xC3\x89lan", "\xC3\xA9lan"},      // élan / Élan
        {"\xC3\x89T\xC3\x89", "\xC3\x89T\xC3\x89", "\xC3\xA9T\xC3\x89"},
        {"\xC5\xBAle", "\xC5\xB9le", "\xC5\xBAle"},          // ź / Ź (pairs shifted by one)
        {"\xC5\xB9", "\xC5\xB9", "\xC5\xBA"},
        {"\xC4\x81", "\xC4\x80", "\xC4\x81"},                // ā / Ā
        {"\xC4\x80", "\xC4\x80", "\xC4\x81"},
        {"\xC3\xBF", "\xC5\xB8", "\xC3\xBF"},                // ÿ / Ÿ
        {"\xC5\xB8", "\xC5\xB8", "\xC3\xBF"},
        {"\xCF\x89", "\xCE\xA9", "\xCF\x89"},                // ω / Ω
        {"\xD0\x94\xD0\xB0", "\xD0\x94\xD0\xB0", "\xD0\xB4\xD0\xB0"}, // Да / да
        {"\xC3\x9F", "\xC3\x9F", "\xC3\x9F"},                // ß has no one-letter capital
        {"1st", "1st", "1st"},
        {"\xFF" "abc", "\xFF" "abc", "\xFF" "abc"},          // malformed bytes kept as they were
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::UpperFirst(c.in), c.upper) << c.in;
        EXPECT_EQ(Utf8::LowerFirst(c.in), c.lower) << c.in;
    }
}

TEST(Utf8, TrimsUnicodeWhiteSpace) {
    EXPECT_EQ(Utf8::Trim("  x y \t\r\n"), "x y");
    EXPECT_EQ(Utf8::Trim("\xC2\xA0guild\xE3\x80\x80"), "guild"); // NBSP, ideographic space
    EXPECT_EQ(Utf8::Trim(" \xE2\x80\x83 "), "");
    EXPECT_EQ(Utf8::Trim("a\xFF "), "a\xFF");
}

} // namespace
