// The game simulation: base running and outs through scripted outcomes, the end-of-game rules,
// pitching changes, play records, game days and a season of seeded games (the saved game playing
// on identically is in the sports' contract, tests/engine/sports/contract).
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "BaseballFixtures.h"
#include "engine/core/Logger.h"
#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/season/BaseballGameDay.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/common/PlayToEnd.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using namespace VexoTest::Baseball;
using Platform::RandomSource;
using G = GameHit;

namespace {

// Runners' own advance comes from career runs per game: a sprinter always takes three extra
// bases, a slow runner none, a middling one a draw.
enum class Speed { Slow, Middling, Sprinter };

std::shared_ptr<BaseballBatter> Batter(const std::string& id, Speed speed) {
    auto b = SinglesHitter(400, 110);
    b->Id = id;
    b->Name = id;
    b->InitialGames = 100;
    b->initialRuns = speed == Speed::Sprinter ? 300 : speed == Speed::Middling ? 20 : 0;
    return b;
}

// Nine sprinters and a bench batter; five starters, three relievers. Players are placed directly
// so that building a team draws nothing.
std::shared_ptr<BaseballTeam> Team(const std::string& id, Speed speed = Speed::Sprinter) {
    auto team = std::make_shared<BaseballTeam>("City" + id, "Team" + id, "red");
    team->Id = id;
    static const char* positions[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "1B"};
    for (int i = 0; i < 10; ++i) {
        auto b = Batter(id + "b" + std::to_string(i + 1), speed);
        b->currentPosition = b->preferedPosition = positions[i];
        team->listBatters.push_back(b);
    }
    for (int i = 0; i < 8; ++i) {
        auto p = Pitcher(100, 50, 1, i < 5);
        p->Id = id + "p" + std::to_string(i + 1);
        p->Name = p->Id;
        team->listPitchers.push_back(p);
    }
    return team;
}

struct BaseballGameTest : ::testing::Test {
    Platform::ScopedRandomSeed seed{41};
    Logger::ScopedCanLogForTests quiet{false};
    std::shared_ptr<BaseballTeam> home = Team("H");
    std::shared_ptr<BaseballTeam> visitor = Team("V");
    BaseballGame game{home, visitor};
    std::deque<int> outcomes;

    void SetUp() override {
        game.journal = nullptr;
        game.personalities = nullptr;
        game.atBatModel = [this](const BaseballGame&) {
            if (outcomes.empty()) return static_cast<int>(G::STRIKEOUT);
            const int next = outcomes.front();
            outcomes.pop_front();
            return next;
        };
    }
    int Play(int outcome) {
        outcomes.push_back(outcome);
        return game.PlayNextPitch();
    }
    std::vector<std::pair<std::string, int>> Plays(const InningHitResults& map, int inning) const {
        std::vector<std::pair<std::string, int>> out;
        if (const auto* list = map.find(inning))
            for (const auto& h : *list) out.emplace_back(h->hitterId, h->result);
        return out;
    }
    struct Bases {
        std::string first, second, third;
        bool operator==(const Bases&) const = default;
    };
    Bases OnBase() const { return {game.playerIdOnFirstBase, game.playerIdOnSecondBase, game.playerIdOnThirdBase}; }
};

TEST_F(BaseballGameTest, AScriptedHalfInningWalkStealSingleDoublePlayHomerun) {
    visitor->listBatters[0]->seasonSteals = visitor->listBatters[0]->seasonStealsAttempts = 1;
    visitor->listBatters[1]->initialRuns = 20; // a middling runner, for the double play
    // Ints: the steal roll before the 2nd batter, pitch counts, no steal before the 3rd, the
    // fielder drawn for the error roll. Doubles: the steal succeeds, the runner from second's own
    // advance, no error, the runner on first advances one base and the double play is turned.
    RandomSource::ScriptInts({1, 3, 95, 3, 0});
    RandomSource::ScriptDoubles({0.0, 0.0, 0.99, 0.5, 0.0});

    EXPECT_EQ(Play(G::WALK), G::WALK);
    EXPECT_EQ(OnBase(), (Bases{"Vb1", "", ""}));
    EXPECT_EQ(Play(G::SINGLE), G::SINGLE);
    EXPECT_EQ(OnBase(), (Bases{"Vb2", "", ""}));
    EXPECT_EQ(game.VisitorTeamScore, 1);
    EXPECT_EQ(visitor->listBatters[0]->seasonSteals, 2);
    EXPECT_EQ(visitor->listBatters[1]->seasonRbi, 1);
    EXPECT_EQ(Play(G::OUT), G::OUT);
    EXPECT_EQ(OnBase(), (Bases{}));
    EXPECT_EQ(game.numberOfOuts, 2);
    EXPECT_EQ(Play(G::HOMERUN), G::HOMERUN);
    EXPECT_EQ(game.VisitorTeamScore, 2);
    EXPECT_EQ(game.numberOfOuts, 2);
    EXPECT_EQ(Play(G::STRIKEOUT), G::STRIKEOUT);
    EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);

