/*
 * Pins the output of the text and number helpers, mostly as tables of input and expected text, so
 * a shifted rounding rule or unit limit shows up as one failed row. The helpers are called
 * statically on plain values; only resource strings and the adjective lookup need a provider
 * object, for which an in-memory fake stands in. Each loop streams its input into the assertion to
 * name the failing row.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/IStringProvider.h"
#include "engine/core/NumberExtensions.h"
#include "engine/core/StringExtensions.h"
#include "engine/core/Strings.h"

using VexoEngine20::FormatArg;
using VexoEngine20::NumberExtensions;
using VexoEngine20::StringExtensions;
using VexoEngine20::Strings;

namespace {

// Answers a key with the key itself, so a test can pass a format string where a resource name
// would go. Array keys other than game_adjectives get an empty list.
class FakeStrings : public VexoEngine20::IStringProvider {
public:
    std::vector<std::string> adjectives = {"a0", "a1", "a2", "a3", "a4", "a5"};
    std::string GetString(const std::string& res) const override { return res; }
    std::string GetString(const std::string& res, const FormatArg& arg) const override {
        return StringExtensions::Format(res, arg);
    }
    std::string GetString(const std::string& res, const FormatArg& a, const FormatArg& b) const override {
        return StringExtensions::Format(res, a, b);
    }
    std::vector<std::string> GetStringArray(const std::string& res) const override {
        return res == "game_adjectives" ? adjectives : std::vector<std::string>{};
    }
};

TEST(StringExtensions, CasingHtmlBoldAndFormat) {
    EXPECT_EQ(StringExtensions::UcFirst(""), "");
    EXPECT_EQ(StringExtensions::UcFirst("q"), "Q");
    EXPECT_EQ(StringExtensions::UcFirst("the guild"), "The guild");
    // The first letter is the two bytes C3 A9, which must become C3 89 together. The last e is
    // written as \x65 because a hex escape swallows every hex digit that follows it.
    EXPECT_EQ(StringExtensions::UcFirst("\xC3\xA9p\xC3\xA9\x65"), "\xC3\x89p\xC3\xA9\x65"); // not split
    EXPECT_EQ(StringExtensions::LcFirst("Guild"), "guild");
    EXPECT_EQ(StringExtensions::FromHtml("a<br/>b<br/><br>"), "a\nb\n<br>");
    EXPECT_EQ(StringExtensions::Bold("{0} wins"), "<b>{0} wins</b>");
    // 2.25 is exact in binary, so this is a true tie: it goes away from zero to 2.3, where
    // half-to-even would give 2.2.
    EXPECT_EQ(StringExtensions::Format("{0} of {1}: {2:0.0}", 3, "ten", 2.25), "3 of ten: 2.3");
    EXPECT_TRUE(StringExtensions::IsNotEmpty(" "));
    EXPECT_FALSE(StringExtensions::IsNotEmpty(""));
    FakeStrings strings;
    EXPECT_EQ(strings.GetString("{0} and {1}", FormatArg(1), FormatArg(true)), "1 and True");
}

TEST(StringExtensions, ToInt) {
    const std::vector<std::pair<std::string, int32_t>> ok = {
        {"", 0}, {"42", 42}, {" -7 ", -7}, {"+5", 5}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}};
    for (const auto& [text, value] : ok) EXPECT_EQ(StringExtensions::ToInt(text), value) << text;
    // A lone blank is an error although empty text counts as 0, and trailing characters are not
    // ignored: 12a does not become 12.
    for (const std::string bad : {"abc", "4.5", "12a", " ", "+-5", "-", "0x10"})
        EXPECT_THROW(StringExtensions::ToInt(bad), std::invalid_argument) << bad;
    EXPECT_THROW(StringExtensions::ToInt("2147483648"), std::out_of_range);
}

TEST(StringExtensions, ReplaceRangeAndFirst) {
    struct Case {
        std::string text;
        int index, length;
        std::string replace, expected;
    };
    // Row one takes 3 characters out from index 1, leaving h and o around EY. An index equal to
    // the text's length is allowed and appends; a length of 0 only inserts.
    const std::vector<Case> cases = {
        {"hello", 1, 3, "EY", "hEYo"},
        {"hello", 3, 10, "p", "help"}, // the length is cut at the end of the text
        {"hello", 5, 2, "!", "hello!"},
        {"hello", 0, 0, ">", ">hello"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtensions::ReplaceRange(c.text, c.index, c.length, c.replace), c.expected) << c.text;
    EXPECT_THROW(StringExtensions::ReplaceRange("hello", 6, 1, ""), std::out_of_range);
    EXPECT_THROW(StringExtensions::ReplaceRange("hello", -1, 1, ""), std::out_of_range);
    EXPECT_THROW(StringExtensions::ReplaceRange("hello", 1, -1, ""), std::out_of_range);

    EXPECT_EQ(StringExtensions::ReplaceFirst("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(StringExtensions::ReplaceFirst("abc", "x", "+"), "abc");
    // An empty search text changes nothing, although std::string::find would match it at position
    // 0.
    EXPECT_EQ(StringExtensions::ReplaceFirst("abc", "", "+"), "abc");
}

TEST(Strings, WordsOrdinalsAndPlurals) {
    EXPECT_EQ(Strings::CleanInput(" \t Guild name\xC2\xA0\n"), "Guild name");
    EXPECT_EQ(Strings::Pluralize("quest", 2), "quests");
    EXPECT_EQ(Strings::Pluralize("quest", 1), "quest");
    EXPECT_EQ(Strings::Pluralize("quest", 0), "quest");
    struct Counted {
        const char* text;
        double count;
        const char* shown;
    };
    // A bracketed ending is dropped at a count of 1 and otherwise kept without its brackets, so 0
    // takes the plural here while Pluralize keeps the singular for it.
    for (const Counted& c : {Counted{"Win 1 quest[s].", 1, "Win 1 quest."}, Counted{"Win 3 quest[s].", 3, "Win 3 quests."},
                             Counted{"Win 0 quest[s].", 0, "Win 0 quests."}, Counted{"Slay 1 monster[s] with a[n] axe", 1, "Slay 1 monster with a axe"},
                             Counted{"an open [bracket", 1, "an open [bracket"}, Counted{"Deal 1 damage.", 1, "Deal 1 damage."}})
        EXPECT_EQ(Strings::CountedText(c.text, c.count), c.shown) << c.text;
    const std::vector<std::pair<int, std::string>> words = {{0, ""}, {1, " one"}, {7, " seven"}, {9, " nine"},
                                                            {10, "10"}, {12, "12"}, {-3, "-3"}};
    for (const auto& [n, text] : words) EXPECT_EQ(Strings::numberToWords(n), text) << n;
    const std::vector<std::pair<int, std::string>> ordinals = {
        {0, "0th"},    {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},    {11, "11th"},
        {12, "12th"},  {13, "13th"},   {21, "21st"},   {22, "22nd"},   {23, "23rd"},  {100, "100th"},
        {101, "101st"}, {111, "111st"}, {112, "112nd"}, {113, "113rd"}, {-1, "-1th"}};
    for (const auto& [n, text] : ordinals) EXPECT_EQ(Strings::getOrdinalFor(n), text) << n;
}

TEST(Strings, LargeNumbers) {
    // Shortening starts strictly above 10000, and the unit is chosen before rounding: 999999 /
    // 1000 = 999.999 prints as 1000.0K, not as 1.0M. The negative row is not shortened.
    const std::vector<std::pair<double, std::string>> large = {
        {5.5, "5.5"},          {10000, "10000"},        {10001, "10.0K"},     {12500, "12.5K"},
        {999999, "1000.0K"},   {1000000, "1.0M"},       {2500000, "2.5M"},    {9999999, "10.0M"},
        {10000000, "10M"},     {12345678, "12.345678M"}, {-20000, "-20000"}};
    for (const auto& [v, text] : large) EXPECT_EQ(Strings::formatLargeNumber(v), text) << v;
    // The input already counts thousands, so 1500 means 1.50M, while 1000 itself still prints with
    // K. Larger values lose decimals: 12345.678M prints as 12346M.
    const std::vector<std::pair<double, std::string>> thousands = {
        {999.5, "999.50K"}, {1000, "1000.00K"}, {1500, "1.50M"},       {1000000, "1000.0M"},
        {10000000, "10000M"}, {12345678, "12346M"}, {0, "0.00K"}};
    for (const auto& [v, text] : thousands) EXPECT_EQ(Strings::FormatKNumber(v), text) << v;
}

TEST(Strings, InningsNotation) {
    // The digit after the point counts thirds. The value is first rounded to one decimal, then .3
    // becomes .1 and .7 becomes .2: 6.667 goes to 6.7 and then to 6.2.
    const std::vector<std::pair<double, std::string>> cases = {
        {6.333, "6.1"}, {6.667, "6.2"}, {6.7, "6.2"}, {6.0, "6"}, {6.5, "6"},
        {0.333, "0.1"}, {6.95, "6"}, // rounds to 7.0, which is no third: the whole innings
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(Strings::formatInningsPitcher(v), text) << v;
}

TEST(Strings, AdjectiveForScoreByMargin) {
    FakeStrings strings;
    // The list is not ordered by margin: 0 and 1 give a1, 2 gives a0, 3 gives a3. The last row's
    // margin does not fit a signed 32-bit int, so the subtraction needs a wider type.
    const std::vector<std::tuple<int, int, std::string>> cases = {
        {3, 3, "a1"},  {4, 3, "a1"},  {5, 3, "a0"},   {6, 3, "a3"},  {3, 7, "a3"},         {8, 3, "a4"},
        {9, 3, "a4"},  {10, 3, "a2"}, {13, 3, "a2"},  {14, 3, "a5"}, {INT_MAX, INT_MIN, "a5"},
    };
    for (const auto& [w, l, text] : cases) EXPECT_EQ(Strings::getAdjectiveForScore(strings, w, l), text) << w << "-" << l;
    // A margin of 1 uses a1, which is still in the list, yet five entries throw: the list must be
    // complete whichever one is picked.
    strings.adjectives.pop_back();
    EXPECT_THROW(Strings::getAdjectiveForScore(strings, 1, 0), std::out_of_range);
}

TEST(NumberExtensions, DecimalsRemapAndRanges) {
    // The value is not multiplied by 100 and gets no percent sign: 0.3335 gives 0.334.
    EXPECT_EQ(NumberExtensions::ToSimplePercentageString(2.25), "2.3");
    EXPECT_EQ(NumberExtensions::ToDoublePercentageString(0.125), "0.13");
    EXPECT_EQ(NumberExtensions::ToPercentageString(0.0005), "0.001");
    EXPECT_EQ(NumberExtensions::ToPercentageString(0.3335), "0.334");
    const std::vector<std::pair<double, std::string>> whole = {{2.5, "3"}, {-2.5, "-3"}, {0.4, "0"}, {-0.4, "0"}, {99.5, "100"}};
    for (const auto& [v, text] : whole) EXPECT_EQ(NumberExtensions::ToIntPercentageString(v), text) << v;

    EXPECT_FLOAT_EQ(NumberExtensions::Remap(5, 0, 10, 0, 100), 50);
    EXPECT_FLOAT_EQ(NumberExtensions::Remap(15, 0, 10, 0, 100), 150); // no clamping
    EXPECT_FLOAT_EQ(NumberExtensions::Remap(2, 0, 10, 100, 0), 80);

    // The last argument decides for both bounds: true leaves 5 and 10 out, false lets them in.
    EXPECT_FALSE(NumberExtensions::IsInRange(5, 5, 10, true));
    EXPECT_TRUE(NumberExtensions::IsInRange(5, 5, 10, false));
    EXPECT_TRUE(NumberExtensions::IsInRange(10, 5, 10, false));
    EXPECT_FALSE(NumberExtensions::IsInRange(10, 5, 10, true));
    EXPECT_TRUE(NumberExtensions::IsInRange(7, 5, 10, true));
}

} // namespace
