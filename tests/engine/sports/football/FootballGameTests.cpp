// The game snap by snap through the rule seam: scripted outcomes, with down, distance, ball spot,
// clock and score checked after every snap.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>

#include "FootballFixtures.h"
#include "engine/core/RandomExtension.h"
#include "engine/sports/common/PlayToEnd.h"
#include "engine/sports/football/game/FootballGame.h"
#include "engine/sports/football/season/FootballDataContainer.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using Platform::RandomSource;
using FootballTest::Defence;
using FootballTest::Play;
using S = FootballGameStrategy;

namespace {

// Plays a football game one snap at a time, with the rules' outcomes queued by the test and the
// game's own draws scripted or seeded, and compares the state after each snap with an expected
// situation. The fixture builds two generated teams and a fresh game for each test and hands the
// game its scripted rules. An outcome must be queued before the snap that asks for it, since an
// empty queue throws, except for the guards, which hold by default. Tests that set the rules to
// null let the game decide by itself from the seeded source. Downs count from zero, and the spot
// is the distance to goal of the side with the ball.
struct Situation {
    int turn, down, toGo, spot, home, visitor, quarter, seconds;
};

struct FootballGameTest : ::testing::Test {
    // Members are built in the order they are declared, so the seed is in place before the two
    // teams below are generated from it.
    Platform::ScopedRandomSeed seed{41};
    std::shared_ptr<FootballTeam> home = FootballTest::Generated("H");
    std::shared_ptr<FootballTeam> visitor = FootballTest::Generated("V");
    // The game is given this object's address, not a copy. Declared before the game, it is
    // destroyed after it.
    FootballTest::ScriptedRules rules;
    std::shared_ptr<FootballGame> game;

    std::shared_ptr<S> run = Play("run", S::TYPE_RUNNING_PLAY, {FootballPlayer::POSITION_HALFBACK});
    std::shared_ptr<S> pass = Play("short", S::TYPE_PASSING_SHORT_PLAY, {FootballPlayer::POSITION_WIDE_RECEIVER});
    std::shared_ptr<S> kick = Play("kick", S::TYPE_FG);
    std::shared_ptr<S> punt = Play("punt", S::TYPE_PUNT);
    std::shared_ptr<S> defence = Defence("def");

