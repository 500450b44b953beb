/*
 * Checks how string and array tables are built from XML and how the translation service formats
 * the texts it looks up. The main test feeds pairs of small documents to StringTables::FromTexts
 * and compares the lookups and the reported error with a table of expectations. Strings load
 * before arrays, because array items may refer to strings, and a fault in the strings leaves the
 * arrays unloaded. Faults are logged and kept in Errors() instead of being thrown, and entries
 * completed before a fault stay available. The remaining tests cover unreadable resources and
 * formatting with arguments.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/strings/StringTables.h"
#include "app/strings/TranslationService.h"
#include "common/LogCapture.h"

using GuildApp::StringTables;
using GuildApp::TranslationService;
using Platform::LogChannel;
using Platform::LogLevel;

namespace {

std::string Doc(const std::string& body) {
    return "<resources>\n" + body + "\n</resources>\n";
}

size_t Errors(const VexoTest::LogCapture& log) {
    return log.Count(LogChannel::Dev, LogLevel::Error);
}

// Only the listed keys are looked up, so a key that must not load has to be listed with an empty
// value. A string that loaded as empty looks the same as a missing one here.
struct TableCase {
    const char* name;
    std::string strings;
    std::string arrays;
    std::vector<std::pair<std::string, std::string>> texts;              // "" for a key not loaded
    std::vector<std::pair<std::string, std::vector<std::string>>> lists; // {} for a key not loaded
    std::string error; // a part of the one error logged; empty when none
};

// A sound arrays document for the cases whose strings fail: if x then comes back empty, the arrays
// were not read at all.
const std::string ARRAY_X = Doc(R"(<string-array name="x"><item>1</item></string-array>)");

TEST(StringTablesTest, TheTableRules) {
    // The raw literals hold backslashes as a table file would. Only the pair of backslash and
    // apostrophe is replaced, so two backslashes and an apostrophe become one backslash and an
    // apostrophe, and \n stays two characters. A reference must begin the item: "See
    // @string/guild" is kept as written, while a doubled prefix still finds "Best guild". An entry
    // counts once its end tag is read, so the cut-off array y is dropped together with its item,
    // but x before it stays.
    const std::vector<TableCase> cases = {
        {"backslash-apostrophe is an apostrophe; other backslash sequences stay",
         Doc(R"(<string name="today">Today\'s event</string>
<string name="lines">One\nTwo \"quoted\" \\'</string>)"),
         Doc(R"(<string-array name="days"><item>Guild\'s day</item></string-array>)"),
         {{"today", "Today's event"}, {"lines", R"(One\nTwo \"quoted\" \')"}},
         {{"days", {"Guild's day"}}},
         ""},
        {"text content: entities, escaped markup, CDATA, nested text, spaces kept",
         Doc(R"(<string name="amp">Gold &amp; glory</string>
<string name="tags">&lt;b&gt;Boss&lt;/b&gt;</string>
<string name="cdata"><![CDATA[<i>x</i>]]></string>
<string name="nested">Hit <b>hard</b>!</string>
<string name="space"> per level</string>
<string name="empty"></string>)"),
         Doc(""),
         {{"amp", "Gold & glory"},
          {"tags", "<b>Boss</b>"},
          {"cdata", "<i>x</i>"},
          {"nested", "Hit hard!"},
          {"space", " per level"},
          {"empty", ""}},
         {},
         ""},
        {"keys match exactly; a missing key is empty",
         Doc(R"(<string name="Week">W</string>)"),
         ARRAY_X,
         {{"Week", "W"}, {"week", ""}, {"Week ", ""}, {"", ""}},
         {{"x", {"1"}}, {"X", {}}, {"missing", {}}},
         ""},
        {"@string/ items take the string's text, or empty when it is missing",
         Doc(R"(<string name="guild">Best guild</string>)"),
         Doc(R"(<string-array name="boards">
  <item>@string/guild</item><item>@string/missing</item><item>Plain</item>
  <item>See @string/guild</item><item>@string/@string/guild</item><item/>
</string-array>)"),
         {},
         {{"boards", {"Best guild", "", "Plain", "See @string/guild", "Best guild", ""}}},
         ""},
        {"a repeated string name ends the load there, arrays included",
         Doc("<string name=\"a\">A</string>\n"
             "<string name=\"b\">B</string>\n"
             "<string name=\"a\">again</string>\n"
             "<string name=\"c\">C</string>"),
         ARRAY_X,
         {{"a", "A"}, {"b", "B"}, {"c", ""}},
         {{"x", {}}},
         "Strings/strings.xml:4: \"a\" is defined twice"},
        {"a repeated array name ends the arrays there",
         Doc(R"(<string name="a">A</string>)"),
         Doc("<string-array name=\"x\"><item>1</item></string-array>\n"
             "<string-array name=\"x\"><item>2</item></string-array>\n"
             "<string-array name=\"z\"><item>3</item></string-array>"),
         {{"a", "A"}},
         {{"x", {"1"}}, {"z", {}}},
         "Strings/arrays.xml:3: \"x\" is defined twice"},
        {"a malformed strings document keeps what came before the fault and loads no arrays",
         "<resources>\n<string name=\"a\">A</string>\n<string name=\"b\">B</strin>\n</resources>",
         ARRAY_X,
         {{"a", "A"}, {"b", ""}},
         {{"x", {}}},
         "Strings/strings.xml:3: not well-formed XML"},
        {"a truncated arrays document keeps the arrays it closed",
         Doc(R"(<string name="a">A</string>)"),
         "<resources><string-array name=\"x\"><item>1</item></string-array><string-array name=\"y\"><item>2",
         {{"a", "A"}},
         {{"x", {"1"}}, {"y", {}}},
         "Strings/arrays.xml:1: not well-formed XML"},
        {"a document cut after a whole entry keeps that entry",
         "<resources>\n<string name=\"a\">A</string>",
         Doc(""),
         {{"a", "A"}},
         {},
         "not well-formed XML"},
        {"another root loads nothing",
         R"(<strings><string name="a">A</string></strings>)",
         ARRAY_X,
         {{"a", ""}},
         {{"x", {}}},
         "the root element is <strings>, not <resources>"},
        {"an entry without a name ends the load",
         Doc(R"(<string name="a">A</string><string>B</string><string name="c">C</string>)"),
         ARRAY_X,
         {{"a", "A"}, {"c", ""}},
         {{"x", {}}},
         "a <string> without a name"},
        {"an empty document is a fault",
         "",
         ARRAY_X,
         {},
         {{"x", {}}},
         "Strings/strings.xml:1: not well-formed XML"},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case starts the error count at zero, and the new table below
        // keeps results from leaking between cases.
        VexoTest::LogCapture log;
        StringTables t;
        // The table is declared outside the macro, which runs its statement in a block of its own;
        // a variable declared in there would be gone before the lookups.
        ASSERT_NO_THROW(
            t = StringTables::FromTexts(c.strings, "Strings/strings.xml", c.arrays, "Strings/arrays.xml"));
        for (const auto& [key, text] : c.texts)
            EXPECT_EQ(t.GetString(key), text) << key;
        for (const auto& [key, items] : c.lists)
            EXPECT_EQ(t.GetStringArray(key), items) << key;
        if (c.error.empty()) {
            EXPECT_EQ(Errors(log), 0u);
            EXPECT_TRUE(t.Errors().empty());
        } else {
            // These two are assertions that end the test, because the lines below read element 0
            // of the list.
            ASSERT_EQ(Errors(log), 1u);
            ASSERT_EQ(t.Errors().size(), 1u);
            // Compares a part only, as the full message may carry more than the case spells out.
            // The next check makes sure the same text went to the log.
            EXPECT_NE(t.Errors()[0].find(c.error), std::string::npos) << t.Errors()[0];
            EXPECT_TRUE(log.Has(t.Errors()[0]));
        }
    }
}

TEST(StringTablesTest, AnUnreadableTableIsOneErrorNamingIt) {
    {
        // The braces end this capture before the next one starts, so each block counts its own
        // errors.
        VexoTest::LogCapture log;
        auto t = StringTables::FromResources("Strings/no_such_table", "Strings/no_such_arrays");
        ASSERT_EQ(t.Errors().size(), 1u) << "the arrays are not tried after the strings failed";
        EXPECT_NE(t.Errors()[0].find("Strings/no_such_table"), std::string::npos) << t.Errors()[0];
        EXPECT_EQ(Errors(log), 1u);
        EXPECT_TRUE(t.AllStrings().empty());
    }
    {
        VexoTest::LogCapture log;
        // The strings are already loaded when the arrays fail, and that failure must not throw
        // them away.
        auto t = StringTables::FromResources("Strings/strings", "Strings/no_such_arrays");
        ASSERT_EQ(t.Errors().size(), 1u);
        EXPECT_NE(t.Errors()[0].find("Strings/no_such_arrays"), std::string::npos) << t.Errors()[0];
        EXPECT_FALSE(t.AllStrings().empty()) << "the strings stay";
        EXPECT_TRUE(t.AllArrays().empty());
    }
    VexoTest::LogCapture log;
    // The arrays path is a good one, so the single error comes from the refused strings path
    // alone.
    EXPECT_TRUE(StringTables::FromResources("../outside", "Strings/arrays").AllStrings().empty());
    EXPECT_EQ(Errors(log), 1u) << "a path leaving the data folder is refused like a missing one";
}

TEST(StringTablesTest, TheServiceFormatsTheLookedUpText) {
    // The service is made without a scene object, so its tables come from LoadTexts.
    auto service = std::make_shared<TranslationService>();
    service->LoadTexts(Doc(R"(<string name="of">{0} of {1}</string>
<string name="level">Level {0}</string>
<string name="three">{0}-{1} {2}</string>
<string name="broken">Level {1}</string>
<string name="plain">No placeholder</string>)"),
                       Doc(R"(<string-array name="pair"><item>a</item><item>b</item></string-array>)"));
    EXPECT_EQ(service->GetString("of", 3, "x"), "3 of x");
    EXPECT_EQ(service->GetString("level", 5), "Level 5");
    EXPECT_EQ(service->GetString("level", 2.5f), "Level 2.5");
    // Arguments without a placeholder are ignored, so a translation may leave one out.
    EXPECT_EQ(service->GetString("plain", 1), "No placeholder");
    const Platform::FormatArg args[] = {1, 4, "damage"};
    EXPECT_EQ(service->GetFormattedString("three", args), "1-4 damage");
    // A missing key gives an empty text with arguments too, and not the key or the arguments.
    EXPECT_EQ(service->GetString("missing", 1), "");
    EXPECT_EQ(service->GetString("missing", 1, 2), "");
    EXPECT_EQ(service->GetStringsArray("pair"), (std::vector<std::string>{"a", "b"}));
    // Both names must give the same list.
    EXPECT_EQ(service->GetStringArray("pair"), service->GetStringsArray("pair"));
    EXPECT_TRUE(service->GetStringArray("missing").empty());

    // The capture starts after the lookups above, so the count covers only the broken text.
    VexoTest::LogCapture log;
    // One argument fills {0} only, so {1} has no value and the whole text comes back unformatted.
    // The second call gets the same answer but adds no log entry.
    EXPECT_EQ(service->GetString("broken", 7), "Level {1}") << "a text that does not fit shows as written";
    EXPECT_EQ(service->GetString("broken", 8), "Level {1}");
    EXPECT_EQ(Errors(log), 1u) << "logged once per key";
}

} // namespace
