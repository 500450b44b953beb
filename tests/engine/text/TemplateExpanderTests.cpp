/*
 * Checks how templates become finished text, from the scanners that find tags up to plots and
 * couplets built from several expanded parts. Most tests share a fixture holding a seeded
 * generator and an engine loaded with a small word list, then compare the expansion with an exact
 * string. Where a choice is drawn, the test scripts the draw results or reseeds, so the outcome
 * repeats. Names typed by a player travel as placeholders in a VerbatimValues object and are put
 * back by a resolve step after the passes, an order the later tests depend on. Game type, couplet
 * engine and shared expander are global state that tests set back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <span>
#include <stdexcept>

#include "TextFixture.h"
#include "common/LogCapture.h"
#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/core/personality/PersonalityHooks.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/text/TemplateScanner.h"
#include "platform/system/Log.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;
using Platform::RandomSource;
using Strings = std::vector<std::string>;

namespace {

// GoogleTest builds a new fixture for each test, so changes a test makes to the engine's word
// lists end with it. The generator starts from seed 7, which makes unscripted draws repeatable as
// well.
struct ExpanderTest : ::testing::Test {
    Platform::ScopedLogCapture quiet; // the condition pass logs
    Platform::ScopedRandomSeed seed{7};
    BaseProceduralTextEngine engine;
    void SetUp() override {
        DataContainer::Instance().Type = DataContainer::GameType::Guild;
        engine.InitMetadata(SmallTextMetadata());
    }
    // DataContainer is one shared instance that outlives the fixture, so a game type set by a test
    // would otherwise reach the tests after it.
    void TearDown() override { DataContainer::Instance().Type = DataContainer::GameType::Guild; }
};

// The scanners return whole matches in text order, including characters that merely touch a tag. A
// run in front of a producer tag takes just letters found in its keyword: "pepper" joins
// completely, while "the" gives up its "e" alone. A blank ends a run, so "[syn:two words]" yields
// "words]" and not the tag.
TEST(TemplateScanner, FindsTagsLeftmostFirstWithTheGrammarsRuns) {
    using Scan = std::vector<std::string> (*)(std::string_view);
    struct Case {
        Scan scan;
        const char* text;
        Strings matches;
    };
    // Byte escapes stand in literals of their own because a hex escape swallows the hex digits
    // after it: "\x017" would be read as one escape. A placeholder is byte 1, digits, byte 2, with
    // up to 20 digits accepted; the 21-digit one makes its condition block no match. Bytes of an
    // accented letter are not accepted inside an alternative group.
    const Case cases[] = {
        {TemplateScanner::SynonymTags, "a [syn:big] day", {"[syn:big]"}},
        {TemplateScanner::SynonymTags, "a big[syn:great] day", {"big[syn:great]"}},
        {TemplateScanner::SynonymTags, "a ] b word] [syn:x]", {"]", "word]", "[syn:x]"}},
        {TemplateScanner::SynonymTags, "[syn:a][syn:b]", {"[syn:a]", "[syn:b]"}},
        {TemplateScanner::SynonymTags, "[syn:two words]", {"words]"}},
        {TemplateScanner::SynonymTags, "[syn:open and never closed", {}},
        {TemplateScanner::ProducerTags, "Hi [producer:HeroFirstName]!", {"[producer:HeroFirstName]"}},
        {TemplateScanner::ProducerTags, "pepper[producer:HeroFirstName]", {"pepper[producer:HeroFirstName]"}},
        {TemplateScanner::ProducerTags, "the[producer:1]", {"e[producer:1]"}},
        {TemplateScanner::ProducerTags, "[PRODUCER:x] [producer:a b] pe:x]", {"[PRODUCER:x]", "pe:x]"}},
        {TemplateScanner::ProducerTags, "[producer:HeroFirstName", {}},
        {TemplateScanner::ConditionBlocks, "a (if:won=1 then=yay) b (IF:x) (if:a?b)", {"(if:won=1 then=yay)", "(IF:x)"}},
        {TemplateScanner::ConditionBlocks, "(if (if:x)", {"(if:x)"}},
        {TemplateScanner::AlternativeGroups, "{red|blue} {} {a:b} {it's a-b, c.&d}", {"{red|blue}", "{}", "{it's a-b, c.&d}"}},
        {TemplateScanner::AlternativeGroups, "{{a}", {"{a}"}},
        {TemplateScanner::AlternativeGroups, "{caf\xC3\xA9|tea}", {}},
        // A protected value's placeholder is one word of a run; broken ones are not.
        {TemplateScanner::AlternativeGroups, "{\x01" "7\x02|b} {\x01x\x02|b} {\x01" "7|b}", {"{\x01" "7\x02|b}"}},
        {TemplateScanner::SynonymTags, "[syn:\x01" "7\x02] \x02] x\x01" "7\x02]", {"[syn:\x01" "7\x02]", "]", "x\x01" "7\x02]"}},
        {TemplateScanner::ConditionBlocks, "(if:\x01" "123456789012345678901\x02) (if:\x01" "12345678901234567890\x02)",
         {"(if:\x01" "12345678901234567890\x02)"}},
        {TemplateScanner::ProducerTags, "[producer:\x01" "3\x02]", {"[producer:\x01" "3\x02]"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.scan(c.text), c.matches) << c.text;
}

// The search goes on behind the inserted value, never inside it. That is why "a" to "aa" turns
// "aa" into "aaaa" and ends, and why NAME to RNAME does not find its own result. Matches are taken
// from the left without overlap, so "aaa" gives "ba". An empty search string leaves the text as it
// is.
TEST(TextReplace, ReplacesEveryOccurrenceOnceWithoutRescanning) {
    struct Case {
        const char* text;
        const char* search;
        const char* value;
        const char* expected;
    };
    const Case cases[] = {
        {"aa", "a", "aa", "aaaa"},
        {"NAME and NAME", "NAME", "RNAME", "RNAME and RNAME"},
        {"abc", "", "x", "abc"},
        {"aaa", "aa", "b", "ba"},
        {"none", "x", "y", "none"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextReplace::ReplaceAll(c.text, c.search, c.value), c.expected) << c.text;
}

// The edge cases of the grammar, each through the whole expansion unless it names one pass.
TEST_F(ExpanderTest, EdgeCases) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    // A match is replaced wherever its text occurs, which explains the lone bracket: "]" is a
    // match of its own and becomes nothing, also at the end of "[syn:x]", leaving "[syn:x". MOVIEC
    // has to go before MOVIE, or a stray C would remain. In the last row the match is
    // "e[producer:HeroFirstName]"; with no team it becomes empty and takes the "e" along, leaving
    // "th".
    const Case cases[] = {
        {"movies capitalised, longer token first", "MOVIEC / MOVIE", "The return of the lost caravan / Quiet valley"},
        {"word lists", "FIELD TOPIC ACTIVITY JOB MONSTER_ADJECTIVE MONSTER COLOR", "fields topics knitting jobs monsteradjectives monsternames teal"},
        {"synonym with a record, capital kept", "a [syn:Great] day", "a Fantastic day"},
        {"synonym without a record", "a [syn:zebra] day", "a zebra day"},
        {"synonym glued to the word before", "a big[syn:great] day", "a biggreat day"},
        {"stray bracket after a word", "word] and [syn:great]", "word and fantastic"},
        {"lone bracket dropped, everywhere", "a ] b [syn:x]", "a  b [syn:x"},
        {"condition keeps both blanks", "Hello (if:hasWon then=yay) world", "Hello  world"},
        {"condition without then", "a (if:x) b", "a  b"},
        {"visit place after a vowel", "Go to VISITPLACE.", "Go to an old lighthouse."},
        {"alternative without separator", "{only} {}", "only "},
        {"alternative with other characters left", "{a:b}", "{a:b}"},
        {"sport word in the guild game", "SPORTS night", "baseball night"},
        {"producer tag naming no type", "x [producer:Nobody] y", "x  y"},
        {"producer tag without a team", "x [producer:HeroCompleteName] y", "x  y"},
        {"glued producer tag takes the word", "the[producer:HeroFirstName]", "th"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine.ReplaceAllProceduralText(c.text), c.expected) << c.name;
}

// One gaussian, made of two doubles, is drawn for each distinct token, so three pairs serve four
// numbers and both RN100 show the same value. Results run from 1 to one above the token's number:
// RN100 gives 1 at the bottom, 51 in the middle and 101 at the top. The three pairs in a row are
// equal, so the order of the draws does not matter here.
TEST_F(ExpanderTest, RandomNumbersShareOneDrawPerToken) {
    // u1 near 1 with u2 = 0.75 rolls the top of the gaussian, u1 = 0 its middle, u2 = 0.25 its bottom.
    struct Case {
        std::deque<double> doubles;
        const char* expected;
    };
    const Case cases[] = {
        {{0.9999, 0.75, 0.9999, 0.75, 0.9999, 0.75}, "101 11 101 51"},
        {{0.0, 0.5, 0.0, 0.5, 0.0, 0.5}, "51 6 51 26"},
        {{0.9999, 0.25, 0.9999, 0.25, 0.9999, 0.25}, "1 1 1 1"},
    };
    for (const Case& c : cases) {
        RandomSource::ScriptDoubles(c.doubles);
        EXPECT_EQ(engine.ReplaceProceduralNames("RN100 RN10 RN100 RN50"), c.expected);
    }
}

TEST_F(ExpanderTest, EveryTextTakesTheSameDrawsWhateverTokensItHolds) {
    // So that a template's wording never shifts the draws of what follows it.
    const char* texts[] = {"plain words", "RN100 RN50 RN10", "FIELD and MOVIEC", "ACTIVITY COLOR",
                           "the MONSTER_ADJECTIVE MONSTER of RCITY"};
    // The first text sets the count the others must match, so the test holds no fixed number of
    // draws and stays valid when a pass gains or loses one.
    std::optional<uint64_t> draws;
    for (const char* text : texts) {
        const uint64_t before = RandomSource::DrawCount();
        engine.ReplaceProceduralNames(text);
        const uint64_t taken = RandomSource::DrawCount() - before;
        if (!draws) draws = taken;
        EXPECT_EQ(taken, *draws) << text;
    }
}

// FindFixedDraws gives a null pointer when a text has to be expanded, otherwise a record of its
// draws. SkipAllProceduralText with that record must leave the generator exactly where the written
// expansion would: same draw count and same next number. If either differed, skipping one text
// would change what is drawn afterwards.
TEST_F(ExpanderTest, ATextWithFixedDrawsIsSkippedWithTheDrawsItsExpansionTakes) {
    // Lists of several words, so that a draw out of place shows in what follows.
    auto& m = *engine.ProceduralTextMetadata;
    m.ListColors = Words({"teal", "red", "ochre"});
    m.ListVillages = Words({"Ashford", "Brook"}, {"upon", "under"});
    auto dark = std::make_shared<ProceduralTextSynonym>();
    dark->Token = "dark";
    dark->ListSynonyms = {"gloomy", "shadowed"};
    m.ListSynonyms.push_back(dark);
    // The lists were changed after SetUp's call, and whether a text can be fixed is judged from
    // the lists seen by InitMetadata, so it has to run again.
    engine.InitMetadata(engine.ProceduralTextMetadata);
    // With two members the pick for RANDOM_CHARACTER is a real choice, so a missing or misplaced
    // draw can show.
    AvatarTeam guild;
    guild.Add(Person("Ada Stone"));
    guild.Add(Person("Bo Reed"));
    guild.Install();
    ScopedProducerContext context(engine, guild.team);

    // Tokens passed in besides the engine's own. They can turn a fixed text into one that is not:
    // "the OWNER of VILLAGE" is fixed without them, but OWNER contains OWN, so with them it is
    // refused.
    const std::string_view later[] = {"NPC_FNAME", "OWN", "UHEA"};
    struct Case {
        const char* text;
        bool withLater;
        bool fixed;
        // Number of synonym tags that draw. For "[syn:Dark], [syn:unknown] and [syn:dark]" it is
        // 2: both spellings of dark find the record and unknown has none.
        size_t synonymDraws = 0;
    };
    const Case cases[] = {
        {"A plain line.", false, true},
        {"A child from VILLAGE sees COLOR things, RN10 times, near RANDOM_CHARACTER.", false, true},
        {"the MONSTER_ADJECTIVE MONSTER of RCITY", false, true},
        {"NPC_FNAME says UHEA lost OWN bell in VILLAGE.", true, true},
        {"A lone A, a date 1999, a run A1 with no token.", false, true},
        {"a [syn:great] day", false, true, 1},
        {"A [syn:Dark], [syn:unknown] and [syn:dark] night in VILLAGE", false, true, 2}, // a word without synonyms draws nothing
        {"{red|blue} sky", false, false},             // an alternative draws
        {"big[syn:great] day", false, false},         // a word glued to a tag joins it
        {"a [syn:great]s day", false, false},
        {"a [syn:MEAL] day", false, false},           // a token inside a tag
        {"a [syn:great day", false, false},
        {"Hi [producer:HeroFirstName]", false, false},
        {"(if:won=1) yes", false, false},             // syntax the passes read
        {"off to VISITPLACE", false, false},          // the place draws only where it stands
        {"XVILLAGE", false, false},                   // a token glued to a capital
        {"MONSTER_NAME", false, false},               // a run holding a token it is not
        {"the OWNER of VILLAGE", true, false},        // a later token inside a run
        {"the OWNER of VILLAGE", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::span<const std::string_view> tokens = c.withLater ? std::span<const std::string_view>(later)
                                                                     : std::span<const std::string_view>();
        const auto* draws = engine.FindFixedDraws(c.text, tokens);
        EXPECT_EQ(draws != nullptr, c.fixed);
        // A null result is the expected answer for the rows marked as not fixed, and there is no
        // record to skip with.
        if (!draws) continue;
        EXPECT_EQ(draws->synonymChoices.size(), c.synonymDraws);
        // Under a hold of the generator the skipped draws are made in one run.
        for (const bool hold : {false, true}) {
            SCOPED_TRACE(hold ? "held" : "free");
            // Being optional, the hold is taken in the second round only and released at the end
            // of that round.
            std::optional<RandomSource::Hold> held;
            if (hold) held.emplace();
            Platform::RandomSource::Seed(31);
            engine.ReplaceAllProceduralText(c.text);
            // Read before the extra NextInt, so that number is not part of the count. The two
            // counts can be compared directly because seeding sets the count back.
            const uint64_t written = RandomSource::DrawCount();
            // The wide range makes it very unlikely that two different generator states give the
            // same number by chance.
            const int next = RandomExtension::NextInt(0, 1 << 30);
            Platform::RandomSource::Seed(31);
            engine.SkipAllProceduralText(*draws);
            EXPECT_EQ(RandomSource::DrawCount(), written);
            EXPECT_EQ(RandomExtension::NextInt(0, 1 << 30), next);
        }
    }
    // Scripted results are taken by the skipped draws as by the written ones.
    {
        const auto* found = engine.FindFixedDraws("a [syn:dark] night");
        ASSERT_NE(found, nullptr);
        const auto draws = *found;
        Platform::RandomSource::Seed(31);
        // The same script is loaded again after the second seeding, so both runs start alike. The
        // skip must use up both ints, which the check for 0 left confirms.
        RandomSource::ScriptInts({0, 0});
        RandomSource::ScriptDoubles({0.5});
        engine.ReplaceAllProceduralText("a [syn:dark] night");
        const uint64_t written = RandomSource::DrawCount();
        const int next = RandomExtension::NextInt(0, 1 << 30);
        Platform::RandomSource::Seed(31);
        RandomSource::ScriptInts({0, 0});
        RandomSource::ScriptDoubles({0.5});
        engine.SkipAllProceduralText(draws);
        EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
        EXPECT_EQ(RandomSource::DrawCount(), written);
        EXPECT_EQ(RandomExtension::NextInt(0, 1 << 30), next);
    }

    // A word that could bring syntax or a token into a text makes no text fixed.
    for (const char* word : {"{a|b}", "a [syn:great]", "USA", "VISITPLACE"}) {
        // The text asked about has no COLOR in it, yet it must be refused: one such word in the
        // lists decides for the whole metadata.
        m.ListColors = Words({"teal", word});
        engine.InitMetadata(engine.ProceduralTextMetadata);
        EXPECT_EQ(engine.FindFixedDraws("A plain line."), nullptr) << word;
        // COLOR gets a harmless word again before the synonym is spoilt, so the second refusal can
        // come from the synonym list alone.
        m.ListColors = Words({"teal"});
        dark->ListSynonyms = {"gloomy", word};
        engine.InitMetadata(engine.ProceduralTextMetadata);
        EXPECT_EQ(engine.FindFixedDraws("A plain line."), nullptr) << "synonym " << word;
        dark->ListSynonyms = {"gloomy"};
    }
    // Metadata put in place without InitMetadata was never looked at: nothing is skipped.
    auto other = SmallTextMetadata();
    engine.ProceduralTextMetadata = other;
    EXPECT_EQ(engine.FindFixedDraws("A plain line."), nullptr);
    engine.InitMetadata(other);
    EXPECT_NE(engine.FindFixedDraws("A plain line."), nullptr);
    // Without word lists only the alternatives draw.
    engine.InitMetadata(nullptr);
    // The same text was refused while word lists were loaded. With null metadata VISITPLACE is not
    // replaced and so draws nothing, while an alternative group still does.
    EXPECT_NE(engine.FindFixedDraws("off to VISITPLACE"), nullptr);
    EXPECT_EQ(engine.FindFixedDraws("{red|blue} sky"), nullptr);
}

TEST_F(ExpanderTest, ATokenThatAReplacementFormsIsReplacedByItsLaterPass) {
    // FIELD is replaced before COLOR: its word, or the neighbours it leaves touching, can form one.
    struct Case {
        const char* field;
        const char* text;
        const char* expected;
    };
    // Passes run one after another over the whole text. With an empty field word "COFIELDLOR"
    // closes up to COLOR, which the later pass turns into teal; with "LOR" as the word, "COFIELD"
    // becomes COLOR in the same way. Replacing all tokens in a single sweep would break these
    // rows.
    const Case cases[] = {
        {"", "COFIELDLOR", "teal"},
        {"a COLOR field", "FIELD", "a teal field"},
        {"LOR", "COFIELD", "teal"},
        {"CO", "FIELDLOR!", "teal!"},
    };
    for (const Case& c : cases) {
        // No InitMetadata is needed here: ReplaceProceduralNames reads the list through the
        // engine's pointer when it is called.
        engine.ProceduralTextMetadata->ListFields = Words({c.field});
        EXPECT_EQ(engine.ReplaceProceduralNames(c.text), c.expected) << c.text;
    }
}

TEST_F(ExpanderTest, IdenticalAlternativeGroupsGetTheSameChoice) {
    // The first result, 1, picks blue and fills both equal groups; {x|y} gets 0 and becomes x.
    RandomSource::ScriptInts({1, 0, 0});
    EXPECT_EQ(engine.ReplaceAlternativeTexts("{red|blue} and {red|blue}, {x|y}", '|'), "blue and blue, x");
    // Across 20 seeds either colour may come out, but never a mix, as both groups hold the same
    // text.
    for (int s = 0; s < 20; ++s) {
        RandomSource::Seed(static_cast<uint64_t>(s));
        std::string out = engine.ReplaceAllProceduralText("{red|blue} {red|blue}");
        EXPECT_TRUE(out == "red red" || out == "blue blue") << out;
    }
    // Another separator: '|' is then plain text inside a group.
    RandomSource::ScriptInts({1, 0});
    // Split at the comma, {a,b} has two parts and 1 picks b. {a|b} has a single part, so it loses
    // its braces and keeps the bar.
    EXPECT_EQ(engine.ReplaceAlternativeTexts("{a,b} {a|b}", ','), "b a|b");
}

TEST_F(ExpanderTest, SynonymDrawIncludesTheTokenWhenItIsAChoice) {
    auto m = SmallTextMetadata();
    m->ListSynonyms[0]->IsTokenAValidChoice = true;
    engine.InitMetadata(m);
    // Result 0 stands for fantastic and 1 for the token itself. The second tag is written Great,
    // so its synonym takes over the capital.
    RandomSource::ScriptInts({1, 0});
    EXPECT_EQ(engine.ReplaceSynonyms("[syn:great] [syn:Great]"), "great Fantastic");
}

// The block is cut out of the text whatever its condition says, and its two blanks stay. Comparing
// the full list of messages also fixes their order and shows that nothing else is logged.
TEST_F(ExpanderTest, ConditionsAreLoggedNotEvaluated) {
    VexoTest::LogCapture capture;
    EXPECT_EQ(engine.ReplaceAllProceduralText("a (if:won=1 then=cheer) b"), "a  b");
    Strings lines;
    for (const auto& l : capture.Lines()) lines.push_back(l.message);
    EXPECT_EQ(lines, (Strings{"We've found a condition match with value (if:won=1 then=cheer)", "Condition: won=1",
                              "Text: cheer"}));
}

// One engine serves all rows without a new InitMetadata, so the game type is read at each
// expansion. Basketball and Guild have no word of their own here and get baseball.
TEST_F(ExpanderTest, SportWordFollowsTheGameType) {
    using G = DataContainer::GameType;
    const std::pair<G, const char*> cases[] = {{G::Soccer, "football"}, {G::Football, "football"}, {G::Hockey, "hockey"},
                                               {G::Baseball, "baseball"}, {G::Basketball, "baseball"}, {G::Guild, "baseball"}};
    for (auto [type, word] : cases) {
        DataContainer::Instance().Type = type;
        EXPECT_EQ(engine.ReplaceAllProceduralText("SPORTS"), word) << static_cast<int>(type);
    }
}

TEST_F(ExpanderTest, WithoutAssetOnlyTheLaterPassesWork) {
    // This engine never sees InitMetadata, so COLOR stays as written, while tags, groups,
    // conditions and SPORTS are still handled. RANDOM_CHARACTER stays for another reason: no
    // producer context is set.
    BaseProceduralTextEngine bare;
    EXPECT_EQ(bare.ReplaceAllProceduralText("COLOR [syn:Great] {one} (if:x) SPORTS RANDOM_CHARACTER"),
              "COLOR Great one  baseball RANDOM_CHARACTER");
}

TEST_F(ExpanderTest, EmptyListsGiveEmptyWordsNeverACrash) {
    auto m = std::make_shared<ProceduralTextMetadata>();
    m->ListColors = std::make_shared<ProceduralTextSample>();
    m->ListPlacesToVisit = Words({}, {"x"});
    engine.InitMetadata(m);
    // The four tokens become empty, which leaves "[|||]". The closing bracket is then a lone "]"
    // and is dropped, as in EdgeCases; the opening one matches nothing and stays.
    EXPECT_EQ(engine.ReplaceAllProceduralText("[COLOR|ACTIVITY|VISITPLACE|MONSTER]"), "[|||");
    EXPECT_NO_THROW(engine.GeneratePlot("Doe", "Jo"));
    EXPECT_EQ(BaseProceduralTextEngine::GetArticleForEpithet(""), "");
}

TEST_F(ExpanderTest, ProducersNameTheFirstMembersAvatar) {
    AvatarTeam guild;
    guild.Add(Person("Gorvald the Bold"));
    guild.Add(Person("Mira Quickhand"));
    guild.Install();
    {
        ScopedProducerContext context(engine, guild.team);
        // The type name is matched without regard to case, and 1 works in place of a name. The
        // person has no separate first name, so both name types give the same full string.
        EXPECT_EQ(engine.ReplaceAllProceduralText("[producer:HeroCompleteName] and [producer:herofirstname] ([producer:1])"),
                  "Gorvald the Bold and Gorvald the Bold (Gorvald the Bold)");
        EXPECT_EQ(engine.ReplaceAllProceduralText("COACH_FNAME leads"), "Gorvald the Bold leads");
        // No "[" in the text: the final review still draws a member.
        std::set<std::string> seen;
        // The set must hold exactly both names, so the draw has to reach the second member too and
        // may not return anything else.
        for (int s = 0; s < 20; ++s) {
            RandomSource::Seed(static_cast<uint64_t>(s));
            seen.insert(engine.ReplaceAllProceduralText("RANDOM_CHARACTER"));
        }
        EXPECT_EQ(seen, (std::set<std::string>{"Gorvald the Bold", "Mira Quickhand"}));
    }
    EXPECT_EQ(engine.GetCurrentContext(), nullptr);
    // Without a context a producer tag vanishes, but RANDOM_CHARACTER is left standing.
    EXPECT_EQ(engine.ReplaceAllProceduralText("[producer:HeroCompleteName]|RANDOM_CHARACTER"), "|RANDOM_CHARACTER");
}

TEST_F(ExpanderTest, TheContextScopeClearsOnAnError) {
    AvatarTeam guild;
    guild.Add(Person("Gorvald"));
    guild.Install();
    try {
        // The throw leaves the block, and unwinding runs the scope's destructor. Clearing the
        // context by a call after the generation would be passed over here.
        ScopedProducerContext context(engine, guild.team);
        throw std::runtime_error("quest generation failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(engine.GetCurrentContext(), nullptr);
    EXPECT_EQ(engine.ReplaceAllProceduralText("[producer:HeroCompleteName]"), "");
}

// Names typed by the player come out of every text exactly as typed, whatever template syntax
// or token they hold.
TEST_F(ExpanderTest, PlayerTypedNamesComeOutAsTyped) {
    // The names cover each kind of syntax the passes read, a lone bracket, and bytes shaped like a
    // placeholder. HEATHER matters because gender tokens are replaced inside words as well.
    const std::string names[] = {
        "HEATHER TEAM", "<b>Bold</b> & <i>Co</i>", "[syn:great] Guild", "{red|blue}", "(if:x then=y)",
        "SPORTS FANS", "RN100 OWN UHEA", "]", "COACH_FNAME RANDOM_CHARACTER", "The \x01" "1\x02 Club", "Zo\xC3\xAB [producer:1]",
    };
    for (const std::string& name : names) {
        AvatarTeam guild;
        guild.Add(Person(name));
        guild.Install();
        // Declared after the guild, so it is destroyed first and the context is gone before the
        // guild is.
        ScopedProducerContext context(engine, guild.team);

        EXPECT_EQ(engine.ReplaceAllProceduralText("Hail [producer:HeroCompleteName], says RANDOM_CHARACTER!"),
                  "Hail " + name + ", says " + name + "!");

        // A caller's own token: protected before expansion, resolved after its gender pass.
        VerbatimValues values;
        std::string text = values.Replace("GUILD beat OWN rivals at SPORTS, says COACH_FNAME", "GUILD", name);
        text = engine.ReplaceAllProceduralText(text, values);
        // The gender pass must come before Resolve. On resolved text it would rewrite the name
        // "RN100 OWN UHEA" itself; now it sees a placeholder there and changes just the template's
        // own OWN to "her".
        text = BaseProceduralTextEngine::ReplaceGenderTexts(text, *Person("x", "", Npc::GENDER_FEMALE));
        EXPECT_EQ(values.Resolve(text), name + " beat her rivals at baseball, says " + name) << name;

        // With an empty first name the other name takes its place. GeneratePlot returns finished
        // text, so no Resolve follows.
        std::string plot = engine.GeneratePlot(name, "");
        EXPECT_NE(plot.find(name + " seeks the bell of Millbrook"), std::string::npos) << plot;
    }
}

// Into a markup text (a mail) a typed name goes escaped, so it opens no tag; a value that is
// markup itself (a player link) goes in as it is.
TEST_F(ExpanderTest, NamesPutIntoMarkupAreEscapedAndMarkupValuesAreNot) {
    VerbatimValues values;
    std::string text = values.Replace("GUILD thanks PLAYER.<br/>Bye", "GUILD", "<b>Bold</b> <br/>Co");
    // Replace and ReplaceMarkup differ once the text goes through ResolveMarkup: the first kind of
    // value is escaped, this one is not. A plain Resolve puts both in unchanged.
    text = values.ReplaceMarkup(text, "PLAYER", "<link=player/7>Ann</link>");
    text = engine.ReplaceAllProceduralText(text, values);
    // Escaping turns "<" into "<lt>" and leaves ">" alone, so "<b>" becomes "<lt>b>". The
    // template's own <br/> is not touched, since escaping applies to the inserted value.
    EXPECT_EQ(values.ResolveMarkup(text), "<lt>b>Bold<lt>/b> <lt>br/>Co thanks <link=player/7>Ann</link>.<br/>Bye");
    EXPECT_EQ(values.Resolve(text), "<b>Bold</b> <br/>Co thanks <link=player/7>Ann</link>.<br/>Bye");
}

// A protected name stands inside a tag as a plain word would: the tag is expanded around it, and
// the name still comes out as typed (here with characters no tag accepts).
TEST_F(ExpanderTest, ProtectedNamesExpandInsideTags) {
    const std::string hero = "Zo\xC3\xAB d'Arc: [syn:x]";
    const std::string guildName = "{The|A} (Guild)";
    AvatarTeam guild;
    guild.Add(Person(hero));
    guild.Install();
    ScopedProducerContext context(engine, guild.team);
    struct Case {
        const char* name;
        const char* text;
        std::string expected;
    };
    // The first row needs the producer tag replaced before the alternatives: a group does not
    // accept ":" or "[", so the braces match only once a placeholder stands between them. In the
    // synonym rows the placeholder has no record and is kept as the word. In the last row it names
    // no producer type, so the tag and the name in it disappear.
    const Case cases[] = {
        {"alternative of a producer name", "{[producer:HeroCompleteName]} rides", hero + " rides"},
        {"alternatives of reviewed names", "{COACH_FNAME|RANDOM_CHARACTER}!", hero + "!"},
        {"alternative of a caller's name", "for {GUILD}", "for " + guildName},
        {"condition holding a producer name", "a (if:won then=[producer:HeroFirstName]) b", "a  b"},
        {"condition holding a caller's name", "a (if:GUILD then=GUILD) b", "a  b"},
        {"synonym of a producer name", "hail [syn:[producer:HeroFirstName]]!", "hail " + hero + "!"},
        {"synonym of a reviewed name", "[syn:COACH_FNAME] leads", hero + " leads"},
        {"synonym of a caller's name", "[syn:GUILD] wins", guildName + " wins"},
        {"producer tag naming a caller's name", "x [producer:GUILD] y", "x  y"},
    };
    for (const Case& c : cases) {
        VerbatimValues values;
        std::string text = values.Replace(c.text, "GUILD", guildName);
        EXPECT_EQ(values.Resolve(engine.ReplaceAllProceduralText(text, values)), c.expected) << c.name;
    }
}

// Gender 0 gives the female words; 1 and the unknown value 7 both give the male ones. Tokens are
// replaced inside longer words too: OTHER contains HER and becomes "OTher" or "OThim".
TEST_F(ExpanderTest, GenderTextsByPerson) {
    const std::string text = "UHEA saw OWN friend and told HER. OTHER";
    EXPECT_EQ(BaseProceduralTextEngine::ReplaceGenderTexts(text, *Person("a", "", 0)),
              "She saw her friend and told her. OTher");
    EXPECT_EQ(BaseProceduralTextEngine::ReplaceGenderTexts(text, *Person("a", "", 1)), "He saw his friend and told him. OThim");
    EXPECT_EQ(BaseProceduralTextEngine::ReplaceGenderTexts(text, *Person("a", "", 7)), "He saw his friend and told him. OThim");
}

// The bold tags go around the link, not inside it. The article is chosen by the first letter
// alone, in either case, and comes with its trailing blank.
TEST_F(ExpanderTest, LinksAndArticles) {
    auto p = Person("Vance", "Tobin");
    p->Id = "p-1";
    EXPECT_EQ(BaseProceduralTextEngine::MakePlayerLink(*p, false), "<link=player/p-1>Vance</link>");
    EXPECT_EQ(BaseProceduralTextEngine::MakePlayerLink(*p, true), "<b><link=player/p-1>Vance</link></b>");
    const std::pair<const char*, const char*> articles[] = {{"apple", "an "}, {"Egg", "an "}, {"umbrella", "an "},
                                                            {"sword", "a "}, {"Ogre", "an "}, {"yak", "a "}};
    for (auto [word, article] : articles) EXPECT_EQ(BaseProceduralTextEngine::GetArticleForEpithet(word), article) << word;
}

TEST_F(ExpanderTest, PlotJoinsItsPartsAndNamesThePerson) {
    auto m = SmallTextMetadata();
    // FNAME contains NAME, so it must be replaced first, or it would end as "FDoe". RNAME shows
    // that effect: its NAME becomes Doe and the R stays, which gives "RDoe".
    m->ListPlotNpcGoals = {"FNAME RNAME wants the mill of PLACE"};
    engine.InitMetadata(m);
    // Nemesis: gender 0 (female), archetype; then the six plot draws.
    RandomSource::ScriptInts({0, 3, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(engine.GeneratePlot("Doe", "Jo"),
              "Last winter, Jo RDoe wants the mill of Millbrook but firstnamesfemale lastnames, her cousin, wants it for her alone.");
    // The 21 characters are the 13 of "Last winter, " and the 8 of "Doe RDoe". The rest names a
    // nemesis and is not compared, as no new script is set for this call.
    EXPECT_EQ(engine.GeneratePlot("Doe", "").substr(0, 21), "Last winter, Doe RDoe");
}

// The two samples carry no full stops; the generator adds one after each line and a blank between
// them. Both lines pass through the word lists and the gender pass.
TEST_F(ExpanderTest, CoupletOfTwoExpandedLinesForThePerson) {
    auto mornel = std::make_shared<MornelMetadata>();
    mornel->ListPastCoupletSamples = Words({"UHEA grew up in RCITY"});
    mornel->ListPresentCoupletSamples = Words({"Now HEA loves COLOR things"});
    MornelEngine::GetInstance().Init(mornel);
    EXPECT_EQ(engine.GenerateCoupletForNpc(*Person("Moss", "Bea", Npc::GENDER_FEMALE)),
              "She grew up in cities. Now she loves teal things.");
    // The couplet engine is a single shared instance, so the samples are taken out again. This
    // also sets up the last check: without metadata the call throws a logic_error instead of
    // returning an empty couplet.
    MornelEngine::GetInstance().Init(nullptr);
    EXPECT_THROW(engine.GenerateCoupletForNpc(*Person("Moss")), std::logic_error);
}

TEST_F(ExpanderTest, TheSharedExpanderAndItsWordListsReachTheCore) {
    auto& shared = DataContainer::Instance().ProceduralTextEngine;
    ASSERT_NE(shared, nullptr);
    auto metadata = SmallTextMetadata();
    shared->InitMetadata(metadata);
    // Compares the pointers, so the hook must hand out the very object given to the shared
    // expander and not an equal copy.
    EXPECT_EQ(PersonalityHooks::TextMetadata(), metadata);
    // The shared expander outlives this test, so its word lists are removed again.
    shared->InitMetadata(nullptr);
}

} // namespace