    void SetUp() override {
        // Coaching style 1: the period ends draw no coaching bonus.
        home->CoachingStyle = 1;
        visitor->CoachingStyle = 1;
        game = std::make_shared<FootballGame>(home, visitor);
        game->SetPlayRules(&rules);
    }
    // Both plays are named here, so the game has no choice of its own to make. PlayNextSnap, used
    // further down, picks from a book of plays instead.
    GameDriveResult Snap(const std::shared_ptr<S>& offence) { return game->playNextAction(nullptr, offence, defence); }
    // The checks are not fatal, so one wrong snap reports all of its wrong fields together with
    // the label.
    void Expect(const Situation& s, const char* what) const {
        EXPECT_EQ(game->currentTurn, s.turn) << what;
        EXPECT_EQ(game->driveNumber, s.down) << what;
        EXPECT_EQ(game->driveDistance, s.toGo) << what;
        EXPECT_EQ(game->distanceToGoal, s.spot) << what;
        EXPECT_EQ(game->homeTeamScore, s.home) << what;
        EXPECT_EQ(game->visitorTeamScore, s.visitor) << what;
        EXPECT_EQ(game->currentQuarter, s.quarter) << what;
        EXPECT_EQ(game->SecondsPlayed, s.seconds) << what;
    }
    static int Count(const FootballGame::CounterMap& map, int key) {
        // A counter that was never raised has no entry in the map, and it reads as zero.
        const int32_t* v = map.find(key);
        return v ? *v : 0;
    }
};

constexpr int HOME = FootballGame::TURN_HOME_TEAM;
constexpr int AWAY = FootballGame::TURN_AWAY_TEAM;

TEST_F(FootballGameTest, AScriptedDriveRunPassSackFumbleAndFieldGoal) {
    Expect({HOME, 0, 10, 65, 0, 0, 1, 0}, "kick-off");

    // 65 - 6 leaves 59 to goal and 10 - 6 leaves 4 to go.
    rules.rushes = {6};
    EXPECT_EQ(Snap(run).actionType, GameDriveResult::TYPE_RUSH);
    Expect({HOME, 1, 4, 59, 0, 0, 1, 9}, "a 6-yard run");

    rules.passes = {12};
    rules.catches = {true};
    // A catch short of the goal always asks for a run after it, so a 0 has to be queued even when
    // the receiver goes down on the spot.
    rules.rushes = {0};
    EXPECT_EQ(Snap(pass).actionType, GameDriveResult::TYPE_PASS_SUCCESSFUL);
    Expect({HOME, 0, 10, 47, 0, 0, 1, 18}, "a 12-yard catch: first down");

    // The first pair lets its rusher through and the queue is then empty, so the remaining pairs
    // hold and only one sack attempt is asked for.
    rules.guards = {true};
    rules.sacks = {true};
    rules.fumbles = {false};
    // The yards lost are drawn by the game itself, not by the rules, so they are scripted in the
    // random source: 47 + 7 = 54, and 17 to go.
    RandomSource::ScriptInts({7});
    EXPECT_EQ(Snap(pass).actionType, GameDriveResult::TYPE_SACK);
    Expect({HOME, 1, 17, 54, 0, 0, 1, 24}, "a sack for 7");

    rules.guards = {true};
    rules.sacks = {true};
    rules.fumbles = {true};
    // The ball goes back from 54 to 59, and the other side sees that spot as 100 - 59 = 41.
    RandomSource::ScriptInts({5});
    EXPECT_EQ(Snap(pass).actionType, GameDriveResult::TYPE_SACK);
    Expect({AWAY, 0, 10, 41, 0, 0, 1, 30}, "a sack for 5 and the fumble recovered by the defence at the spot");

    rules.kicks = {true};
    RandomSource::ScriptDoubles({0.5}); // the home side's fresh drive: 65 x 1.0
    const auto fieldGoal = Snap(kick);
    EXPECT_EQ(fieldGoal.actionType, GameDriveResult::TYPE_FG);
    EXPECT_TRUE(fieldGoal.isFieldGoal);
    Expect({HOME, 0, 10, 65, 0, 3, 1, 31}, "a field goal from 41 yards, one second");

    // The records of the drive: the quarterback sacked twice, both plays of each snap from
    // scrimmage filed with the home side, kicks filing nothing.
    const auto* passer = game->MapHomePlayerAndStats.find(game->homeTeam->GetListPlayersOnOffense(true).front()->Id);
    ASSERT_TRUE(passer);
    EXPECT_EQ((*passer)->Sacks, 2);
    EXPECT_EQ((*passer)->PassingMade, 1);
    // Four snaps from scrimmage file two plays each, the offence's and the defence's. The kick
    // adds none, which is why the visitors' list stays empty.
    EXPECT_EQ(game->HomeStrategiesResults.size(), 8u);
    EXPECT_TRUE(game->VisitorStrategiesResults.empty());
    EXPECT_EQ(Count(game->homeTeamStats, FootballGame::GAME_STAT_OTHER_PLAYS), 2);
    EXPECT_EQ(Count(game->visitorTeamStats, FootballGame::GAME_STAT_OTHER_PLAYS), 1);
    EXPECT_EQ(Count(game->homeTeamStats, FootballGame::GAME_STAT_RUSHING_YARDS), 6);
    EXPECT_EQ(Count(game->homeTeamStats, FootballGame::GAME_STAT_PASSING_YARDS), 12);
    EXPECT_EQ(game->VisitorTrainingPointsBonus, 14); // one sack's first sacker each time
}

TEST_F(FootballGameTest, TheLearnerCountsTheScriptedDrive) {
    // Both carries are queued at once. The throw between them is incomplete and takes nothing from
    // this queue.
    rules.rushes = {6, 1};
    Snap(run);                         // first and 10 at 65: a success for the run, a failure for the defence
    rules.passes = {0};
    Snap(pass);                        // second and 4 at 59: an incompletion
    Snap(run);                         // third and 4: a run of 1 fails, the defence holds
    // The situation is set by hand, so the next snap is judged from here and not from where the
    // third carry ended.
    game->driveNumber = 1;             // second and 10 at 12 yards: high leverage (two reasons, at most 2)
    game->driveDistance = 10;
    game->distanceToGoal = 12;
    // The 12 yards are exactly the distance left. A catch that scores asks for no run after it, so
    // no rush is queued.
    rules.passes = {12};
    rules.catches = {true};
    Snap(pass);                        // a touchdown catch
    ASSERT_EQ(game->homeTeamScore, 7);

    // The learner is emptied first, so the counts below can come only from the four snaps of this
    // game.
    home->StrategyLearner->Reset();
    home->UpdateTeamStrategy(game->HomeStrategiesResults);
    const auto& offence = home->StrategyLearner->mapOffenseStrategyIdAndNode;
    const auto& defenceNodes = home->StrategyLearner->mapDefenseStrategyIdAndNode;
    ASSERT_EQ(offence.keys(), (std::vector<std::string>{"run", "short"}));
    const auto& runNode = **offence.find("run");
    EXPECT_EQ(runNode.count, 2);
    EXPECT_EQ(runNode.lowLeveragesSuccess, 1);
    EXPECT_EQ(runNode.lowLeveragesFailures, 1);
    const auto& passNode = **offence.find("short");
    EXPECT_EQ(passNode.successesCount, 1);
    EXPECT_EQ(passNode.failuresCount, 1);
    EXPECT_EQ(passNode.highLeveragesSuccess, 1);
    EXPECT_EQ(passNode.lowLeveragesFailures, 1);
    const auto& defNode = **defenceNodes.find("def");
    // The defence met all four snaps. It won the incompletion and the stopped third down, and it
    // lost the first carry and the touchdown, the latter at high leverage.
    EXPECT_EQ(defNode.count, 4);
    EXPECT_EQ(defNode.successesCount, 2);
    EXPECT_EQ(defNode.highLeveragesFailures, 1);
    // Only the home side was taught, so the visitors' learner must have stayed as it was.
    EXPECT_TRUE(visitor->StrategyLearner->mapOffenseStrategyIdAndNode.empty());
}

TEST_F(FootballGameTest, ATwoMinuteDrillBeforeTheHalf) {
    // Quarter, clock and spot are set directly, which saves playing the first quarter to get here.
    game->currentQuarter = 2;
    game->SecondsPlayed = 80;
    game->distanceToGoal = 75;
    rules.passes = {15};
    rules.catches = {true};
    rules.rushes = {0};
    Snap(pass);
    Expect({HOME, 0, 10, 60, 0, 0, 2, 89}, "15 yards: a long play, 9 seconds");
    // A throw of 0 yards is already incomplete. Neither the catch nor the interception is asked
    // for, so those queues stay empty.
    rules.passes = {0};
    Snap(pass);
    Expect({HOME, 1, 10, 60, 0, 0, 2, 95}, "incomplete: 6 seconds");
    rules.passes = {25};
    rules.catches = {true};
    rules.rushes = {0};
    Snap(pass);
    Expect({HOME, 0, 10, 35, 0, 0, 2, 104}, "25 yards");
    // The air yards and the run add up to 12: the spot moves from 35 to 23, enough for a first
    // down although the catch alone was not.
    rules.passes = {8};
    rules.catches = {true};
    rules.rushes = {4};
    EXPECT_EQ(Snap(pass).actionType, GameDriveResult::TYPE_PASS_AND_RUSH);
    Expect({HOME, 0, 10, 23, 0, 0, 2, 113}, "8 in the air and 4 after the catch");
    rules.rushes = {3};
    Snap(run);
    Expect({HOME, 1, 7, 20, 0, 0, 2, 122}, "3 on the ground");
    // The throw has length, so the catch is asked for. Once it fails the interception is asked for
    // as well, and only when both say no is the ball dropped. The drop costs 9 seconds where the
    // 0-yard throw cost 6.
    rules.passes = {14};
    rules.catches = {false};
    rules.picks = {false};
    EXPECT_EQ(Snap(pass).actionType, GameDriveResult::TYPE_RECEPTION_FAILED);
    Expect({HOME, 2, 7, 20, 0, 0, 2, 131}, "dropped");
    rules.passes = {20};
    rules.catches = {true};
    // The draws used in these tests fit 65 x (0.75 + draw / 2), cut to whole yards: 0.2 gives
    // 55.25 and 0.6 gives 68.25. The second draw is the one that stands.
    RandomSource::ScriptDoubles({0.2, 0.6}); // the new drive is drawn twice: 55, then 68
    EXPECT_TRUE(Snap(pass).isTouchDown);
    Expect({AWAY, 0, 10, 68, 7, 0, 2, 131}, "a catch of exactly the distance scores, taking no time");

    // The visitors run the clock out: 4 yards a carry, 9 seconds each.
    const Situation after[] = {{AWAY, 1, 6, 64, 7, 0, 2, 140}, {AWAY, 2, 2, 60, 7, 0, 2, 149},
                               {AWAY, 0, 10, 56, 7, 0, 2, 158}, {AWAY, 1, 6, 52, 7, 0, 2, 167},
                               {AWAY, 2, 2, 48, 7, 0, 2, 176}, {AWAY, 0, 10, 44, 7, 0, 2, 185},
                               {AWAY, 1, 6, 40, 7, 0, 2, 194}, {AWAY, 2, 2, 36, 7, 0, 3, 0}};
    for (const auto& s : after) {
        // Seven carries take the clock from 131 to 194. The eighth would make it 203, past the end
        // of the quarter, so the quarter becomes 3 and the clock starts again at 0 with no seconds
        // carried over.
        rules.rushes = {4};
        Snap(run);
        Expect(s, "the visitors' carry");
    }
    // The half ends on the clock; the drive goes on where it stood.
    EXPECT_FALSE(game->isFinished);
}

TEST_F(FootballGameTest, OvertimeAfterATieAndAFieldGoalEndsItAtOnce) {
    game->currentQuarter = 4;
    // One carry of 9 seconds from here passes the end of the quarter, and the score is level at
    // that moment.
    game->SecondsPlayed = 195;
    game->homeTeamScore = 7;
    game->visitorTeamScore = 7;
    rules.rushes = {3};
    Snap(run);
    EXPECT_FALSE(game->isFinished);
    EXPECT_TRUE(game->isOvertime);
    // Overtime is marked by a quarter of -1, so code that compares quarters must not expect a
    // fifth one.
    EXPECT_EQ(game->currentQuarter, -1);
    EXPECT_EQ(game->overtimeRounds, 1);

    // The carry left the home side on the ball, so these three points are its own: 10 to 7.
    rules.kicks = {true};
    RandomSource::ScriptDoubles({0.5});
    Snap(kick);
    EXPECT_TRUE(game->isFinished);
    EXPECT_EQ(game->homeTeamScore, 10);
    EXPECT_EQ(game->WinnerTeam(), home);
    // The game closed once: a starter counts one game.
    EXPECT_EQ(home->GetListPlayersOnOffense(true).front()->SeasonGames, 1);
    EXPECT_EQ(visitor->GetListPlayersOnDefense(true).front()->SeasonGames, 1);
    EXPECT_EQ(home->GetListPlayersOnOffense(false).back()->SeasonGames, 0); // a reserve
    // A closed game takes no more points and no more clock.
    game->IncreaseCurrentTeamScore(7);
    game->AddSecondsPlayed(500);
    EXPECT_EQ(game->homeTeamScore + game->visitorTeamScore, 17);
    EXPECT_EQ(game->currentQuarter, -1);
}

TEST_F(FootballGameTest, TheFourthQuarterEndsAGameThatIsNotTied) {
    game->currentQuarter = 4;
    game->SecondsPlayed = 195;
    // The clock and the carry are those of the overtime test. The three points are the only
    // difference, and they decide between closing the game and extending it.
    game->visitorTeamScore = 3;
    rules.rushes = {3};
    Snap(run);
    EXPECT_TRUE(game->isFinished);
    EXPECT_FALSE(game->isOvertime);
    EXPECT_EQ(game->WinnerTeam(), visitor);
}

TEST_F(FootballGameTest, KicksAndTurnoversHandTheBallOver) {
    // Fourth and 3 at 40: the loop punts; the receiving side starts 70 to 85 from its goal.
    const auto book = FootballGameStrategies::BuiltIn();
    // Without the scripted rules the game chooses its play from the book by itself, which is the
    // decision under test here.
    game->SetPlayRules(nullptr);
    // The receiving side's spot is random, so the fourth down is set up anew thirty times and only
    // the range is checked.
    for (int i = 0; i < 30; ++i) {
        game->currentTurn = HOME;
        game->driveNumber = 3;
        game->driveDistance = 3;
        game->distanceToGoal = 40;
        EXPECT_EQ(game->PlayNextSnap(nullptr, *book).actionType, GameDriveResult::TYPE_PUNT);
        EXPECT_EQ(game->currentTurn, AWAY);
        EXPECT_GE(game->distanceToGoal, 70);
        EXPECT_LE(game->distanceToGoal, 85);
    }
    game->SetPlayRules(&rules);
    // A missed field goal: a fresh drive of 48 to 81, not the spot of the kick.
    for (double draw : {0.0, 0.9999}) {
        game->currentTurn = HOME;
        game->distanceToGoal = 20;
        rules.kicks = {false};
        // The two draws are the ends of the range: 65 x 0.75 = 48.75 is cut to 48, and 65 x 1.25
        // is just missed and cut to 81. Mirroring the spot of the kick would give 80 both times.
        RandomSource::ScriptDoubles({draw});
        Snap(kick);
        EXPECT_EQ(game->currentTurn, AWAY);
        EXPECT_EQ(game->distanceToGoal, draw == 0.0 ? 48 : 81);
    }
    // An interception takes no clock; the other side starts from 100 minus the distance.
    game->currentTurn = HOME;
    game->distanceToGoal = 62;
    game->driveNumber = 1;
    const int seconds = game->SecondsPlayed;
    // The 18 yards in the air do not count. The spot is mirrored from the line of the snap, 100 -
    // 62 = 38, and not from where the throw came down.
    rules.passes = {18};
    rules.catches = {false};
    rules.picks = {true};
    EXPECT_EQ(Snap(pass).actionType, GameDriveResult::TYPE_INTERCEPTION);
    EXPECT_EQ(game->currentTurn, AWAY);
    EXPECT_EQ(game->distanceToGoal, 38);
    EXPECT_EQ(game->driveNumber, 0);
    EXPECT_EQ(game->SecondsPlayed, seconds);
    // A touchdown is worth 7 and the other side starts 48 to 81 out.
    game->distanceToGoal = 5;
    rules.rushes = {9};
    EXPECT_TRUE(Snap(run).isTouchDown);
    EXPECT_EQ(game->visitorTeamScore, 7);
    EXPECT_EQ(game->currentTurn, HOME);
    EXPECT_GE(game->distanceToGoal, 48);
    EXPECT_LE(game->distanceToGoal, 81);
}

TEST_F(FootballGameTest, AFourthDownSackAndFumbleChangesPossessionOnce) {
    game->driveNumber = 3;
    game->driveDistance = 2;
    game->distanceToGoal = 4; // within 5 yards: the offence goes for it
    rules.guards = {true};
    rules.sacks = {true};
    rules.fumbles = {true};
    // The sack moves the ball from 4 back to 10 yards from goal, which the visitors see as 90.
    RandomSource::ScriptInts({6});
    Snap(pass);
    // On downs the ball went to the visitors at the spot; the fumble they recover leaves it there.
    EXPECT_EQ(game->currentTurn, AWAY);
    EXPECT_EQ(game->distanceToGoal, 90);
}

TEST_F(FootballGameTest, ABallLostBehindTheGoalLineStartsTheOtherSideOnTheOneYardLine) {
    game->driveNumber = 3;
    game->driveDistance = 10;
    game->distanceToGoal = 97;
    rules.rushes = {-7};
    Snap(run); // carried back to 104 from goal, turned over on downs
    EXPECT_EQ(game->currentTurn, AWAY);
    // Mirroring 104 gives 100 - 104 = -4, which is not a spot on the field, so it is raised to 1.
    EXPECT_EQ(game->distanceToGoal, 1);
    EXPECT_EQ(game->visitorTeamScore, 0);
}

TEST_F(FootballGameTest, PastFiveHundredSnapsTheGameIsScoredThreeToNothingAndItAlwaysEnds) {
    const auto book = FootballGameStrategies::BuiltIn();
    game->SetPlayRules(nullptr);
    game->visitorTeamScore = 14;
    // The counter is set to the limit instead of playing up to it. The next snap replaces the
    // score outright, even though the visitors led by 14.
    game->snapsPlayed = FootballGame::IMPOSSIBLE_GAME_SNAPS;
    game->PlayNextSnap(nullptr, *book);
    EXPECT_EQ(game->homeTeamScore, 3);
    EXPECT_EQ(game->visitorTeamScore, 0);
    // One snap below the hard limit, so the next snap reaches it and must close the game whatever
    // the clock says.
    game->snapsPlayed = FootballGame::MAX_SNAPS - 1;
    game->PlayNextSnap(nullptr, *book);
    EXPECT_TRUE(game->isFinished);
    EXPECT_EQ(game->WinnerTeam(), home);
}

TEST_F(FootballGameTest, OvertimeFourthDownsArePuntedInTheFirstRoundAndKickedAtAfterIt) {
    const auto book = FootballGameStrategies::BuiltIn();
    game->SetPlayRules(nullptr);
    game->isOvertime = true;
    game->currentQuarter = 1;
    for (int rounds : {1, 2}) {
        game->overtimeRounds = rounds;
        game->currentTurn = HOME;
        game->driveNumber = 3;
        game->driveDistance = 4;
        // Ten yards out is well within kicking range but too far to go for it as from 5 yards or
        // closer. The punt in round one therefore comes from the round and not from the distance.
        game->distanceToGoal = 10;
        const auto result = game->PlayNextSnap(nullptr, *book);
        EXPECT_EQ(result.actionType, rounds == 1 ? GameDriveResult::TYPE_PUNT : GameDriveResult::TYPE_FG) << rounds;
    }
}

TEST_F(FootballGameTest, AGameRestoredMidDrivePlaysOnIdentically) {
    game->SetPlayRules(nullptr);
    // Play until a drive is under way: second down or later.
    while (!game->isFinished && (game->snapsPlayed < 30 || game->driveNumber == 0)) PlayNextStep(*game);
    ASSERT_FALSE(game->isFinished);
    auto restored = Platform::Nrbf::Read<std::shared_ptr<FootballGame>>(Platform::Nrbf::Write(game));
    ASSERT_TRUE(restored);
    std::string where;
    EXPECT_TRUE(Platform::DeepEquals(*restored, *game, &where)) << where;
    // Both games start from the same seed, so they draw the same numbers as long as they make the
    // same decisions. Any field lost in storage that affects play would make them drift apart, and
    // the path of the first difference ends up in the message.
    RandomSource::Seed(8);
    PlayToEnd(*game);
    RandomSource::Seed(8);
    PlayToEnd(*restored);
    EXPECT_TRUE(restored->isFinished);
    EXPECT_TRUE(Platform::DeepEquals(*restored, *game, &where)) << where;
}

TEST_F(FootballGameTest, DifficultyModesMoveRunsAndThrowsForTheUsersSide) {
    enum Side { NONE, OFFENCE, DEFENCE };
    struct Mode {
        bool hard = false, extreme = false, easy = false, superPassing = false, superRunning = false;
    };
    // Sets the modes and puts the home side on first and 10 at 60, so the user coaches the offence
    // as H, the defence as V, or neither side with an empty id. The quarter is not set here, so
    // each case sets its own, and the clock runs on from case to case.
    auto configure = [&](const Mode& m, Side coach) {
        auto config = std::make_shared<FootballGameConfig>();
        config->IsHardMode = m.hard;
        config->IsExtremeMode = m.extreme;
        config->IsEasyMode = m.easy;
        config->IsSuperPassingMode = m.superPassing;
        config->IsSuperRunningMode = m.superRunning;
        game->SetGameConfig(config);
        game->CoachTeamId = coach == OFFENCE ? "H" : coach == DEFENCE ? "V" : "";
        game->currentTurn = HOME;
        game->driveNumber = 0;
        game->driveDistance = 10;
        game->distanceToGoal = 60;
    };
    // A run of 6 before the modes; the rolls after the tackler's pick: the modes' dice, then the risk.
    struct RunCase {
        Mode mode;
        Side coach;
        int quarter;
        std::deque<int32_t> rolls;
        int gained;
    } runs[] = {{{}, NONE, 1, {100}, 6},
                {{.superRunning = true}, NONE, 1, {100}, 11},
                {{.hard = true}, OFFENCE, 1, {3, 100}, 3},
                {{.hard = true, .extreme = true}, OFFENCE, 1, {2, 5, 100}, -1},
                {{.extreme = true}, DEFENCE, 1, {2, 100}, 8},
                {{.hard = true}, NONE, 1, {100}, 6},
                {{}, NONE, 4, {100}, 7}};
    // The mode dice lower the yards when the user has the ball and raise them when he defends.
    // Hard and extreme together take 3 - 3 - 1 from the right to the wrong side of zero: 6 - 2 - 5
    // = -1. With no user side there are no dice. The super running mode adds 5 for anyone, and the
    // fourth quarter adds 1.
    for (const auto& c : runs) {
        configure(c.mode, c.coach);
        game->currentQuarter = c.quarter;
        rules.rushes = {6};
        std::deque<int32_t> rolls = c.rolls;
        rolls.push_front(0); // the tackler's pick among the defenders
        RandomSource::ScriptInts(rolls);
        Snap(run);
        EXPECT_EQ(game->distanceToGoal, 60 - c.gained) << c.gained;
        // A leftover integer would mean that a mode rolled fewer dice than the case lists, even if
        // the yards came out right.
        EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u) << c.gained;
    }
    run->RiskProbability = 30;
    configure({}, NONE);
    game->currentQuarter = 1;
    rules.rushes = {6};
    // The 0 picks the tackler and the 29 is below the risk of 30, so the play costs 10 yards.
    RandomSource::ScriptInts({0, 29});
    Snap(run);
    EXPECT_EQ(game->distanceToGoal, 64); // 6 - 10: lost 4

