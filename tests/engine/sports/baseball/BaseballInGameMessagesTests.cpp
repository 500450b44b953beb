// The in-game messages: when a home run or a strikeout gets a line, which lines a player's level
// allows, how a line is filled, and the authored asset.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "BaseballTeamFixtures.h"
#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/game/GameHit.h"
#include "engine/core/ValidationReport.h"
#include "engine/sports/baseball/text/BaseballInGameMessages.h"
#include "platform/system/RandomSource.h"
#include "platform/system/Resources.h"

using namespace VexoEngine20;
using namespace VexoTest::Baseball;
using Platform::RandomSource;
using Trigger = BaseballInGameMessage::MessageTrigger;
namespace fs = std::filesystem;

namespace {

// Sets only what the tests read from a team: the id, and the city and name that ReplaceContent
// writes into a line.
std::shared_ptr<BaseballTeam> Club(const std::string& id, const std::string& city, const std::string& name) {
    auto team = std::make_shared<BaseballTeam>(Platform::LoadTag{});
    team->Id = id;
    team->City = city;
    team->Name = name;
    return team;
}

// Each test starts from the same play, a visitor's home run in the 5th at 3-1 for the home team,
// with both probabilities at 100 so that the roll lets every eligible play through. A test then
// changes one condition at a time, so a missing line has a single cause.
struct BaseballInGameMessagesTest : ::testing::Test {
    // Declared first, so the generator is seeded before the other members and SetUp are built and
    // the draws repeat from run to run.
    Platform::ScopedRandomSeed seed{23};
    BaseballGame game{Platform::LoadTag{}};
    BaseballInGameMessages messages;

    void SetUp() override {
        game.HomeTeam = Club("H", "Port Alder", "Herons");
        game.VisitorTeam = Club("V", "Stonebridge", "Miners");
        game.HomeTeamScore = 3;
        game.VisitorTeamScore = 1;
        game.LastBatter = RatedBatter("Kettering", "LF", 70);
        game.LastPitcher = RatedPitcher("Oakes", 70, true);
        game.LastBatter->Gender = Npc::GENDER_MALE;
        // Has to come after LastBatter and LastPitcher are set, because LastPlay reads their ids.
        LastPlay(5, GameHit::HOMERUN);
        messages.ProbabilityForHomerunMessage = 100;
        messages.ProbabilityForStrikeoutMessage = 100;
        messages.ListMessages = {
            std::make_shared<BaseballInGameMessage>(std::vector{Trigger::HOMERUN}, "HR BATTER"),
            std::make_shared<BaseballInGameMessage>(std::vector{Trigger::HOMERUN, Trigger::ROOKIE}, "ROOKIE BATTER"),
            std::make_shared<BaseballInGameMessage>(std::vector{Trigger::HOMERUN, Trigger::ALL_STAR}, "STAR BATTER"),
            std::make_shared<BaseballInGameMessage>(std::vector{Trigger::STRIKEOUT}, "K PITCHER"),
        };
    }

    // The visitor bats in `inning`; its half-inning ends (so far) with `result`.
    void LastPlay(int inning, int32_t result) {
        game.currentInning = inning;
        game.currentTurn = 1;
        // Drops the plays of an earlier call; a test that calls LastPlay for several innings would
        // otherwise leave the old ones in the record.
        game.visitorHitResults = {};
        auto& list = game.visitorHitResults[inning];
        // A half-inning's record opens with its pitcher's entry, as in a played game.
        list.push_back(std::make_shared<GameHit>(game.LastPitcher->Id, GameHit::PITCHING));
        list.push_back(std::make_shared<GameHit>(game.LastBatter->Id, result));
        // A played home run is followed by the batter's own RUN, so the home run is not the last
        // entry and must still be recognised.
        if (result == GameHit::HOMERUN) list.push_back(std::make_shared<GameHit>(game.LastBatter->Id, GameHit::RUN));
    }