    EXPECT_EQ(game.currentTurn, 0);
    EXPECT_EQ(game.numberOfOuts, 0);
    EXPECT_EQ(game.currentBatter, home->listBatters[0]);
    EXPECT_EQ(Plays(game.visitorHitResults, 1),
              (std::vector<std::pair<std::string, int>>{{"Hp1", G::PITCHING}, {"Vb1", G::WALK}, {"Vb1", G::STEAL},
                                                        {"Vb2", G::SINGLE}, {"Vb1", G::RUN}, {"Vb3", G::OUT},
                                                        {"Vb2", G::OUT}, {"Vb4", G::HOMERUN}, {"Vb4", G::RUN},
                                                        {"Vb5", G::STRIKEOUT}}));
    EXPECT_EQ(Plays(game.homeHitResults, 1), (std::vector<std::pair<std::string, int>>{{"Vp1", G::PITCHING}}));
    // The walk and the at-bats: five batters, four at-bats (the walk is none).
    int atBats = 0;
    for (const auto& b : visitor->listBatters) atBats += b->seasonAtBat;
    EXPECT_EQ(atBats, 4);
    EXPECT_NEAR(home->listPitchers[0]->SeasonInningsPlayed, 1.0, 1e-9);
    EXPECT_EQ(home->listPitchers[0]->seasonRuns, 2);
}