    struct PassCase {
        Mode mode;
        Side coach;
        int quarter, malus;
    } passes[] = {{{}, NONE, 1, -5},
                  {{.hard = true}, OFFENCE, 1, 15},
                  {{.extreme = true}, OFFENCE, 1, 35},
                  {{.easy = true}, OFFENCE, 1, 0},
                  {{.superPassing = true}, OFFENCE, 1, -25},
                  {{.hard = true, .superPassing = true}, DEFENCE, 1, -40},
                  {{.easy = true}, DEFENCE, 1, -10},
                  {{.superPassing = true}, NONE, 1, -25},
                  {{}, NONE, 4, -10}};
    // A plain throw in the first quarter has a malus of -5, and the modes shift it from there.
    // Hard adds 20 when the user throws, giving 15, and super passing takes 20 off for either
    // side. Against the user's defence hard takes 15 off, so with super passing the sum is -5 - 20
    // - 15 = -40.
    for (const auto& c : passes) {
        configure(c.mode, c.coach);
        game->currentQuarter = c.quarter;
        // An incomplete throw needs no further outcomes and leaves the spot alone. The rules have
        // noted the malus by then.
        rules.passes = {0};
        Snap(pass);
        EXPECT_EQ(rules.lastMalus, c.malus);
    }
}

