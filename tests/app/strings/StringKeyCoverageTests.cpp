// Every string key that the app's code, its templates and the guild game ask for is in the
// shipped tables, and the shipped tables load cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#if defined(__GNUC__) && !defined(__clang__)
// libstdc++ 12's <regex> trips a false "may be used uninitialized" inside std::function.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/strings/StringTables.h"
#include "common/LogCapture.h"
#include "guild/bounties/BountyTemplate.h"
#include "guild/castle/GuildBuildingGenerator.h"
#include "guild/quests/QuestRunner.h"
#include "guild/triumphs/Triumph.h"
#include "platform/system/Format.h"
#include "platform/system/Resources.h"

namespace fs = std::filesystem;
using GuildApp::StringTables;

namespace {

// Resource paths without a file extension. ARRAYS is also read as raw XML by the reference test at
// the end.
const char* const STRINGS = "Strings/strings";
const char* const ARRAYS = "Strings/arrays";

// Reads the bytes unchanged. A file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where each key was asked for, by table.
struct Uses {
    // Maps a key to the first place found asking for it. The scans use emplace, which keeps an
    // existing entry, so a key used in five files is reported once, with the first of them.
    std::map<std::string, std::string> strings;
    std::map<std::string, std::string> arrays;
};

// String-key uses in the code: lookups with a literal key, and "// string key: a, b" or
// "// string array: a" markers for keys that are chosen at run time.
void ScanCode(const fs::path& file, const std::string& where, Uses& uses) {
    // The quote must follow the parenthesis, white space and line breaks aside: GetString("ok", 3)
    // yields ok, while GetString(key) yields nothing and needs a marker comment. The patterns are
    // static because building a regex is slow and this runs once per source file.
    static const std::regex stringCall(R"re(\b(?:GetString|ToastWithTranslation)\(\s*"([^"]*)")re");
    // Covers both GetStringArray and GetStringsArray. The pattern above matches neither, since it
    // wants the parenthesis right after GetString.
    static const std::regex arrayCall(R"re(\bGetStrings?Array\(\s*"([^"]*)")re");
    // The list of names runs to the first character that is not a letter, digit, underscore, comma
    // or space. A marker for "a, b" gives the two keys a and b, but plain words written after them
    // would be taken as keys too.
    static const std::regex marker(R"re(//\s*string (key|array):\s*([a-zA-Z0-9_, ]+))re");
    static const std::regex word(R"re([a-zA-Z0-9_]+)re");
    // Has to be a named string: the regex iterators point into it and would dangle on a temporary.
    // The same holds for names in the marker loop.
    const std::string text = ReadFile(file);
    for (std::sregex_iterator it(text.begin(), text.end(), stringCall), end; it != end; ++it)
        uses.strings.emplace((*it)[1], where);
    for (std::sregex_iterator it(text.begin(), text.end(), arrayCall), end; it != end; ++it)
        uses.arrays.emplace((*it)[1], where);
    for (std::sregex_iterator it(text.begin(), text.end(), marker), end; it != end; ++it) {
        auto& table = (*it)[1] == "key" ? uses.strings : uses.arrays;
        const std::string names = (*it)[2];
        for (std::sregex_iterator w(names.begin(), names.end(), word), wend; w != wend; ++w)
            table.emplace(w->str(), where);
    }
}

void ScanCodeTree(const fs::path& source, const std::string& folder, Uses& uses) {
    for (const auto& entry : fs::recursive_directory_iterator(source / folder)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            ScanCode(entry.path(), entry.path().lexically_relative(source).string(), uses);
    }
}

TEST(StringKeyCoverageTest, EveryKeyAskedForIsInTheShippedTables) {
    const fs::path source = VEXO_SOURCE_DIR;
    ASSERT_TRUE(fs::is_directory(source / "app")) << source;
    Uses uses;
    ScanCodeTree(source, "app", uses);
    ScanCodeTree(source, "guild", uses);
    // Guards the scan itself. With a broken pattern or a wrong folder few keys would be collected,
    // and the checks below would pass without testing much.
    ASSERT_TRUE(uses.strings.count("inventory_armor_effects_formatter")) << "the scan reads the guild code";

    // Templates ask for keys through this attribute. Empty values are skipped because a label with
    // an empty key keeps its own text and looks nothing up.
    static const std::regex resKey(R"re(\bResKey="([^"]*)")re");
    for (const std::string& path : Platform::Resources::List("Prefabs")) {
        const std::string text = Platform::Resources::LoadText(path);
        for (std::sregex_iterator it(text.begin(), text.end(), resKey), end; it != end; ++it)
            if (!(*it)[1].str().empty())
                uses.strings.emplace((*it)[1], path);
    }
    // The guild game's keys held in constants.
    uses.strings.emplace(Guild::Triumph::REGION_FORMATTER, "Triumph");
    uses.strings.emplace(Guild::BountyTemplate::REGION_FORMATTER, "BountyTemplate");
    uses.strings.emplace(Guild::GuildBuildingGenerator::PROBABILITY_KEY, "GuildBuildingGenerator");
    uses.arrays.emplace(Guild::Triumph::CONDITIONS_ARRAY, "Triumph");
    uses.arrays.emplace(Guild::GuildBuildingGenerator::LABELS_KEY, "GuildBuildingGenerator");
    uses.arrays.emplace(Guild::QuestRunner::VICTORY_TEXTS_KEY, "QuestRunner");

    VexoTest::LogCapture log;
    const auto tables = StringTables::FromResources(STRINGS, ARRAYS);
    // The message after the check is evaluated only when the check fails, so front() is not
    // reached on an empty list.
    EXPECT_TRUE(tables.Errors().empty()) << tables.Errors().front();
    EXPECT_EQ(log.Count(Platform::LogChannel::Dev, Platform::LogLevel::Error), 0u);
    for (const auto& [key, where] : uses.strings)
        EXPECT_TRUE(tables.AllStrings().count(key))
            << "string \"" << key << "\" (asked for in " << where << ")";
    for (const auto& [key, where] : uses.arrays)
        EXPECT_TRUE(tables.AllArrays().count(key))
            << "string array \"" << key << "\" (asked for in " << where << ")";
}

TEST(StringKeyCoverageTest, PositionalArraysHaveAnEntryPerPosition) {
    const auto tables = StringTables::FromResources(STRINGS, ARRAYS);
    // These arrays are indexed by number, so a lost entry would shift the later texts or leave the
    // last position without one. The sizes taken from guild constants make the test fail when a
    // condition or generator type is added without its text. An absent array has size 0 and fails
    // as well.
    const std::map<std::string, size_t> sizes = {
        {"week_days", 7},
        {Guild::Triumph::CONDITIONS_ARRAY, static_cast<size_t>(Guild::Triumph::CONDITION_COUNT)},
        {Guild::GuildBuildingGenerator::LABELS_KEY,
         static_cast<size_t>(Guild::GuildBuildingGenerator::GENERATOR_TYPE_COUNT)},
        {"lineup_powers_effects", 9},   // by power effect type
        {"lineup_powers_frequency", 3}, // by frequency of use
        {"character_morale", 5},
        {"character_love_game", 5},
        {"character_game_focus", 4},        // by game focus
        {"inventory_item_actions", 2},      // give, sell
        {"season_leaderboards_options", 2}, // one per leaderboard id of the season screen
    };
    for (const auto& [key, size] : sizes)
        EXPECT_EQ(tables.GetStringArray(key).size(), size) << key;
    // A reference to a missing string loads as an empty item, so this also catches unresolved
    // references.
    for (const auto& [key, items] : tables.AllArrays())
        for (const std::string& item : items)
            EXPECT_FALSE(item.empty()) << "an empty item in \"" << key << "\"";
}

TEST(StringKeyCoverageTest, EveryShippedTextIsAPatternOfAtMostThreeArguments) {
    // No caller passes more than {0}..{2}; a stray brace would show the raw text on screen.
    const auto tables = StringTables::FromResources(STRINGS, ARRAYS);
    // Three arguments fit {0} to {2}. The test relies on FormatArgs throwing for a pattern that
    // does not fit, where the translation service would log it and show the raw text.
    const Platform::FormatArg args[] = {1, 2, "x"};
    for (const auto& [key, text] : tables.AllStrings())
        EXPECT_NO_THROW(Platform::FormatArgs(text, args)) << key << ": " << text;
    for (const auto& [key, items] : tables.AllArrays())
        for (const std::string& item : items)
            EXPECT_NO_THROW(Platform::FormatArgs(item, args)) << key << ": " << item;
}

TEST(StringKeyCoverageTest, EveryReferenceInTheShippedArraysResolves) {
    const auto tables = StringTables::FromResources(STRINGS, ARRAYS);
    const std::string arrays = Platform::Resources::LoadText(ARRAYS);
    // Matches items that consist of a reference alone, since "See @string/x" is plain text to the
    // loader. The raw XML is searched because the loaded tables hold the replaced text and no
    // longer show which key was asked for.
    static const std::regex reference(R"re(<item>\s*@string/([^<\s]*)\s*</item>)re");
    int references = 0;
    for (std::sregex_iterator it(arrays.begin(), arrays.end(), reference), end; it != end; ++it, ++references)
        EXPECT_TRUE(tables.AllStrings().count((*it)[1])) << "@string/" << (*it)[1];
    // Without a single match the loop would check nothing and still pass.
    EXPECT_GT(references, 0);
}

} // namespace
