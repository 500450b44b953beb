/*
 * Checks the records a basketball game leaves behind: a player's box score, the result of a game,
 * the day that groups results, and the goal templates. Box scores are filled by event calls and
 * derive points, percentages and whether the player took part. A result takes teams, scores and
 * box scores from a finished game or from another result, sharing the box-score objects. A day
 * finds results by team or id and must have its team pointers cleared before it is saved.
 * Templates come from JSON and are validated as a list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/ValidationReport.h"
#include "engine/sports/basketball/roster/BasketPlayerGoalMetadata.h"
#include "engine/sports/basketball/season/BasketballGameDay.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;

namespace {

// Sets only the made counts and leaves attempts at zero, which is enough for PointsMade. The mode
// flag belongs to the box score itself, so the same counts can be priced both ways.
std::shared_ptr<BasketGameStats> Stats(int twos, int threes, int freeThrows, bool blacktop) {
    auto s = std::make_shared<BasketGameStats>();
    s->twoPointsFGMade = twos;
    s->threePointsFGMade = threes;
    s->freeThrowsMade = freeThrows;
    s->IsBlacktopMode = blacktop;
    return s;
}

// Regular scoring gives 3 * 2 + 2 * 3 + 1 = 13. Blacktop counts a two as 1, a three as 2 and a
// free throw as nothing, so the same line gives 3 + 4 = 7.
TEST(BasketGameStats, PointsRegularAndBlacktop) {
    EXPECT_EQ(Stats(3, 2, 1, true)->PointsMade(), 7);
    EXPECT_EQ(Stats(3, 2, 1, false)->PointsMade(), 13);
    EXPECT_EQ(Stats(0, 0, 4, true)->PointsMade(), 0);
}

// ShotAssistBonus starts at 1, loses one per failed assist but stops at 0, and gains one per
// assist. A steal sets up ShotBonus for the next shot. IncreaseGameSuccess adds 1 by default, so 1
// - 3 ends at -2.
TEST(BasketGameStats, CountersAndBonuses) {
    BasketGameStats s;
    EXPECT_EQ(s.ShotAssistBonus, 1);
    s.OnShotAssistFailed();
    EXPECT_EQ(s.ShotAssistBonus, 0);
    s.OnShotAssistFailed();
    EXPECT_EQ(s.ShotAssistBonus, 0);
    s.IncreaseAssists();
    s.IncreaseAssists();
    EXPECT_EQ(s.assists, 2);
    EXPECT_EQ(s.ShotAssistBonus, 2);
    s.IncreaseSteals();
    EXPECT_EQ(s.steals, 1);
    EXPECT_EQ(s.ShotBonus, 10);
    s.IncreaseGameSuccess();
    s.IncreaseGameSuccess(-3);
    EXPECT_EQ(s.GameSuccess, -2);

    // Attempts and makes are separate calls, and a make does not add an attempt: two attempts of
    // each kind give 4, one make of each gives 2, hence 0.5. Points are 2 + 3 + 1.
    s.IncreaseTwoPointsFGAttempts();
    s.IncreaseTwoPointsFGAttempts();
    s.increaseTwoPointsFGMade();
    s.IncreaseThreePointsFGAttempts();
    s.IncreaseThreePointsFGAttempts();
    s.IncreaseThreePointsFGMade();
    s.IncreaseOffensiveRebounds();
    s.IncreaseDefensiveRebounds();
    s.IncreaseDefensiveRebounds();
    s.IncreaseFreeThrowsAttempts();
    s.IncreaseFreeThrowsMade();
    s.IncreaseTurnovers();
    s.IncreaseFouls();
    s.IncreaseBlocks();
    EXPECT_EQ(s.GetFieldGoals(), 2);
    EXPECT_EQ(s.GetFieldGoalsAttempts(), 4);
    EXPECT_FLOAT_EQ(s.GetFieldGoalPercentage(), 0.5f);
    EXPECT_EQ(s.ReboundsMade(), 3);
    EXPECT_EQ(s.PointsMade(), 6);
    EXPECT_EQ(s.turnovers, 1);
    EXPECT_EQ(s.fouls, 1);
    EXPECT_EQ(s.blocks, 1);
    // With no attempts the percentage is 0 and not the result of dividing by zero.
    EXPECT_EQ(BasketGameStats().GetFieldGoalPercentage(), 0);
}

// Fouls alone do not count as having played. The steal and the turnover are counted too, yet when
// their GameSuccess of 2 and -2 adds up to 0 the player still reads as not having played.
// Attempts, rebounds, points, assists and blocks each suffice.
TEST(BasketGameStats, WhoHasPlayed) {
    struct Case {
        const char* what;
        void (*events)(BasketGameStats&);
        bool played;
    };
    const Case cases[] = {
        {"nothing", [](BasketGameStats&) {}, false},
        {"fouls only", [](BasketGameStats& s) { s.IncreaseFouls(); s.IncreaseFouls(); }, false},
        {"a steal and a turnover that cancel out",
         [](BasketGameStats& s) {
             s.IncreaseSteals();
             s.IncreaseGameSuccess(2);
             s.IncreaseTurnovers();
             s.IncreaseGameSuccess(-2);
         },
         false},
        {"a missed shot", [](BasketGameStats& s) { s.IncreaseTwoPointsFGAttempts(); s.IncreaseGameSuccess(-1); }, true},
        {"a free-throw attempt", [](BasketGameStats& s) { s.IncreaseFreeThrowsAttempts(); }, true},
        {"a rebound", [](BasketGameStats& s) { s.IncreaseDefensiveRebounds(); }, true},
        {"a point", [](BasketGameStats& s) { s.IncreaseFreeThrowsMade(); }, true},
        {"an assist", [](BasketGameStats& s) { s.IncreaseAssists(); }, true},
        {"a block", [](BasketGameStats& s) { s.IncreaseBlocks(); }, true},
    };
    for (const auto& c : cases) {
        BasketGameStats s;
        c.events(s);
        EXPECT_EQ(s.HasPlayed(), c.played) << c.what;
    }
}

// Uses the default constructor, so each call also draws a fresh id.
std::shared_ptr<BasketballGameScore> Game(const std::string& home, const std::string& visitor, int homeScore,
                                          int visitorScore) {
    auto g = std::make_shared<BasketballGameScore>();
    g->homeTeamId = home;
    g->visitorTeamId = visitor;
    g->finalHomeTeamScore = homeScore;
    g->finalVisitorTeamScore = visitorScore;
    return g;
}

// The home side wins only with strictly more points, so a tie names the visitor as winner. A game
// counts as played once either side has scored: 0-0 is unplayed, 0-2 is played.
TEST(BasketballGameScore, WinnersLosersAndTies) {
    struct Case {
        int home, visitor;
        const char* winner;
        int winnerScore, loserScore;
        bool played;
    };
    for (Case c : {Case{101, 99, "H", 101, 99, true}, {88, 90, "V", 90, 88, true}, {95, 95, "V", 95, 95, true},
                   {0, 0, "V", 0, 0, false}, {0, 2, "V", 2, 0, true}}) {
        auto g = Game("H", "V", c.home, c.visitor);
        EXPECT_EQ(g->GetWinnerTeamId(), c.winner) << c.home << "-" << c.visitor;
        // The winner is a char pointer, so it is wrapped in a string to compare text; comparing
        // two pointers would compare addresses.
        EXPECT_EQ(g->GetLoserTeamId(), std::string(c.winner) == "H" ? "V" : "H");
        EXPECT_EQ(g->GetWinnerScore(), c.winnerScore);
        EXPECT_EQ(g->GetLoserScore(), c.loserScore);
        EXPECT_EQ(g->hasBeenPlayed(), c.played);
        EXPECT_EQ(g->GetHomeTeamScore(), c.home);
        EXPECT_EQ(g->GetVisitorTeamScore(), c.visitor);
    }
    auto g = Game("H", "V", 1, 0);
    EXPECT_EQ(g->id.size(), 36u);
    EXPECT_NE(g->id, Game("H", "V", 1, 0)->id);
    EXPECT_EQ(g->GetBestHomePlayer(), "");
    EXPECT_EQ(g->GetBestVisitorPlayer(), "");
    // The pitcher query has no meaning in this sport and answers 0.
    EXPECT_EQ(g->GetGameScoreForPitcher(BasketballTeam(Platform::LoadTag{})), 0);
    EXPECT_EQ(g->summary, "");

    // Ids have a draw counter of their own. A record built for loading must not use one up, since
    // its id comes from the saved data.
    const uint64_t before = Platform::RandomSource::IdDrawCount();
    BasketballGameScore loaded{Platform::LoadTag{}};
    EXPECT_EQ(Platform::RandomSource::IdDrawCount(), before);
    EXPECT_TRUE(loaded.id.empty());
}

// What a finished game hands to its record.
struct FinishedGame {
    // initFromGame is a template, so this stand-alone struct works as long as its member names
    // match the ones the template reads.
    std::shared_ptr<BasketballTeam> HomeTeam;
    std::shared_ptr<BasketballTeam> VisitorTeam;
    int HomeTeamScore = 0;
    int VisitorTeamScore = 0;
    BasketballGameScore::StatsMap homeTeamStats;
    BasketballGameScore::StatsMap visitorTeamStats;
};

// Follows one result through both ways of filling it. initFromGame takes ids, scores and box
// scores from a game and marks the summary; copy then passes the outcome to a scheduled entry,
// which keeps its own team ids and team pointers.
TEST(BasketballGameScore, ResultsFromTheGameAndFromAnotherRecord) {
    FinishedGame game;
    game.HomeTeam = std::make_shared<BasketballTeam>(Platform::LoadTag{});
    game.HomeTeam->Id = "H";
    game.VisitorTeam = std::make_shared<BasketballTeam>(Platform::LoadTag{});
    game.VisitorTeam->Id = "V";
    game.HomeTeamScore = 104;
    game.VisitorTeamScore = 97;
    auto box = Stats(5, 2, 3, false);
    game.homeTeamStats["p1"] = box;
    game.visitorTeamStats["p2"] = Stats(1, 0, 0, false);

    auto played = Game("", "", 0, 0);
    // A bare nullptr carries no type to deduce, so the template argument is spelled out. A null
    // game must leave the record as it was.
    played->initFromGame<FinishedGame>(nullptr);
    EXPECT_EQ(played->summary, "");
    played->initFromGame(&game);
    EXPECT_EQ(played->homeTeamId, "H");
    EXPECT_EQ(played->visitorTeamId, "V");
    EXPECT_EQ(played->finalHomeTeamScore, 104);
    EXPECT_EQ(played->finalVisitorTeamScore, 97);
    EXPECT_EQ(played->summary, "Completed");
    EXPECT_EQ(*played->HomeTeamStats.find("p1"), box); // the same box score, not a copy
    EXPECT_EQ(played->VisitorTeamStats.size(), 1u);

    auto scheduled = Game("H", "V", 0, 0);
    const auto home = std::make_shared<BasketballTeam>(Platform::LoadTag{});
    scheduled->homeTeam = home;
    scheduled->copy(*played);
    // copy also replaces the record's id, so after it the scheduled entry is found under the id of
    // the played game.
    EXPECT_EQ(scheduled->id, played->id);
    EXPECT_EQ(scheduled->finalHomeTeamScore, 104);
    EXPECT_EQ(scheduled->summary, "Completed");
    EXPECT_EQ(*scheduled->HomeTeamStats.find("p1"), box);
    EXPECT_EQ(scheduled->homeTeam, home);
    EXPECT_EQ(scheduled->getHomeTeam(), home);

    auto renamed = Game("X", "Y", 0, 0);
    renamed->copy(*played);
    EXPECT_EQ(renamed->homeTeamId, "X"); // team ids stay
    EXPECT_EQ(renamed->visitorTeamId, "Y");
}

// Team lookup matches either side of a game: A is found as a home team, D as a visitor. Unknown
// teams and ids give null.
TEST(BasketballGameDay, FindsGamesByTeamAndIdAndSavesIdsAndBoxScores) {
    const auto saved = std::make_shared<BasketballGameDay>();
    BasketballGameDay& day = *saved;
    EXPECT_EQ(day.id.size(), 36u);
    auto first = Game("A", "B", 100, 90);
    auto second = Game("C", "D", 80, 85);
    first->homeTeam = std::make_shared<BasketballTeam>(Platform::LoadTag{});
    second->visitorTeam = std::make_shared<BasketballTeam>(Platform::LoadTag{});
    second->VisitorTeamStats["d1"] = Stats(4, 1, 2, false);
    day.AddGameScore(first);
    day.AddGameScore(second);
    EXPECT_EQ(day.GetListGameScores().size(), 2u);
    EXPECT_EQ(day.GetGameScoreByTeamId("A"), first);
    EXPECT_EQ(day.GetGameScoreByTeamId("D"), second);
    EXPECT_EQ(day.GetGameScoreByTeamId("E"), nullptr);
    EXPECT_EQ(day.GetGameScoreById(second->id), second);
    EXPECT_EQ(day.GetGameScoreById("nope"), nullptr);

    // Has to run before writing: it drops the pointers to whole teams, so the saved day holds team
    // ids and box scores only. It also makes the day itself comparable with the loaded copies,
    // which have no team objects.
    day.PrepareForSave();
    EXPECT_EQ(first->homeTeam, nullptr);
    EXPECT_EQ(second->visitorTeam, nullptr);

    const auto bytes = Platform::Nrbf::Write(saved);
    const auto fromBinary = Platform::Nrbf::Read<std::shared_ptr<BasketballGameDay>>(bytes);
    const auto fromJson = Platform::Json::ReadShared<BasketballGameDay>(Platform::Json::Write(day));
    // Both formats must restore the same day. DeepEquals fills in the place of the first
    // difference, which is printed on failure.
    for (const auto& loaded : {fromBinary, fromJson}) {
        ASSERT_NE(loaded, nullptr);
        std::string where;
        EXPECT_TRUE(Platform::DeepEquals(day, *loaded, &where)) << where;
        // Reaches the box score through the visitor's side: 4 twos, 1 three and 2 free throws make
        // 13, so the map and its contents survived the round trip.
        EXPECT_EQ(loaded->GetGameScoreByTeamId("D")->VisitorTeamStats.find("d1")->get()->PointsMade(), 13);
    }
}

// Reads lists from JSON and lets Validate collect the problems instead of stopping at the first. A
// range with equal ends and a template without a name are accepted, and IsEnabled stays true when
// the JSON leaves it out.
TEST(BasketGoalMetadatas, ValidationNamesEveryBadTemplate) {
    const auto goals = Platform::Json::Read<BasketGoalMetadatas>(R"({"ListGoalMetadatas": [
        {"Id": "pts", "Name": "Scorer", "MinRange": 10, "MaxRange": 20, "Type": 0},
        {"Id": "reb", "MinRange": 5, "MaxRange": 5, "Type": 1, "CanRangeBeMultipliedByLevel": false}
    ]})");
    ValidationReport ok;
    goals.Validate(ok, "goals.json");
    EXPECT_TRUE(ok.Ok()) << ok.Text();
    ASSERT_EQ(goals.ListGoalMetadatas.size(), 2u);
    EXPECT_EQ(goals.ListGoalMetadatas[1]->Type, BasketPlayerGoalMetadata::GoalType::REBOUNDS);
    EXPECT_FALSE(goals.ListGoalMetadatas[1]->CanRangeBeMultipliedByLevel);
    EXPECT_TRUE(goals.ListGoalMetadatas[1]->IsEnabled);

    const auto bad = Platform::Json::Read<BasketGoalMetadatas>(R"({"ListGoalMetadatas": [
        {"Id": "pts", "MinRange": 30, "MaxRange": 20, "Type": 0},
        {"Id": "pts", "MinRange": 1, "MaxRange": 2, "Type": 9},
        null
    ]})");
    ValidationReport report;
    bad.Validate(report, "goals.json");
    const std::string text = report.Text();
    // The exact count matters as much as the texts: one reversed range, one repeated id, one
    // unknown type and one null entry, with no follow-up message for any of them.
    EXPECT_EQ(report.Problems().size(), 4u) << text;
    EXPECT_NE(text.find("goals.json: ListGoalMetadatas[0].MinRange"), std::string::npos) << text;
    EXPECT_NE(text.find("ListGoalMetadatas[1].Id: duplicate goal id \"pts\""), std::string::npos) << text;
    EXPECT_NE(text.find("ListGoalMetadatas[1].Type: unknown goal type 9"), std::string::npos) << text;
    EXPECT_NE(text.find("ListGoalMetadatas[2]: must not be null"), std::string::npos) << text;

    // A new template gets a short id of its own; a loaded one draws none.
    BasketPlayerGoalMetadata fresh;
    EXPECT_EQ(fresh.Id.size(), 7u);
    EXPECT_TRUE(fresh.IsEnabled);
    EXPECT_TRUE(BasketPlayerGoalMetadata(Platform::LoadTag{}).Id.empty());
}

} // namespace