TEST_F(FootballGameTest, SquadsShortOfPositionsStillPlayEveryGameToItsEnd) {
    game->SetPlayRules(nullptr);
    // Home: no kicker, no punter, no quarterback, no one to catch a pass. Visitors: one lineman
    // and one defender.
    std::erase_if(home->ListPlayers, [](const std::shared_ptr<FootballPlayer>& p) {
        return p->isInSpecialTeam() || p->playerPosition == FootballPlayer::POSITION_QUATERBACK || p->isPotentialReceiver();
    });
    // Both players are picked before the roster is replaced, as the squads are drawn from it. The
    // shared pointers keep them alive through the assignment.
    const auto lineman = visitor->GetListPlayersOnOffense(false).back();
    const auto defender = visitor->GetListPlayersOnDefense(false).front();
    lineman->playerPosition = FootballPlayer::POSITION_CENTER;
    visitor->ListPlayers = {lineman, defender};
    for (int g = 0; g < 20; ++g) {
        FootballGame short_(home, visitor);
        const int64_t snaps = PlayToEnd(short_);
        EXPECT_TRUE(short_.isFinished) << g;
        // Staying under this limit shows that the games were decided on the field and not by the
        // score forced on an endless one.
        EXPECT_LT(snaps, FootballGame::IMPOSSIBLE_GAME_SNAPS) << g;
        EXPECT_NE(short_.homeTeamScore, short_.visitorTeamScore) << g;
    }
}