// One play from a set situation: bases, outs, the runners' speed and the outcome.
TEST_F(BaseballGameTest, BaseRunningSituations) {
    struct Case {
        const char* name;
        Speed speed;
        Bases before;
        int outs, outcome;
        Bases after;
        int outsAfter, runs, rbi, atBats;
    };
    const std::vector<Case> cases{
        {"bases-loaded walk", Speed::Slow, {"Vb7", "Vb8", "Vb9"}, 0, G::WALK, {"Vb1", "Vb7", "Vb8"}, 0, 1, 1, 0},
        {"sacrifice fly", Speed::Slow, {"Vb7", "", "Vb9"}, 1, G::SACRIFICE, {"Vb7", "", ""}, 2, 1, 1, 0},
        {"slow runners thrown out on a single", Speed::Slow, {"", "Vb8", "Vb9"}, 0, G::SINGLE, {"Vb1", "", ""}, 2, 0,
         0, 1},
        {"grand slam", Speed::Slow, {"Vb7", "Vb8", "Vb9"}, 0, G::HOMERUN, {}, 0, 4, 4, 1},
        {"sprinters score on a double", Speed::Sprinter, {"Vb7", "Vb8", ""}, 1, G::DOUBLE, {"", "Vb1", ""}, 1, 2, 2, 1},
        {"sprinter from first stops at third on a single", Speed::Sprinter, {"Vb7", "", ""}, 0, G::SINGLE,
         {"Vb1", "", "Vb7"}, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        auto h = Team("H");
        auto v = Team("V", c.speed);
        v->stealStrategy = 0;
        BaseballGame g(h, v);
        g.journal = nullptr;
        int next = c.outcome;
        g.atBatModel = [&next](const BaseballGame&) { return next; };
        g.playerIdOnFirstBase = c.before.first;
        g.playerIdOnSecondBase = c.before.second;
        g.playerIdOnThirdBase = c.before.third;
        g.numberOfOuts = c.outs;
        const auto& batter = v->listBatters[0];
        g.PlayNextPitch();
        EXPECT_EQ((Bases{g.playerIdOnFirstBase, g.playerIdOnSecondBase, g.playerIdOnThirdBase}), c.after) << c.name;
        EXPECT_EQ(g.numberOfOuts, c.outsAfter) << c.name;
        EXPECT_EQ(g.VisitorTeamScore, c.runs) << c.name;
        EXPECT_EQ(batter->seasonRbi, c.rbi) << c.name;
        EXPECT_EQ(batter->seasonAtBat, c.atBats) << c.name;
    }
}

TEST_F(BaseballGameTest, APlayThatMakesTheThirdOutWithRunnersOnMakesNoFourth) {
    // Slow runners are thrown out one after the other; the half-inning ends at its third out.
    struct Case {
        const char* name;
        Bases before;
        int outs;
        int outsRecorded; // OUT entries of the play
    };
    for (const Case& c : std::vector<Case>{
             {"two out, runners on second and third", {"", "Vb8", "Vb9"}, 2, 1},
             {"two out, runners on first and third", {"Vb7", "", "Vb9"}, 2, 1},
             {"one out, bases loaded", {"Vb7", "Vb8", "Vb9"}, 1, 2},
         }) {
        auto h = Team("H");
        auto v = Team("V", Speed::Slow);
        v->stealStrategy = 0;
        BaseballGame g(h, v);
        g.journal = nullptr;
        g.atBatModel = [](const BaseballGame&) { return static_cast<int>(G::SINGLE); };
        g.playerIdOnFirstBase = c.before.first;
        g.playerIdOnSecondBase = c.before.second;
        g.playerIdOnThirdBase = c.before.third;
        g.numberOfOuts = c.outs;
        const auto& pitcher = h->listPitchers[0];
        g.PlayNextPitch();
        EXPECT_EQ(g.currentTurn, 0) << c.name << ": the half-inning is over";
        int outs = 0;
        for (const auto& hit : *g.visitorHitResults.find(1)) outs += hit->result == G::OUT;
        EXPECT_EQ(outs, c.outsRecorded) << c.name;
        BaseballPitcher credited(Platform::LoadTag{});
        for (int i = 0; i < c.outsRecorded; ++i) credited.IncreaseInningsPlayed();
        EXPECT_DOUBLE_EQ(pitcher->SeasonInningsPlayed, credited.SeasonInningsPlayed) << c.name;
        EXPECT_EQ(g.VisitorTeamScore, 0) << c.name;
    }
}

// A team's sheet against the plain rules it is taken from, before and after a pinch hitter
// changes the lineup of the team at bat.
TEST_F(BaseballGameTest, TheTeamSheetHoldsWhatThePlainRulesGive) {
    auto expectPlain = [&](const BaseballTeam& team, const char* when) {
        const auto& sheet = game.SheetOf(team);
        EXPECT_EQ(sheet.defenseRating, team.TeamDefenseRating()) << when;
        std::vector<std::shared_ptr<BaseballBatter>> fielders;
        for (const auto& b : team.BattingLineup())
            if (b->currentPosition != "DH") fielders.push_back(b);
        EXPECT_EQ(sheet.fielders, fielders) << when;
        EXPECT_EQ(sheet.firstStarter, team.listPitchers.front()) << when;
        EXPECT_EQ(sheet.relievers, team.ListRelievers()) << when;
    };
    visitor->listBatters[9]->DefenseRating = 99;
    for (int i = 0; i < 3; ++i) Play(G::STRIKEOUT);
    expectPlain(*home, "at the start");
    expectPlain(*visitor, "at the start");
    for (int i = 0; i < 3; ++i) Play(G::STRIKEOUT);
    // The visitor bats again: its bench batter hits for the leadoff man, and fields after.
    const int ratingBefore = game.SheetOf(*visitor).defenseRating;
    game.ReplacePinchHitter("V", visitor->listBatters[9]->Id);
    ASSERT_EQ(game.currentBatter->Id, "Vb10");
    expectPlain(*visitor, "after a pinch hitter");
    EXPECT_NE(game.SheetOf(*visitor).defenseRating, ratingBefore);
}

TEST_F(BaseballGameTest, ASacrificeWithTwoOutsIsAnOrdinaryOutThatEndsTheHalfInning) {
    game.playerIdOnThirdBase = "Vb9";
    game.numberOfOuts = 2;
    EXPECT_EQ(Play(G::SACRIFICE), G::OUT);
    EXPECT_EQ(game.VisitorTeamScore, 0);
    EXPECT_EQ(game.currentTurn, 0);
}

TEST_F(BaseballGameTest, CaughtStealingForTheThirdOutKeepsTheBatterForTheNextInning) {
    home->listBatters[0]->DefenseRating = 190; // the catcher throws every runner out
    game.playerIdOnFirstBase = "Vb9";
    game.numberOfOuts = 2;
    visitor->listBatters[8]->seasonSteals = visitor->listBatters[8]->seasonStealsAttempts = 1;
    RandomSource::ScriptInts({1});
    RandomSource::ScriptDoubles({0.999});
    const auto batter = game.currentBatter;
    EXPECT_EQ(game.PlayNextPitch(), G::OUT);
    EXPECT_EQ(batter->seasonAtBat, 0);
    EXPECT_EQ(game.currentTurn, 0);
    const auto& plays = *game.visitorHitResults.find(1);
    EXPECT_TRUE(plays[plays.size() - 2]->IsCaughtStealing);
    EXPECT_EQ(plays.back()->result, G::OUT);
    for (int i = 0; i < 3; ++i) Play(G::STRIKEOUT);
    EXPECT_EQ(game.currentBatter, batter);
    EXPECT_EQ(batter->seasonAtBat, 1);

    // A steal strategy of 0 never runs.
    visitor->stealStrategy = 0;
    game.playerIdOnFirstBase = "Vb9";
    const auto draws = RandomSource::DrawCount();
    Play(G::STRIKEOUT);
    EXPECT_EQ(RandomSource::DrawCount(), draws);
}

TEST_F(BaseballGameTest, RunsAfterTwoErrorsAreUnearnedUntilBothRunnersScored) {
    visitor->stealStrategy = 0;
    const auto& starter = home->listPitchers[0];
    // Two errors (the fielder's roll is drawn, then the error's), then homeruns.
    RandomSource::ScriptDoubles({0.0, 0.0, 0.0, 0.0});
    Play(G::OUT);
    Play(G::OUT);
    EXPECT_EQ(game.runnersFromErrors, 2);
    Play(G::HOMERUN); // three runs: two unearned, one earned
    EXPECT_EQ(game.VisitorTeamScore, 3);
    EXPECT_EQ(starter->SeasonNotEarnedRuns, 2);
    EXPECT_EQ(starter->seasonRuns, 1);
    int errors = 0;
    for (const auto& b : home->listBatters) errors += b->SeasonErrors;
    EXPECT_EQ(errors, 2);
}

TEST_F(BaseballGameTest, TheGameEndsByTheRulesOfTheNinthAndExtraInnings) {
    // Home leads after the top of the 9th: no bottom half.
    game.currentInning = 9;
    game.HomeTeamScore = 2;
    game.VisitorTeamScore = 1;
    for (int i = 0; i < 3; ++i) Play(G::STRIKEOUT);
    EXPECT_TRUE(game.IsFinished);
    EXPECT_FALSE(game.homeHitResults.contains(9));
    EXPECT_EQ(game.WinnerTeam(), home);

    // A walk-off single in the bottom of the 9th.
    auto walkoff = std::make_shared<BaseballGame>(Team("H"), Team("V"));
    walkoff->journal = nullptr;
    walkoff->atBatModel = [](const BaseballGame&) { return static_cast<int>(G::STRIKEOUT); };
    for (int i = 0; i < 8 * 6 + 3; ++i) walkoff->PlayNextPitch();
    ASSERT_EQ(walkoff->currentInning, 9);
    ASSERT_EQ(walkoff->currentTurn, 0);
    walkoff->playerIdOnThirdBase = walkoff->HomeTeam->listBatters[8]->Id;
    walkoff->atBatModel = [](const BaseballGame&) { return static_cast<int>(G::SINGLE); };
    EXPECT_EQ(walkoff->PlayNextPitch(), G::SINGLE);
    EXPECT_TRUE(walkoff->IsFinished);
    EXPECT_EQ(walkoff->HomeTeamScore, 1);
    EXPECT_EQ(walkoff->WinnerTeam(), walkoff->HomeTeam);
    BaseballGameScore score;
    score.initFromGame(walkoff.get());
    EXPECT_EQ(score.inningsCount, 9);
    EXPECT_EQ(score.summary, "Completed");
    EXPECT_EQ(score.GetWinnerTeamId(), "H");

    // Tied after nine: the 10th is played whole when the visitor takes the lead.
    auto extras = std::make_shared<BaseballGame>(Team("H"), Team("V"));
    extras->journal = nullptr;
    std::deque<int> script(9 * 6, G::STRIKEOUT);
    script.push_back(G::HOMERUN);
    extras->atBatModel = [&script](const BaseballGame&) {
        if (script.empty()) return static_cast<int>(G::STRIKEOUT);
        const int n = script.front();
        script.pop_front();
        return n;
    };
    PlayToEnd(*extras);
    EXPECT_EQ(extras->VisitorTeamScore, 1);
    EXPECT_EQ(extras->HomeTeamScore, 0);
    EXPECT_EQ(extras->visitorHitResults.size(), 10u);
    EXPECT_EQ(extras->homeHitResults.size(), 10u);
    EXPECT_EQ(extras->WinnerTeam(), extras->VisitorTeam);
}

TEST_F(BaseballGameTest, GamesThatCannotEndByTheRulesAreCalled) {
    // Nobody is ever put out: each half-inning is called after its plate-appearance bound.
    game.atBatModel = [](const BaseballGame&) { return static_cast<int>(G::WALK); };
    PlayToEnd(game, 100000);
    ASSERT_TRUE(game.IsFinished);
    for (const auto* map : {&game.homeHitResults, &game.visitorHitResults})
        for (const auto& [inning, plays] : *map) {
            const auto walks = std::count_if(plays.begin(), plays.end(), [](const auto& p) { return p->result == G::WALK; });
            EXPECT_EQ(walks, BaseballGame::MAX_PLATE_APPEARANCES_PER_HALF_INNING) << inning;
        }

    // Nobody ever reaches base: the tie is called after the longest game there is.
    auto scoreless = std::make_shared<BaseballGame>(Team("H"), Team("V"));
    scoreless->journal = nullptr;
    scoreless->atBatModel = [](const BaseballGame&) { return static_cast<int>(G::STRIKEOUT); };
    const int64_t appearances = PlayToEnd(*scoreless, 100000);
    ASSERT_TRUE(scoreless->IsFinished);
    EXPECT_EQ(appearances, 6 * BaseballGame::MAX_INNINGS);
    EXPECT_EQ(scoreless->visitorHitResults.size(), static_cast<size_t>(BaseballGame::MAX_INNINGS));
}

TEST_F(BaseballGameTest, TheStarterLeavesAtHisRunLimit) {
    struct Case {
        int strategy;
        int careerRuns; // over 100 innings; the runs of this game count in his ERA too
        int runsAtChange;
    };
    for (const Case c : {Case{BaseballTeam::PITCHING_STRATEGY_REGULAR, 50, 6},
                         Case{BaseballTeam::PITCHING_STRATEGY_REGULAR, 10, 4},
                         Case{BaseballTeam::PITCHING_STRATEGY_QUICK_REPLACE, 50, 4},
                         Case{BaseballTeam::PITCHING_STRATEGY_KEEP_LONGER, 50, 7}}) {
        auto h = Team("H");
        h->pitchingStrategy = c.strategy;
        h->listPitchers[0]->initialRuns = c.careerRuns;
        auto v = Team("V");
        v->stealStrategy = 0;
        BaseballGame g(h, v);
        g.journal = nullptr;
        g.atBatModel = [](const BaseballGame&) { return static_cast<int>(G::HOMERUN); };
        while (g.currentPitcher == h->listPitchers[0] && g.VisitorTeamScore < 20) g.PlayNextPitch();
        EXPECT_EQ(g.VisitorTeamScore, c.runsAtChange) << c.strategy << " " << c.careerRuns;
        EXPECT_EQ(g.currentPitcher, h->ListRelievers().front());
        const auto& plays = *g.visitorHitResults.find(1);
        EXPECT_EQ(plays.back()->result, G::PITCHING);
        EXPECT_EQ(plays.back()->hitterId, g.currentPitcher->Id);
    }

    // From the 8th inning on a normal starter goes at the start of the half-inning.
    game.atBatModel = [](const BaseballGame&) { return static_cast<int>(G::STRIKEOUT); };
    while (game.currentInning < 8) game.PlayNextPitch();
    EXPECT_EQ(game.currentPitcher, home->ListRelievers().front());
    EXPECT_TRUE(home->listPitchers[0]->SeasonInningsPlayed > 6.9);
}

// Every event of a play record, in order: what a reader of the record sees.
std::vector<std::string> Events(const InningHitResults& map) {
    std::vector<std::string> out;
    for (const auto& [inning, hits] : map)
        for (const auto& h : hits)
            out.push_back(std::to_string(inning) + " " + h->hitterId + " " + std::to_string(h->result) + " " +
                          h->errorName + (h->IsCaughtStealing ? " caught" : ""));
    return out;
}

// Play records are handed out of a game (the league's scores keep them): they stay as they are
// whatever a copy of the game, the game itself and the games after it go on to record.
TEST(BaseballGameRecords, PlayRecordsOutliveTheirGameItsCopiesAndTheNextGames) {
    Platform::ScopedRandomSeed seed(17);
    Logger::ScopedCanLogForTests quiet(false);
    auto home = Team("H");
    auto visitor = Team("V");
    visitor->stealStrategy = home->stealStrategy = 4;
    auto events = [](const BaseballGame& g) {
        auto out = Events(g.visitorHitResults);
        for (auto& e : Events(g.homeHitResults)) out.push_back(std::move(e));
        return out;
    };
    InningHitResults kept;
    std::vector<std::string> keptEvents;
    {
        // A copy made at the start of each of several innings plays to the end on its own.
        BaseballGame game(home, visitor);
        game.journal = nullptr;
        game.personalities = nullptr;
        std::vector<std::unique_ptr<BaseballGame>> copies;
        std::vector<std::vector<std::string>> copyEvents;
        for (int inning = 2; inning <= 6; ++inning) {
            while (game.currentInning < inning) game.PlayNextPitch();
            const auto atCopy = events(game);
            auto& copy = *copies.emplace_back(std::make_unique<BaseballGame>(game));
            PlayToEnd(copy);
            EXPECT_EQ(events(game), atCopy) << inning;
            copyEvents.push_back(events(copy));
        }
        PlayToEnd(game);
        for (size_t i = 0; i < copies.size(); ++i) EXPECT_EQ(events(*copies[i]), copyEvents[i]) << i;
        kept = game.visitorHitResults;
        keptEvents = Events(kept);
        ASSERT_GT(keptEvents.size(), 30u);
    }
    for (int i = 0; i < 4; ++i) {
        BaseballGame next(visitor, home);
        next.journal = nullptr;
        next.personalities = nullptr;
        PlayToEnd(next);
    }
    EXPECT_EQ(Events(kept), keptEvents);
}

TEST(BaseballGameRecords, GameDaysAndScores) {
    Platform::ScopedRandomSeed seed(3);
    BaseballGameDay day;
    auto first = std::make_shared<BaseballGameScore>();
    first->homeTeamId = "A";
    first->visitorTeamId = "B";
    auto second = std::make_shared<BaseballGameScore>();
    second->homeTeamId = "C";
    second->visitorTeamId = "A";
    day.AddGameScore(first);
    day.AddGameScore(second);
    EXPECT_EQ(first->id.size(), 36u);
    EXPECT_EQ(day.getGameScoreByTeamId("A"), first);
    EXPECT_EQ(day.getGameScoreByTeamId("Z"), nullptr);
    EXPECT_EQ(day.getGameScoreById(second->id), second);

    // A 3-3 built by hand names the visitor; a recorded 0-0 is not "played" by its scores.
    first->homeTeamScore = first->visitorTeamScore = 3;
    EXPECT_EQ(first->GetWinnerTeamId(), "B");
    EXPECT_EQ(first->GetLoserTeamId(), "A");
    second->summary = BaseballGameScore::COMPLETED_SUMMARY;
    EXPECT_FALSE(second->HasBeenPlayed());

    BaseballGameScore moved;
    moved.homeTeamId = "X";
    moved.copy(*first);
    EXPECT_EQ(moved.id, first->id);
    EXPECT_EQ(moved.homeTeamId, "X");
    EXPECT_EQ(moved.WinnerScore(), 3);
}

// A league season of seeded games between generated teams: the league's totals stay within the
// bands real leagues show, which a broken rule or model leaves at once.
// A roster of invented players as the league generator makes them: fourteen batters over the
// positions, five starters and four relievers, each of a drawn level.
std::shared_ptr<BaseballTeam> InventedTeam(const std::string& id, const std::vector<std::string>& names) {
    auto team = std::make_shared<BaseballTeam>("City" + id, "Team" + id, "blue");
    team->Id = id;
    for (size_t i = 0; i < BaseballBatter::POSITIONS.size(); ++i)
        team->AddNewPlayer(BaseballBatter::GenerateBatter(names[i % names.size()],
                                                          std::string(BaseballBatter::POSITIONS[i]),
                                                          SportsPlayer::GetRandomPlayerLevel(), 0),
                           false);
    for (int i = 0; i < 9; ++i)
        team->AddNewPlayer(BaseballPitcher::GeneratePitcher(names[static_cast<size_t>(i) % names.size()],
                                                            SportsPlayer::GetRandomPlayerLevel(), i < 5, 0),
                           true);
    team->RotatePitchersLineup(false);
    team->OrganizePositions();
    return team;
}

TEST(BaseballSeasonRun, LeagueTotalsStayInSaneBands) {
    Platform::ScopedRandomSeed seed(2024);
    Logger::ScopedCanLogForTests quiet(false);
    std::vector<std::shared_ptr<BaseballTeam>> teams;
    const std::vector<std::string> names{"Abernethy", "Brackley", "Cowdray", "Dunmore", "Elsworth", "Fenwick"};
    for (int i = 0; i < 10; ++i) {
        teams.push_back(InventedTeam("T" + std::to_string(i), names));
    }
    const int days = 81;
    double runs = 0, hits = 0, homeruns = 0, walks = 0, strikeouts = 0, games = 0;
    int extraInnings = 0;
    for (int d = 0; d < days; ++d)
        for (int k = 0; k < 5; ++k) {
            // A round robin: the last team meets the day's pivot, the others pair around it.
            const int round = d % 9;
            const int a = k == 0 ? 9 : (round + k) % 9;
            const int b = k == 0 ? round : (round + 9 - k) % 9;
            const bool swap = d % 2 == 1;
            auto& h = teams[static_cast<size_t>(swap ? b : a)];
            auto& v = teams[static_cast<size_t>(swap ? a : b)];
            BaseballGame g(h, v);
            g.journal = nullptr;
            PlayToEnd(g, 1000);
            ASSERT_TRUE(g.IsFinished);
            ++games;
            runs += g.HomeTeamScore + g.VisitorTeamScore;
            if (g.visitorHitResults.size() > 9) ++extraInnings;
            for (const auto* map : {&g.homeHitResults, &g.visitorHitResults})
                for (const auto& [inning, plays] : *map)
                    for (const auto& p : plays) {
                        hits += p->IsHit();
                        homeruns += p->result == G::HOMERUN;
                        walks += p->result == G::WALK;
                        strikeouts += p->result == G::STRIKEOUT;
                    }
            for (auto* t : {h.get(), v.get()}) {
                t->RotateLineup(false, false);
                t->UpdateStealsStrategy();
            }
        }
    const double perTeam = 2 * games;
    EXPECT_GT(runs / perTeam, 3.0);
    EXPECT_LT(runs / perTeam, 6.5);
    EXPECT_GT(hits / perTeam, 6.5);
    EXPECT_LT(hits / perTeam, 11.0);
    EXPECT_GT(homeruns / perTeam, 0.4);
    EXPECT_LT(homeruns / perTeam, 2.0);
    EXPECT_GT(walks / perTeam, 1.5);
    EXPECT_LT(walks / perTeam, 5.0);
    EXPECT_GT(strikeouts / perTeam, 4.0);
    EXPECT_LT(strikeouts / perTeam, 11.0);
    EXPECT_GT(extraInnings / games, 0.02);
    EXPECT_LT(extraInnings / games, 0.2);
}

} // namespace
