// The game records, the play-by-play and the authored assets.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FootballFixtures.h"
#include "common/RecordSweep.h"
#include "engine/sports/football/game/FootballGameScore.h"
#include "engine/sports/football/game/FootballGameStats.h"
#include "engine/sports/football/season/FootballDataContainer.h"
#include "engine/sports/football/season/FootballGameDay.h"
#include "engine/sports/football/text/FootballFieldPersonaEngine.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/system/Log.h"
#include "platform/system/RandomSource.h"
#include "platform/system/Resources.h"

using namespace VexoEngine20;
namespace fs = std::filesystem;

namespace {

// The parameter is the name of one registered record type, so a failing type shows up as a test of
// its own.
class RecordSweep : public ::testing::TestWithParam<std::string> {};

TEST_P(RecordSweep, EveryMemberSurvivesEveryFormat) {
    // Seeded so that whatever the sweep draws at random repeats from run to run.
    Platform::ScopedRandomSeed seed(7);
    // ADD_FAILURE does not stop the test, so one run lists each problem found for the type.
    for (const auto& problem : VexoTest::SweepRecordType(GetParam())) ADD_FAILURE() << problem;
}

// The names come from the registry at the time gtest builds the suite, so a newly registered type
// is swept without a change here. The type name also becomes the test's suffix, and gtest accepts
// just letters, digits and underscores there, without duplicates.
INSTANTIATE_TEST_SUITE_P(Registered, RecordSweep, ::testing::ValuesIn(Platform::TypeRegistry::Instance().Names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(FootballRecords, APassersGameScore) {
    FootballGameStats s;
    s.PassingAttempts = 30;
    s.PassingMade = 20;
    s.TotalPassingYards = 250;
    s.Touchdowns = 2;
    s.Sacks = 1;
    s.Interceptions = 1;
    // The terms add up to 34.823 and 34 is expected, so the fraction is dropped, not rounded.
    EXPECT_EQ(s.GetGamescore(), 34); // 5.714 + 9.025 + 13.889 + 12.195 - 1 - 5
    EXPECT_EQ(FootballGameStats{}.GetGamescore(), 0);
    FootballGameStats awful;
    awful.Interceptions = 6;
    // Interceptions alone would pull the sum below zero; the score stops at 0.
    EXPECT_EQ(awful.GetGamescore(), 0);
    // No attempts must read as 0, not as a division by zero.
    EXPECT_DOUBLE_EQ(FootballGameStats{}.GetYardsPerAttempt(), 0);

    // The flags are derived from the codes in the list. Three are on with these four codes and
    // three stay off, so a code must not switch on a flag it does not stand for.
    const FootballGameConfig config({1, 3, 9, 5});
    EXPECT_TRUE(config.IsHardMode && config.IsSuperPassingMode && config.IsRookieFridayMode);
    EXPECT_FALSE(config.IsExtremeMode || config.IsSuperRunningMode || config.IsEasyMode);
}

TEST(FootballRecords, AScoreBooksTheGameAndDropsItsCountersForTheSave) {
    FootballGameScore unplayed;
    unplayed.homeTeamId = "H";
    unplayed.visitorTeamId = "V";
    EXPECT_FALSE(unplayed.hasBeenPlayed());
    EXPECT_EQ(unplayed.GetWinnerTeamId(), "V"); // 0 to 0 names the visitor
    // Nothing here sets the id, so construction has to make it; 36 characters is the length of a
    // UUID written with its hyphens.
    EXPECT_EQ(unplayed.id.size(), 36u);

    Platform::ScopedRandomSeed seed(21);
    auto home = FootballTest::Generated("H");
    auto visitor = FootballTest::Generated("V");
    FootballGame game(home, visitor);
    game.homeTeamScore = 17;
    game.visitorTeamScore = 10;
    game.homeTeamStats[FootballGame::GAME_STAT_PASSING_YARDS] = 212;
    // Players b and c tie at 95 yards and b is expected as the best, so a later player with equal
    // yards must not replace an earlier one.
    game.HomeMapPlayerIdAndYards["a"] = 40;
    game.HomeMapPlayerIdAndYards["b"] = 95;
    game.HomeMapPlayerIdAndYards["c"] = 95;
    FootballGameScore score;
    score.initFromGame(&game);
    EXPECT_EQ(score.summary, "Completed");
    EXPECT_EQ(score.GetWinnerTeamId(), "H");
    EXPECT_EQ(score.GetLoserTeamId(), "V");
    EXPECT_EQ(score.getWinnerScore(), 17);
    EXPECT_EQ(score.GetBestHomePlayer(), "b");
    // No visitor yards were booked, and the best player of an empty map is an empty id, not an
    // error.
    EXPECT_EQ(score.GetBestVisitorPlayer(), "");
    EXPECT_EQ(score.GetYardsByPlayerId("c", true), 95);
    ASSERT_TRUE(score.getTeamHitResults("H"));
    // Here find gives a pointer to the counter's value, not an iterator to a pair. The assertion
    // above keeps a null table from being dereferenced.
    EXPECT_EQ(*score.getTeamHitResults("H")->find(FootballGame::GAME_STAT_PASSING_YARDS), 212);
    // From here on the team counters are gone and getTeamHitResults returns null, so readers of a
    // saved score have to allow for that. The yards per player must stay, as the last check shows.
    score.prepareForSave();
    EXPECT_EQ(score.getTeamHitResults("H"), nullptr);
    EXPECT_EQ(score.GetYardsByPlayerId("c", true), 95);

    auto day = std::make_shared<FootballGameDay>();
    // A copy keeps the id of the original. The lookups below compare shared pointers, so the day
    // has to hand back the very object it was given, found by either key.
    auto booked = std::make_shared<FootballGameScore>(score);
    day->addGameScore(booked);
    EXPECT_EQ(day->getGameScoreByTeamId("V"), booked);
    EXPECT_EQ(day->getGameScoreById(booked->id), booked);
}

// Starts from the built-in lines and replaces each named list with a single sample. With one
// sample there is one possible pick, so a test can expect exact text without scripting the draw;
// lists not named keep their built-in lines. The pointers to members choose which list is
// overwritten.
std::shared_ptr<OnFieldData> Lines(std::initializer_list<std::pair<OnFieldData::SampleList OnFieldData::*, const char*>> only) {
    auto data = OnFieldData::BuiltIn();
    for (const auto& [list, text] : only) {
        auto s = std::make_shared<PersonaSample>();
        s->message = text;
        (*data).*list = {s};
    }
    return data;
}

// Id and name are the same, so the expected text can be read straight from the call. The position
// defaults to wide receiver because these tests mostly care about the name: the kicker and the
// sackers keep it, while quarterbacks state theirs.
std::shared_ptr<FootballPlayer> Named(const std::string& name, int position = FootballPlayer::POSITION_WIDE_RECEIVER) {
    auto p = std::make_shared<FootballPlayer>(Platform::LoadTag{});
    p->Id = name;
    p->Name = name;
    p->playerPosition = position;
    return p;
}

TEST(FootballCommentary, TheLastFiveLinesAreShown) {
    FootballFieldPersonaEngine engine;
    engine.Init(Lines({{&OnFieldData::listPuntMessages, "Punt to YARDS"}}));
    // Seven punts go in and the lines for 3 to 7 come out, so the two oldest fall away. The full
    // stop belongs to the separator between lines, which is why the last line has none.
    for (int i = 1; i <= 7; ++i) engine.onPunt(i);
    EXPECT_EQ(engine.GetMessageToDisplay(),
              "Punt to 3 yards.\nPunt to 4 yards.\nPunt to 5 yards.\nPunt to 6 yards.\nPunt to 7 yards");
    engine.Clear();
    EXPECT_EQ(engine.GetMessageToDisplay(), "");
}

TEST(FootballCommentary, EveryTokenInItsPlace) {
    Platform::ScopedRandomSeed seed(2);
    FootballFieldPersonaEngine engine;
    // RUSHYARDS contains YARDS. If the shorter token were replaced first, the template would give
    // "RUSH12 yards" instead of "gains 7 more yards", so the order of replacement matters.
    engine.Init(Lines({{&OnFieldData::listPassAndRushMessages, "QUARTERBACK to RECEIVER: YARDS, then RUSHYARDS (OFFENSE v DEFENSE)"},
                       {&OnFieldData::listRunningPlaysMessages, "RECEIVER runs YARDS"},
                       {&OnFieldData::listRunningQbPlaysMessages, "QUARTERBACK keeps it for YARDS"},
                       {&OnFieldData::listSackMessages, "QUARTERBACK down, SACKERS"},
                       {&OnFieldData::listFieldGoalMessages, "PLAYER from YARDS"},
                       {&OnFieldData::listFieldGoalFailMessages, "wide"}}));
    const auto qb = Named("Garside", FootballPlayer::POSITION_QUATERBACK);
    const auto wr = Named("Holloway");
    const auto offence = FootballTest::Play("Kestrel Flick", FootballGameStrategy::TYPE_PASSING_SHORT_PLAY);
    const auto defence = FootballTest::Defence("Lattice Cover");
    engine.onPassAndRush(qb, wr, 12, 7, offence, defence);
    // The same player as quarterback and as runner selects the list for quarterback runs; the next
    // call, with a different runner, uses the ordinary one.
    engine.onRunningPlay(qb, qb, 5, offence, defence);
    engine.onRunningPlay(qb, wr, 3, offence, defence);
    engine.onSack(qb, {Named("Ibbetson"), Named("Jarrold")});
    // A field goal joins two samples, the attempt and its outcome, into one message: "Ashdown from
    // 38 yards" and "wide".
    engine.onFieldGoal(Named("Ashdown"), false, 38);
    EXPECT_EQ(engine.GetListMessages(),
              (std::vector<std::string>{"Garside to Holloway: 12 yards, then gains 7 more yards (Kestrel Flick v Lattice Cover)",
                                        "Garside keeps it for 5 yards", "Holloway runs 3 yards",
                                        "Garside down, Ibbetson and Jarrold", "Ashdown from 38 yards wide"}));
}

// Every count reads in its number and a loss is never a negative gain.
TEST(FootballCommentary, CountsComeWithTheirUnitInTheRightNumber) {
    using E = FootballFieldPersonaEngine;
    // The sign picks the wording and the number shown is the magnitude: -4 becomes "a loss of 4
    // yards". One is singular in gains, losses and training points alike.
    const struct {
        std::string text, expected;
    } cases[] = {{E::Distance(1), "1 yard"},
                 {E::Distance(12), "12 yards"},
                 {E::StoppedCarry(0), "no gain"},
                 {E::StoppedCarry(-1), "a loss of 1 yard"},
                 {E::StoppedCarry(-4), "a loss of 4 yards"},
                 {E::AfterTheCatch(1), "gains 1 more yard"},
                 {E::AfterTheCatch(5), "gains 5 more yards"},
                 {E::AfterTheCatch(-3), "is dragged back 3 yards"},
                 {E::TrainingPoints(1), "1 training point"},
                 {E::TrainingPoints(4), "4 training points"}};
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);

    FootballFieldPersonaEngine engine;
    engine.Init(Lines({{&OnFieldData::listRushFailedMessages, "RECEIVER is stopped: YARDS"},
                       {&OnFieldData::listRunningPlaysMessages, "RECEIVER carries for YARDS"},
                       {&OnFieldData::listPassAndRushMessages, "RECEIVER takes it for YARDS and RUSHYARDS"}}));
    const auto qb = Named("Garside", FootballPlayer::POSITION_QUATERBACK);
    const auto wr = Named("Holloway");
    const auto play = FootballTest::Play("p", FootballGameStrategy::TYPE_PASSING_SHORT_PLAY);
    // The same play serves as offence and defence because none of these templates names either.
    engine.onRushFailed(qb, wr, -3, play, play);
    engine.onRushFailed(qb, wr, 0, play, play);
    engine.onRunningPlay(qb, wr, 1, play, play);
    engine.onRunningPlay(qb, wr, -2, play, play); // a carry without gain reads as a stopped one
    engine.onPassAndRush(qb, wr, 9, -2, play, play);
    EXPECT_EQ(engine.GetListMessages(),
              (std::vector<std::string>{"Holloway is stopped: a loss of 3 yards", "Holloway is stopped: no gain",
                                        "Holloway carries for 1 yard", "Holloway is stopped: a loss of 2 yards",
                                        "Holloway takes it for 9 yards and is dragged back 2 yards"}));
}

TEST(FootballCommentary, AStarMayEarnAPraiseLine) {
    FootballFieldPersonaEngine engine;
    engine.Init(Lines({{&OnFieldData::listPassSuccessfulMessages, "caught"}, {&OnFieldData::listSuccessMessages, "PLAYER!"}}));
    const auto qb = Named("Garside", FootballPlayer::POSITION_QUATERBACK);
    const auto wr = Named("Holloway");
    // Both passes below are thrown with this score, so the praise roll alone decides between them.
    wr->lastGameScore = 71;
    const auto play = FootballTest::Play("p", FootballGameStrategy::TYPE_PASSING_SHORT_PLAY);
    Platform::RandomSource::ScriptInts({0, 10, 0, 9}); // each line's sample pick, then the praise roll
    // This call takes 0 and 10 and earns no praise; the next takes 0 and 9 and does, so the limit
    // lies between those rolls. The praise line follows the catch it belongs to.
    engine.onPassSuccessful(qb, wr, 9, play, play);
    engine.onPassSuccessful(qb, wr, 9, play, play);
    EXPECT_EQ(engine.GetListMessages(), (std::vector<std::string>{"caught", "caught", "Holloway!"}));
}

// The outcome's line is drawn before the attempt's, on every compiler.
TEST(FootballCommentary, AFieldGoalDrawsItsOutcomeLineFirst) {
    auto data = OnFieldData::BuiltIn();
    const auto sample = [](const char* text) {
        auto s = std::make_shared<PersonaSample>();
        s->message = text;
        return s;
    };
    data->listFieldGoalMessages = {sample("PLAYER from YARDS"), sample("PLAYER lines up")};
    data->listFieldGoalSuccessMessages = {sample("good"), sample("right through")};
    FootballFieldPersonaEngine engine;
    engine.Init(data);
    // Two samples in each list make the order visible. The outcome takes the 1, "right through",
    // and the attempt takes the 0, "PLAYER from YARDS". Drawn the other way round, the text would
    // be "Ashdown lines up good". C++ does not fix the order in which operands of + are evaluated,
    // so the two draws need separate statements.
    Platform::RandomSource::ScriptInts({1, 0});
    engine.onFieldGoal(Named("Ashdown"), true, 30);
    EXPECT_EQ(engine.GetMessageToDisplay(), "Ashdown from 30 yards right through");
}

// Assets written to a resource root of their own.
class FootballAssets : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's directory.
    fs::path root = fs::temp_directory_path() / ("vexo_football_assets_" + std::to_string(::getpid()));
    void SetUp() override {
        // Clears what an earlier process with the same id may have left behind.
        fs::remove_all(root);
        fs::create_directories(root / "Data");
        Platform::Resources::SetRoot(root.string());
    }
    void TearDown() override {
        // The root outlives the fixture, so it is put back before the directory goes; otherwise
        // later tests would look for assets in a deleted place.
        Platform::Resources::SetRoot("");
        fs::remove_all(root);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // loader reads it. Binary mode keeps the bytes as written.
    void Write(const char* file, const char* text) { std::ofstream(root / "Data" / file, std::ios::binary) << text; }
};

TEST_F(FootballAssets, APreparedPlayersFileWithABadPlayerIsRefusedNamingTheMemberAndReadsAsNone) {
    Write("badplayers.json", R"({"Free Agents": [{"Id": "a", "playerPosition": 8, "careerFgAttempts": 3, "careerFgMade": 4},
                                                  {"Id": "a", "playerPosition": 15}]})");
    try {
        // The name is given without its extension; the file written above is badplayers.json.
        FootballDataContainer::LoadExistingPlayers("Data/badplayers");
        ADD_FAILURE() << "a position without players, more made than tried and a twice-used id are refused";
    } catch (const std::exception& e) {
        const std::string what = e.what();
        // The three members must appear in the one message, so the load has to gather its problems
        // instead of stopping at the first.
        for (const char* member : {"playerPosition", "careerFgMade", "Free Agents[1].Id"}) EXPECT_NE(what.find(member), std::string::npos) << what;
    }
    // The store's own read of its resource: a damaged one reads as no prepared players.
    Write("FootballPlayers.json", R"({"Free Agents": [{"Id": "a", "playerPosition": 8}]})");
    Platform::ScopedLogCapture log;
    auto& store = FootballDataContainer::Instance();
    // Reset beforehand so that players cached by an earlier test are not returned, and reset again
    // at the end so that this empty result does not reach a later one.
    store.ResetExistingPlayers();
    EXPECT_TRUE(store.getExistingPlayers().empty());
    store.ResetExistingPlayers();
}