// The lineup a game takes once equals the squads the roster puts on the field, and its line
// blocks pair the linemen and the front by code, as sorting the squads would.
TEST(FootballLineup, TheSquadsOnTheFieldOfAnyRoster) {
    Platform::ScopedRandomSeed seed{5};
    using P = FootballPlayer;
    const auto generated = FootballTest::Generated("G");
    auto shuffled = FootballTest::Generated("S");
    // Reversing the roster checks that the lineup does not rely on the order in which players are
    // generated.
    std::reverse(shuffled->ListPlayers.begin(), shuffled->ListPlayers.end());
    auto short_ = FootballTest::Generated("R");
    short_->ListPlayers.resize(5);
    // Five players and a null entry give squads with gaps. The helpers below dereference each
    // squad member, so the null must not reach a squad.
    short_->ListPlayers.push_back(nullptr);
    auto noQuarterback = FootballTest::Generated("Q");
    std::erase_if(noQuarterback->ListPlayers, [](const auto& p) { return p->playerPosition == P::POSITION_QUATERBACK; });
    const auto empty = std::make_shared<FootballTeam>("CityE", "TeamE", "green");
    const auto byCode = [](const FootballLineup::PlayerList& squad, auto kind) {
        FootballLineup::PlayerList chosen;
        for (const auto& p : squad)
            if (kind(*p)) chosen.push_back(p);
        // The sort is stable, so players with the same code keep their squad order. The lineup has
        // to match that order too, not just the same set of players.
        std::stable_sort(chosen.begin(), chosen.end(), [](const auto& a, const auto& b) { return a->playerPosition < b->playerPosition; });
        return chosen;
    };
    const auto lineman = [](const P& p) {
        return p.playerPosition == P::POSITION_CENTER || p.playerPosition == P::POSITION_GUARD || p.playerPosition == P::POSITION_TACKLE;
    };
    const auto front = [](const P& p) {
        return p.playerPosition == P::POSITION_DEFENSIVE_END || p.playerPosition == P::POSITION_DEFENSIVE_TACLE ||
               p.playerPosition == P::POSITION_LINEBACKER;
    };
    for (const auto& team : {generated, shuffled, short_, noQuarterback, empty}) {
        FootballLineup lineup;
        // The expected squads are taken from the same unchanged team right after this, so any
        // difference lies in the lineup and not in the roster.
        lineup.Refresh(*team);
        const auto offence = team->GetListPlayersOnOffense(true);
        const auto defence = team->GetListPlayersOnDefense(true);
        EXPECT_EQ(lineup.Offense(), offence) << team->Id;
        EXPECT_EQ(lineup.Defense(), defence) << team->Id;
        FootballLineup::PlayerList blockers, rushers;
        // Blockers and rushers are indexes, the former into the offence and the latter into the
        // defence. Mixing the two lists would pair the wrong players.
        for (size_t i : lineup.Blockers()) blockers.push_back(lineup.Offense()[i]);
        for (size_t i : lineup.Rushers()) rushers.push_back(lineup.Defense()[i]);
        EXPECT_EQ(blockers, byCode(offence, lineman)) << team->Id;
        EXPECT_EQ(rushers, byCode(defence, front)) << team->Id;
        const auto quarterback = std::find_if(offence.begin(), offence.end(),
                                              [](const auto& p) { return p->playerPosition == P::POSITION_QUATERBACK; });
        if (offence.empty()) {
            EXPECT_EQ(lineup.Quarterback(), nullptr) << team->Id;
        } else {
            // The lineup returns a pointer to the player's shared pointer, null only for an empty
            // offence. With no quarterback on the field the first player of the offence takes his
            // place.
            EXPECT_EQ(*lineup.Quarterback(), quarterback != offence.end() ? *quarterback : offence.front()) << team->Id;
        }
    }
}