    // The lines drawn over many plate appearances.
    std::set<std::string> Drawn(int times = 200) {
        // The set folds repeats, leaving the distinct lines a situation can give. With two
        // eligible lines drawn evenly, missing one in 200 tries is practically impossible, so
        // tests can compare the whole set.
        std::set<std::string> lines;
        for (int i = 0; i < times; ++i)
            if (auto line = messages.ShouldShowMessage(game)) lines.insert(*line);
        return lines;
    }
};

TEST_F(BaseballInGameMessagesTest, OnlyTheMiddleInningsOfAGameInProgressGetMessages) {
    // Both edges are tried from each side: 1 and 9 give nothing, 2 and 8 give a line.
    for (const auto& [inning, shown] : {std::pair{1, false}, {2, true}, {5, true}, {8, true}, {9, false}, {12, false}}) {
        LastPlay(inning, GameHit::HOMERUN);
        EXPECT_EQ(messages.ShouldShowMessage(game).has_value(), shown) << "inning " << inning;
    }
    // The loop ended in the 12th, which gives no line anyway; back in the 5th, only IsFinished can
    // be the reason.
    LastPlay(5, GameHit::HOMERUN);
    game.IsFinished = true;
    EXPECT_FALSE(messages.ShouldShowMessage(game));
    game.IsFinished = false;
    game.LastPitcher = nullptr;
    EXPECT_FALSE(messages.ShouldShowMessage(game)) << "both players are needed";
}

TEST_F(BaseballInGameMessagesTest, AFailedRollOrAnotherPlayGivesNothing) {
    messages.ProbabilityForHomerunMessage = 50;
    // The strikeout probability is still 100 here, so a home run that failed its own roll and went
    // on to the strikeout check would show a line.
    RandomSource::ScriptInts({50});
    EXPECT_FALSE(messages.ShouldShowMessage(game)) << "50 is not below 50; a home run is no strikeout";
    RandomSource::ScriptInts({49});
    EXPECT_TRUE(messages.ShouldShowMessage(game));

    LastPlay(5, GameHit::SINGLE);
    EXPECT_FALSE(messages.ShouldShowMessage(game));

    LastPlay(5, GameHit::STRIKEOUT);
    messages.ProbabilityForStrikeoutMessage = 10;
    RandomSource::ScriptInts({10});
    EXPECT_FALSE(messages.ShouldShowMessage(game));
    RandomSource::ScriptInts({9});
    // SetUp has just one strikeout line, so the exact text is known whatever is drawn.
    EXPECT_EQ(messages.ShouldShowMessage(game), "K <b>Oakes</b>");
}

TEST_F(BaseballInGameMessagesTest, TheLevelOfTheBatterOrThePitcherChoosesTheLines) {
    game.LastBatter->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    EXPECT_EQ(Drawn(), (std::set<std::string>{"HR <b>Kettering</b>", "ROOKIE <b>Kettering</b>"}));
    game.LastBatter->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    EXPECT_EQ(Drawn(), (std::set<std::string>{"HR <b>Kettering</b>", "STAR <b>Kettering</b>"}));
    game.LastBatter->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    EXPECT_EQ(Drawn(), (std::set<std::string>{"HR <b>Kettering</b>", "STAR <b>Kettering</b>"}))
        << "a regular may get an all-star line";

    // A strikeout is about the pitcher: a rookie pitcher gets no all-star line, whatever the batter.
    messages.ListMessages = {std::make_shared<BaseballInGameMessage>(std::vector{Trigger::STRIKEOUT, Trigger::ALL_STAR}, "K")};
    LastPlay(5, GameHit::STRIKEOUT);
    // The batter is still at the normal level, which allows all-star lines, so an empty result
    // shows that the pitcher's level decides.
    game.LastPitcher->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    EXPECT_TRUE(Drawn(20).empty());
    game.LastPitcher->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ELITE;
    EXPECT_EQ(Drawn(20), std::set<std::string>{"K"});
}

TEST_F(BaseballInGameMessagesTest, TheTeamsAreBothCitiesOrBothNamesAndTheScoreReadsHomeFirst) {
    std::set<std::string> forms;
    std::set<int> distances;
    for (int i = 0; i < 300; ++i) {
        const std::string line = BaseballInGameMessages::ReplaceContent(game, "TEAM2 at TEAM: SCORE. DISTANCE.");
        // The distance is read as the three digits before "ft.": in "3-1. 412ft." the number
        // starts three characters before the match, and the rest of the line is the form to
        // compare.
        const size_t ft = line.rfind("ft.");
        ASSERT_NE(ft, std::string::npos) << line;
        const std::string head = line.substr(0, ft - 3);
        distances.insert(std::stoi(line.substr(ft - 3, 3)));
        forms.insert(head);
    }
    // Exactly two forms: a city is never paired with a team name, and only names take "the".
    EXPECT_EQ(forms, (std::set<std::string>{"Stonebridge at Port Alder: 3-1. ", "the Miners at the Herons: 3-1. "}));
    EXPECT_GE(*distances.begin(), 360);
    EXPECT_LE(*distances.rbegin(), 444);
    // 360 to 444 holds 85 whole distances; more than 40 different ones in 300 lines rules out a
    // draw stuck on a few values.
    EXPECT_GT(distances.size(), 40u);

    // The pronoun follows the batter's Gender, set to male in SetUp.
    EXPECT_EQ(BaseballInGameMessages::ReplaceContent(game, "PLAYER (BATTER) off PITCHER: HEA rounds the bases"),
              "<b>Kettering</b> (<b>Kettering</b>) off <b>Oakes</b>: he rounds the bases");
}

TEST(BaseballInGameMessagesAsset, TheShippedLinesServeEverySituationAndLevel) {
    const auto messages = BaseballInGameMessages::Load();
    EXPECT_EQ(messages->ProbabilityForHomerunMessage, 50);
    EXPECT_EQ(messages->ProbabilityForStrikeoutMessage, 10);
    for (const auto situation : {Trigger::HOMERUN, Trigger::STRIKEOUT})
        for (const auto kind : {Trigger::ROOKIE, Trigger::ALL_STAR}) {
            int lines = 0;
            // Adds one for a line that carries both triggers; a general line without a level does
            // not count.
            for (const auto& m : messages->ListMessages) lines += m->HasTrigger(situation) && m->HasTrigger(kind);
            EXPECT_GE(lines, 2) << static_cast<int>(situation) << " " << static_cast<int>(kind);
        }
}

TEST(BaseballInGameMessagesAsset, ABrokenFileNamesItsProblemsAndTheBuiltInLinesStandIn) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("vexo_bb_messages_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Data");
    Platform::Resources::SetRoot(root.string());
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before Load reads it.
    std::ofstream(root / "Data" / "BaseballInGameMessages.json", std::ios::binary)
        << R"({"ProbabilityForHomerunMessage": 120, "ListMessages": [{"ListTriggers": [0, 7], "Content": "K"},)"
        << R"( {"ListTriggers": [1, 2], "Content": ""}]})";
    // Stays empty if Load does not throw, and then the searches below fail.
    std::string error;
    try {
        BaseballInGameMessages::Load();
    } catch (const std::exception& e) {
        error = e.what();
    }
    // One exception has to carry all the problems, not just the first one found.
    for (const char* problem : {"ProbabilityForHomerunMessage: must be within 0..100", "ListMessages[0].ListTriggers[1]: unknown trigger 7",
                                "ListMessages[1].Content: must not be empty", "no home run line a veteran may get",
                                "no strikeout line a rookie may get"})
        EXPECT_NE(error.find(problem), std::string::npos) << problem << "\n" << error;
    // Both entries of the file have a problem, yet a rookie's home run is not reported as
    // uncovered: a faulty entry can still count towards coverage.
    EXPECT_EQ(error.find("no home run line a rookie may get"), std::string::npos) << error;

    // Called while the root still points at the broken file, so it is the fallback that is
    // returned.
    const auto fallback = BaseballInGameMessages::LoadOrBuiltIn();
    Platform::Resources::SetRoot("");
    fs::remove_all(root);
    ValidationReport report;
    // The built-in lines are held to Validate as well, so the fallback cannot have gaps of its
    // own.
    fallback->Validate(report, "built-in");
    EXPECT_TRUE(report.Ok()) << report.Text();
}

} // namespace