TEST_F(FootballAssets, AMissingOrBadFileGivesTheBuiltInLinesAndPlaysAndSaysWhy) {
    struct Case {
        const char* text; // none: no file
        const char* reason;
    } cases[] = {{nullptr, "not found"},
                 {"{\"listPuntMessages\": [", "malformed JSON"},
                 {"{\"listPuntMessages\": [{\"message\": \"\"}]}", "listPuntMessages[0].message: must not be empty"},
                 {"{}", "listFumbleMessages: must not be empty"},
                 // The count brings its unit: a template that writes one after it would say "1 yards".
                 {"{\"listPuntMessages\": [{\"message\": \"Punt, YARDS yards out\"}]}",
                  "listPuntMessages[0].message: writes the unit after its count"}};
    for (const auto& c : cases) {
        // Removed on each pass, so the case without text really finds no file.
        fs::remove(root / "Data" / "field_persona.json");
        if (c.text) Write("field_persona.json", c.text);
        try {
            OnFieldData::Load();
            ADD_FAILURE() << "loaded: " << (c.text ? c.text : "no file");
        } catch (const std::exception& e) {
            // A substring is enough, since a message may report more than one problem: a file with
            // just listPuntMessages also lacks the other lists.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        Platform::ScopedLogCapture log;
        FootballFieldPersonaEngine engine;
        // Load throws on these inputs, but Init without lines must absorb the failure and go on
        // with the built-in ones. Both behaviours are checked for each case.
        engine.Init();
        engine.onTouchdown(FootballTest::Generated("T"));
        EXPECT_EQ(engine.GetMessageToDisplay(), "Touchdown for CityT");
    }
    Write("strategies.json", R"({"listOffenseStrategies": [{"id": "a", "name": "A", "type": 0}, {"id": "a", "name": "B", "type": 7}],
                                 "listDefenseStrategies": [{"id": "d", "name": "D", "counter": 5}]})");
    // Stays empty if Load does not throw, and then each of the searches below fails.
    std::string error;
    try {
        FootballGameStrategies::Load();
    } catch (const std::exception& e) {
        error = e.what();
    }
    for (const char* problem : {"listOffenseStrategies[1].id: duplicate play id a", "listOffenseStrategies[1].type",
                                "no play of type 4", "no play of type 5", "listDefenseStrategies[0].counter"})
        EXPECT_NE(error.find(problem), std::string::npos) << problem << "\n" << error;
    // The bad file is still in place, so this has to fall back; the sizes are compared with the
    // built-in book.
    const auto book = FootballGameStrategies::LoadOrBuiltIn();
    EXPECT_EQ(book->listOffenseStrategies.size(), FootballGameStrategies::BuiltIn()->listOffenseStrategies.size());
}

TEST(FootballAssetsShipped, TheAuthoredPlaysAndLinesGiveSeveralChoices) {
    // Load rather than LoadOrBuiltIn, because a fallback would hide a missing or broken shipped
    // file.
    const auto book = FootballGameStrategies::Load();
    EXPECT_GE(book->listOffenseStrategies.size(), 10u);
    EXPECT_GE(book->listDefenseStrategies.size(), 5u);
    const auto lines = OnFieldData::Load();
    for (const auto* list : {&lines->listPassFailedMessages, &lines->listSackMessages, &lines->listTouchdownMessages,
                             &lines->listFumbleMessages, &lines->listSuccessMessages})
        EXPECT_GE(list->size(), 3u);
}

} // namespace