// The advice a game takes once is the learner's own in every situation.
TEST(FootballPlayAdvice, TheLearnersAdviceInEverySituation) {
    Platform::ScopedRandomSeed seed{9};
    FootballStrategyLearner learner;
    std::vector<std::shared_ptr<FootballStrategyContext>> results;
    // The order in which the arguments draw their numbers is up to the compiler, so the results
    // may differ between builds. That does no harm, because both answers below are taken from the
    // same learner.
    for (int i = 0; i < 300; ++i)
        results.push_back(std::make_shared<FootballStrategyContext>(
            "p" + std::to_string(RandomExtension::NextInt(0, 5)), RandomExtension::NextInt(0, 1) == 1,
            RandomExtension::NextInt(1, 99), RandomExtension::NextInt(0, 3), RandomExtension::NextInt(1, 12),
            RandomExtension::NextInt(0, 1) == 1));
    learner.OnGameFinished(results);
    // A learner without any results covers the situations in which there may be no advice to give.
    FootballStrategyLearner unlearned;
    for (const FootballStrategyLearner* taught : {&learner, &unlearned}) {
        FootballPlayAdvice advice;
        advice.Refresh(taught);
        // The values sit on both sides of possible steps, such as 14 and 15 yards from goal or 3
        // and 4 to go, so a copy that groups situations differently from the learner shows up.
        for (int distance : {1, 10, 14, 15, 40, 99})
            for (int down = 0; down <= 3; ++down)
                for (int toGo : {1, 3, 4, 9, 10, 15})
                    for (bool offence : {true, false}) {
                        const FootballStrategyContext situation(distance, down, toGo, offence);
                        const std::string* plain = taught->GetBestStrategy(situation, offence);
                        const std::string* taken = advice.Best(situation, offence);
                        // This check is fatal because the comparison below dereferences both
                        // pointers, which is valid only if they are both set.
                        ASSERT_EQ(plain == nullptr, taken == nullptr) << distance << " " << down << " " << toGo;
                        if (plain) {
                            // The texts are compared and not the addresses, since the advice may
                            // hold its own copy of the play's id.
                            EXPECT_EQ(*taken, *plain) << distance << " " << down << " " << toGo;
                        }
                    }
    }
    FootballPlayAdvice none;
    // A team without a learner is allowed: refreshing from null leaves no advice, and the answer
    // is null.
    none.Refresh(nullptr);
    EXPECT_EQ(none.Best(FootballStrategyContext(10, 1, 10, true), true), nullptr);
}

TEST_F(FootballGameTest, TheLiveGameIsStoredAndRestored) {
    auto& store = FootballDataContainer::Instance();
    store.SaveCurrentGame(game);
    // Each save is waited for before the store is read, so that the check does not depend on a
    // save still under way.
    store.WaitForCurrentGameSave();
    // Comparing shared pointers asks for the very same game object, not for an equal copy.
    EXPECT_EQ(store.GetCurrentGame(), game);
    // The container is shared by the whole process, so saving null also keeps this game from
    // staying behind for later tests.
    store.SaveCurrentGame(nullptr);
    store.WaitForCurrentGameSave();
    EXPECT_EQ(store.GetCurrentGame(), nullptr);
}

} // namespace
