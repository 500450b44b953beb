/*
 * Plays whole basketball games and single actions to check how clock, score, box scores, energy
 * and substitutions move together. Most tests set the state of a game directly, script the integer
 * and decimal draws of one action in the order the game takes them, call playNextAction and look
 * at the result. Others run seeded games to the end, comparing the court cache with the plain
 * rules or the averages with fixed bands. The last tests cover the commentary engine and the
 * shared store that holds the live game and that engine, which must be reset between tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/sports/basketball/season/BasketballDataContainer.h"
#include "engine/sports/basketball/game/BasketballGame.h"
#include "engine/sports/basketball/text/OnCourtPersonaEngine.h"
#include "engine/sports/common/GeneratedNames.h"
#include "engine/sports/common/PlayToEnd.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using Platform::RandomSource;
using Turn = BasketballGame::GameTurn;

namespace {

// Team generation uses random draws, so a seed has to be in place before the call. The id is
// overwritten to give tests a known name for the side.
std::shared_ptr<BasketballTeam> Generated(const std::string& id) {
    auto t = std::make_shared<BasketballTeam>("City" + id, "Team" + id, "red");
    t->Id = id;
    t->GenerateTeam(GeneratedPlayerNames(), {});
    return t;
}

struct BasketballGameTest : ::testing::Test {
    // Members are initialised in the order they are declared: the seed first, then both teams,
    // then the game that needs them. Moving the seed down would make the rosters differ from run
    // to run.
    Platform::ScopedRandomSeed seed{77};
    std::shared_ptr<BasketballTeam> home = Generated("H");
    std::shared_ptr<BasketballTeam> visitor = Generated("V");
    BasketballGame game{home, visitor, false, false};
};

// The clock's ten energy rolls of the players on the floor (none tired), then the action's D100.
std::deque<int32_t> ActionRoll(int d100) {
    // The length has to match the ten players on the floor. With one roll too few, the action's
    // D100 would be eaten as an energy roll and the rest of the script would shift.
    std::deque<int32_t> rolls(10, 60);
    rolls.push_back(d100);
    return rolls;
}

// Adds up PointsMade, so each box score applies its own regular or blacktop prices. Used to show
// that the team score and the players' points agree.
int BoxPoints(const BasketballGame::StatsMap& map) {
    int points = 0;
    for (const auto& [id, s] : map) points += s->PointsMade();
    return points;
}

// The last player of a generated roster is on the bench, which later tests rely on when they need
// a reserve.
TEST_F(BasketballGameTest, StartsWithTheStartersAndTheHomeBall) {
    EXPECT_EQ(game.HomePlayersOnFloor, home->GetStarters());
    EXPECT_EQ(game.VisitorPlayersOnFloor, visitor->GetStarters());
    EXPECT_EQ(game.currentTurn, Turn::HomeTeam);
    EXPECT_EQ(game.GetRemainingTimeouts(), 7);
    for (const auto& p : home->GetStarters()) EXPECT_TRUE(game.GetGameStats(p)->IsStarter);
    EXPECT_FALSE(game.GetGameStats(home->ListPlayers.back())->IsStarter);
}

// Plays three steal attempts in a row on one game, so each part starts from the clock, score and
// ball the previous part left. A D100 of 10 selects the steal attempt; the decimals then decide
// the steal, the foul and the free throws, in that order.
TEST_F(BasketballGameTest, ScriptedStealFoulAndQuietAttempt) {
    auto shooter = game.HomePlayersOnFloor[0];
    auto defender = game.VisitorPlayersOnFloor[0];
    // A failed steal attempt without a foul: same handler, 3 seconds.
    RandomSource::ScriptInts(ActionRoll(10));
    // The first 0.99 misses the steal, whose chance is at most 0.5, and the second misses the foul
    // at 0.25.
    RandomSource::ScriptDoubles({0.99, 0.99});
    game.playNextAction(nullptr);
    EXPECT_EQ(game.currentTurn, Turn::HomeTeam);
    EXPECT_EQ(game.currentBallOwnerIndex, 0);
    EXPECT_DOUBLE_EQ(game.secondsPlayed, 3);

    // A foul: two made free throws, the ball changes sides.
    shooter->BaseFreeThrowsPercentage = 0.8;
    RandomSource::ScriptInts(ActionRoll(10));
    // 0.99 fails the steal, 0.1 is below 0.25 and gives the foul, and two draws of 0.0 make both
    // free throws at 0.8.
    RandomSource::ScriptDoubles({0.99, 0.1, 0.0, 0.0});
    game.playNextAction(nullptr);
    EXPECT_EQ(game.HomeTeamScore, 2);
    EXPECT_EQ(shooter->SeasonFreeThrowsMade, 2);
    EXPECT_EQ(game.GetGameStats(shooter)->freeThrowsAttempts, 2);
    EXPECT_EQ(game.GetGameStats(defender)->fouls, 1);
    EXPECT_EQ(game.currentTurn, Turn::VisitorTeam);
    // The clock counts 3 seconds for the first action, 3 for the second and 8 more for the trip to
    // the line.
    EXPECT_DOUBLE_EQ(game.secondsPlayed, 3 + 3 + 8);

    // A steal by the home defender of the visitor's handler.
    RandomSource::ClearScript();
    // The defender is the player in the same slot of the other side. The slot is read from the
    // game, because it is not known here who gets the ball after the free throws.
    const int slot = game.currentBallOwnerIndex;
    auto vShooter = game.VisitorPlayersOnFloor[static_cast<size_t>(slot)];
    auto hDefender = game.HomePlayersOnFloor[static_cast<size_t>(slot)];
    RandomSource::ScriptInts(ActionRoll(10));
    // 0.0 is below the steal floor of 0.1, so the steal succeeds whatever the generated ratings
    // are.
    RandomSource::ScriptDoubles({0.0});
    game.playNextAction(nullptr);
    EXPECT_EQ(hDefender->SeasonSteals, 1);
    EXPECT_EQ(vShooter->SeasonTurnovers, 1);
    EXPECT_EQ(game.GetGameStats(hDefender)->GameSuccess, 2);
    EXPECT_EQ(game.GetGameStats(vShooter)->turnovers, 1);
    EXPECT_EQ(game.currentTurn, Turn::HomeTeam);
}

// A quarter lasts 540 seconds, after which the clock returns to 0. Overtime is stored as quarter 5
// and stays there for further periods; the game ends at the first period end from the fourth
// quarter on that finds the scores apart.
TEST_F(BasketballGameTest, QuartersPassAtTheEndOfTheClockAndOvertimeRunsUntilAWinner) {
    game.AddSecondsPlayed(540);
    EXPECT_EQ(game.CurrentQuarter, 2);
    EXPECT_EQ(game.secondsPlayed, 0);
    game.CurrentQuarter = 4;
    // 537 + 3 reaches 540 exactly, so a period ends on the limit and not only beyond it.
    game.secondsPlayed = 537;
    game.HomeTeamScore = game.VisitorTeamScore = 90;
    game.AddSecondsPlayed(3);
    EXPECT_EQ(game.CurrentQuarter, 5);
    EXPECT_FALSE(game.IsFinished);
    game.AddSecondsPlayed(540);
    EXPECT_EQ(game.CurrentQuarter, 5);
    EXPECT_FALSE(game.IsFinished);
    game.VisitorTeamScore = 92;
    game.AddSecondsPlayed(540);
    EXPECT_TRUE(game.IsFinished);
    EXPECT_EQ(game.winnerTeam(), visitor);
}

// Two sides that cannot score do not end level: after the last overtime one of them is given the game.
TEST_F(BasketballGameTest, AGameStillTiedAfterTheLastOvertimeEndsWithAWinner) {
    game.CurrentQuarter = 5;
    game.overtimePeriods = BasketballGame::MAX_OVERTIME_PERIODS;
    game.HomeTeamScore = game.VisitorTeamScore = 101;
    game.AddSecondsPlayed(540);
    ASSERT_TRUE(game.IsFinished);
    // The two sides had 202 points together, so 203 means that a single point was added to one of
    // them. The test leaves open which side gets it.
    EXPECT_EQ(game.HomeTeamScore + game.VisitorTeamScore, 203);
    EXPECT_NE(game.HomeTeamScore, game.VisitorTeamScore);
    EXPECT_EQ(game.winnerTeam(), game.HomeTeamScore > game.VisitorTeamScore ? home : visitor);
}

// The action that runs the fourth quarter out is played to its end before the game is decided:
// its points count in the score and in the box score, and a tie they make is played off.
TEST_F(BasketballGameTest, TheActionThatRunsTheClockOutCountsBeforeTheGameEnds) {
    struct Case {
        const char* what;
        Turn ball;
        int home, visitor;
        std::deque<int32_t> ints;
        std::deque<double> doubles;
        bool finished;
        int homeAfter, visitorAfter;
    };
    // After the ten energy rolls, 50 picks a shot instead of a steal attempt, and the next integer
    // decides whether it is a paint shot.
    std::deque<int32_t> shot = ActionRoll(50);
    shot.push_back(99); // not a paint shot
    for (const Case& c : std::vector<Case>{
             // Steal attempt, no steal, a foul, the free throws.
             {"free throws that tie it", Turn::VisitorTeam, 90, 88, ActionRoll(10), {0.99, 0.1, 0.0, 0.0}, false, 90,
              90},
             {"free throws that fall short", Turn::VisitorTeam, 90, 88, ActionRoll(10), {0.99, 0.1, 0.0, 0.99}, true,
              90, 89},
             // Not a three, no assist, in, not blocked.
             {"a basket after the buzzer's step", Turn::HomeTeam, 90, 88, shot, {0.99, 0.99, 0.0, 0.99}, true, 92, 88},
         }) {
        // A seed of its own per case gives each case the same rosters, whatever the cases before
        // it have drawn.
        Platform::ScopedRandomSeed seed{5};
        // Declarators in one declaration are initialised from left to right, so the home roster
        // takes its draws first.
        auto h = Generated("H"), v = Generated("V");
        BasketballGame g(h, v, false, false);
        g.CurrentQuarter = 4;
        g.secondsPlayed = 537;
        // The side with the ball must be set before OffensePlayers is asked for the handler below;
        // otherwise the free-throw percentage could land on the wrong team.
        g.currentTurn = c.ball;
        g.currentBallOwnerIndex = 0;
        g.HomeTeamScore = c.home;
        g.VisitorTeamScore = c.visitor;
        // Pins the shooter at 0.8, so 0.0 is made and 0.99 is missed. That separates the visitor's
        // 90 from the 89 of the second case.
        g.OffensePlayers()[0]->BaseFreeThrowsPercentage = 0.8;
        RandomSource::ScriptInts(c.ints);
        RandomSource::ScriptDoubles(c.doubles);
        g.playNextAction(nullptr);
        // Clears the script so that the overtime played below runs on seeded draws.
        RandomSource::ClearScript();
        EXPECT_EQ(g.IsFinished, c.finished) << c.what;
        EXPECT_EQ(g.HomeTeamScore, c.homeAfter) << c.what;
        EXPECT_EQ(g.VisitorTeamScore, c.visitorAfter) << c.what;
        // The starting scores were written straight into the game and have no box score behind
        // them, so only the points added by this action are compared.
        EXPECT_EQ(BoxPoints(g.homeTeamStats), c.homeAfter - c.home) << c.what << ": the box counts what the score does";
        EXPECT_EQ(BoxPoints(g.visitorTeamStats), c.visitorAfter - c.visitor) << c.what;
        if (c.finished) continue;
        EXPECT_EQ(g.CurrentQuarter, 5) << c.what << ": overtime";
        // The limit on actions turns a game that cannot finish into a failed check instead of an
        // endless loop.
        for (int i = 0; i < 5000 && !g.IsFinished; ++i) g.playNextAction(nullptr);
        EXPECT_TRUE(g.IsFinished) << c.what;
        EXPECT_NE(g.HomeTeamScore, g.VisitorTeamScore) << c.what;
    }
}

// A substitution inside the clock step of an action can take the ball handler off the floor
// before he goes to the line: his points still go to his own side.
TEST_F(BasketballGameTest, FreeThrowsAfterASubstitutionInTheClockStepCountForTheShootersSide) {
    struct Case {
        const char* what;
        int quarter;
        double seconds;
        bool benchShooter; // a bench player brought on, who leaves when the starters come back
    };
    for (const Case& c : std::vector<Case>{
             {"a tired shooter replaced as the quarter changes", 1, 537, false},
             {"a reserve shooter sent off at second 320", 4, 317, true},
         }) {
        Platform::ScopedRandomSeed seed{5};
        auto h = Generated("H"), v = Generated("V");
        // This strategy is what brings the starters back late in the fourth quarter; the second
        // case depends on it.
        h->FourthQuarterRotationStrategy = BasketballTeam::RotationStrategy::KeepStarters;
        BasketballGame g(h, v, false, false);
        g.CurrentQuarter = c.quarter;
        g.secondsPlayed = c.seconds;
        // The reserve goes into slot 0, so he is the one handling the ball when the action starts.
        if (c.benchShooter) g.SwapPlayers(*h, g.HomePlayersOnFloor[0], h->ListPlayers.back());
        const auto shooter = g.HomePlayersOnFloor[0];
        // Empty energy is what makes the change of quarter take him off the floor.
        if (!c.benchShooter) shooter->GameEnergy = 0;
        shooter->BaseFreeThrowsPercentage = 0.8;
        RandomSource::ScriptInts(ActionRoll(10));
        RandomSource::ScriptDoubles({0.99, 0.1, 0.0, 0.0});
        g.playNextAction(nullptr);
        RandomSource::ClearScript();
        // Guards the setup: if the shooter were still on the floor, the checks below would pass
        // without testing the substitution. It stops this test at once when that happens.
        ASSERT_EQ(std::find(g.HomePlayersOnFloor.begin(), g.HomePlayersOnFloor.end(), shooter),
                  g.HomePlayersOnFloor.end())
            << c.what << ": the shooter has left the floor";
        EXPECT_EQ(shooter->SeasonFreeThrowsMade, 2) << c.what;
        EXPECT_EQ(g.HomeTeamScore, 2) << c.what;
        EXPECT_EQ(g.VisitorTeamScore, 0) << c.what;
        EXPECT_EQ(BoxPoints(g.homeTeamStats), 2) << c.what;
    }
}

// The return of the starters hangs on reaching second 320. Starting at 314 gives a step that stops
// short at 317 and a step that lands on 320 itself.
TEST_F(BasketballGameTest, StartersComeBackAtSecond320OfTheFourthQuarter) {
    home->FourthQuarterRotationStrategy = BasketballTeam::RotationStrategy::KeepStarters;
    game.CurrentQuarter = 4;
    auto benchPlayer = home->ListPlayers.back();
    game.SwapPlayers(*home, game.HomePlayersOnFloor[2], benchPlayer);
    EXPECT_EQ(game.HomePlayersOnFloor[2], benchPlayer);
    game.secondsPlayed = 314;
    game.AddSecondsPlayed(3); // 317: no pass
    EXPECT_EQ(game.HomePlayersOnFloor[2], benchPlayer);
    game.AddSecondsPlayed(3); // exactly 320
    EXPECT_EQ(game.HomePlayersOnFloor, home->GetStarters());
}

// ReplaceTiredPlayers returns a full line-up of five in which the tired player's slot is filled by
// someone else and rested slots stay as they are.
TEST_F(BasketballGameTest, TiredPlayersLeaveForTheFreshestOfTheirPosition) {
    home->SecondQuarterRotationStrategy = BasketballTeam::RotationStrategy::Classic;
    game.CurrentQuarter = 2;
    auto tired = game.HomePlayersOnFloor[1];
    tired->GameEnergy = 5;
    auto lineup = game.ReplaceTiredPlayers(*home);
    ASSERT_EQ(lineup.size(), 5u);
    EXPECT_NE(lineup[1], tired);
    EXPECT_EQ(lineup[0], game.HomePlayersOnFloor[0]);
    // With manual substitutions on and the coach in charge of this team, the floor comes back
    // unchanged: tired players are then the coach's decision.
    game.HasManualSubsEnabled = true;
    game.CoachTeamId = "H";
    EXPECT_EQ(game.ReplaceTiredPlayers(*home), game.HomePlayersOnFloor);
}

// The bench gets one point back per clock step up to its cap, also when its energy or the floor
// was changed between actions.
TEST_F(BasketballGameTest, TheBenchRecoversEveryClockStepUpToItsCap) {
    auto onFloor = [&](const BasketballGame::PlayerPtr& p) {
        return std::find(game.HomePlayersOnFloor.begin(), game.HomePlayersOnFloor.end(), p) !=
               game.HomePlayersOnFloor.end();
    };
    auto rested = home->ListPlayers.back();
    auto subbed = game.HomePlayersOnFloor[1];
    for (int i = 0; i < 6; ++i) {
        // From the fourth round on, a former starter is on the bench as well. His replacement is
        // the second to last player, so the last one stays on the bench for the whole test.
        if (i == 3) game.SwapPlayers(*home, subbed, home->ListPlayers[home->ListPlayers.size() - 2]);
        // Rested at his cap first, tired later.
        const int lost = i == 0 ? 0 : 4;
        for (const auto& p : {rested, subbed}) p->GameEnergy = p->GameEnergyCap() - lost;
        const double before = game.secondsPlayed;
        game.playNextAction(nullptr);
        const double seconds = game.secondsPlayed - before;
        // An action here takes one clock step of 3 seconds, or a second step of 8 after it. The
        // number of recovery points is read from that.
        ASSERT_TRUE(seconds == 3 || seconds == 3 + 8) << seconds;
        const int steps = seconds == 3 ? 1 : 2;
        // If the player had been sent on, energy spent on the floor would mix with the recovery
        // and the expected value would not hold.
        ASSERT_FALSE(onFloor(rested));
        EXPECT_EQ(rested->GameEnergy, rested->GameEnergyCap() - std::max(0, lost - steps)) << i;
        if (i >= 3) {
            EXPECT_EQ(subbed->GameEnergy, subbed->GameEnergyCap() - std::max(0, lost - steps)) << i;
        }
    }
}

// A home bench player who also stands on the visitor floor is spent and restored step by step:
// from 0, each step leaves him at 1 after a spent roll, one more after a kept one.
TEST_F(BasketballGameTest, APlayerOnABenchAndTheOtherFloorRecoversStepByStep) {
    const auto shared = home->ListPlayers.back();
    auto onFloor = [](const BasketballGame::PlayerList& floor, const BasketballGame::PlayerPtr& p) {
        return std::find(floor.begin(), floor.end(), p) != floor.end();
    };
    bool spentInALongAction = false;
    for (int i = 0; i < 60 && !game.IsFinished; ++i) {
        // Once his own team sends him on he is no longer a bench player, and the case being tested
        // is gone.
        if (onFloor(game.HomePlayersOnFloor, shared)) break;
        // Set again before each action, because the visitor's substitutions may have taken him out
        // of the slot.
        game.VisitorPlayersOnFloor[4] = shared;
        shared->GameEnergy = 0;
        const double before = game.secondsPlayed;
        game.playNextAction(nullptr);
        const double seconds = game.secondsPlayed - before;
        // Skips rounds that do not fit the pattern: a time that is neither one step nor two, or a
        // player who changed floor during the action.
        if (seconds != 3 && seconds != 3 + 8) continue; // a quarter ended
        if (!onFloor(game.VisitorPlayersOnFloor, shared) || onFloor(game.HomePlayersOnFloor, shared)) continue;
        const int steps = seconds == 3 ? 1 : 2;
        EXPECT_GE(shared->GameEnergy, 1) << i;
        EXPECT_LE(shared->GameEnergy, steps) << i;
        // Two steps without a spent roll would give 2. Ending at 1 shows that the second step took
        // the first point away before giving one back.
        spentInALongAction |= steps == 2 && shared->GameEnergy == 1;
    }
    // Makes sure that the seeded game really met that situation; the range checks alone would also
    // pass without it.
    EXPECT_TRUE(spentInALongAction);
}

// The court cache against the plain rules, all through a game whose strategies, floors and
// roster change between actions: the bench is RegenEnergyForBench's, the floor's box scores are
// GetGameStats', the bonuses GetBonusForStrategyType's.
TEST_F(BasketballGameTest, TheCourtCacheHoldsWhatThePlainRulesGive) {
    using Type = BasketballGameStrategy::StrategyType;
    auto strategies = std::make_shared<BasketballGameStrategies>();
    auto add = [&](int id, bool offense, Type type, double main, double secondary) {
        auto st = std::make_shared<BasketballGameStrategy>();
        st->Id = id;
        st->IsOffense = offense;
        st->Type = type;
        st->MainBonus = main;
        st->SecondaryBonus = secondary;
        strategies->ListStrategies.push_back(st);
    };
    // Offence and defence reuse the ids 1 and 2, so a strategy is identified by its id together
    // with its side.
    add(1, true, Type::THREE, 6, 3);
    add(2, true, Type::GUARDS, 10, 5);
    add(1, false, Type::PAINT, 8, 4);
    add(2, false, Type::THREE, 4, 2);
    auto& store = BasketballDataContainer::Instance();
    // The store is one shared instance, so its strategies are remembered here and put back at the
    // end for the tests that follow.
    const auto assetBefore = store.GameStrategies;
    store.GameStrategies = strategies;
    home->MainOffenseStrategy = 1;
    home->SecondaryOffenseStrategy = 2;
    visitor->MainDefenseStrategy = 2;
    visitor->SecondaryDefenseStrategy = 1;

    // Works out the bench from scratch, in roster order. The comparison with the cache is by
    // vector, so the order has to agree as well as the members.
    auto notOnFloor = [](const BasketballTeam& team, const BasketballGame::PlayerList& floor) {
        std::vector<BasketballPlayer*> bench;
        for (const auto& p : team.ListPlayers)
            if (std::find(floor.begin(), floor.end(), p) == floor.end()) bench.push_back(p.get());
        return bench;
    };
    BasketballGame::CourtCache kept;
    for (int i = 0; i < 400 && !game.IsFinished; ++i) {
        // The changes are spread over the game so that each meets a cache already in use. They
        // include a change of strategy, a swap, a smaller roster, and the strategy list vanishing
        // and coming back.
        if (i == 50) home->MainOffenseStrategy = 2;
        if (i == 80) game.SwapPlayers(*home, game.HomePlayersOnFloor[3], home->ListPlayers.back());
        if (i == 120) visitor->ListPlayers.pop_back(); // a bench player leaves the roster
        if (i == 160) store.GameStrategies = nullptr;
        if (i == 200) store.GameStrategies = strategies;
        BasketballGame::CourtCache fresh;
        // Both caches are refreshed after the change and before the next action, so they and the
        // direct rules see the same state.
        fresh.Refresh(game);
        kept.Refresh(game);
        for (const auto* cache : {&fresh, &kept}) {
            EXPECT_EQ(cache->Bench(true), notOnFloor(*home, game.HomePlayersOnFloor)) << i;
            EXPECT_EQ(cache->Bench(false), notOnFloor(*visitor, game.VisitorPlayersOnFloor)) << i;
            for (const auto* floor : {&game.HomePlayersOnFloor, &game.VisitorPlayersOnFloor})
                for (const auto& p : *floor) {
                    const BasketGameStats* stats = cache->FloorStats(*p);
                    // A box score is made on a player's first event; the cache takes the ones there are.
                    if (stats) {
                        EXPECT_EQ(stats, game.GetGameStats(p).get()) << i;
                    }
                }
            for (size_t t = 0; t < BasketballGame::CourtCache::STRATEGY_TYPES_COUNT; ++t) {
                // The cast relies on the strategy types being numbered from 0 without gaps up to
                // the count.
                const auto type = static_cast<Type>(t);
                // The direct rule answers for the side on offence or defence, while the cache is
                // asked for the home or the visiting side. Who has the ball translates between the
                // two.
                const bool homeBall = game.currentTurn == Turn::HomeTeam;
                EXPECT_EQ(cache->Bonus(homeBall, true, type), game.GetBonusForStrategyType(type, true)) << i;
                EXPECT_EQ(cache->Bonus(!homeBall, false, type), game.GetBonusForStrategyType(type, false)) << i;
            }
        }
        game.playNextAction(nullptr);
    }
    store.GameStrategies = assetBefore;
}

// The league the rules give, per team and game (seeds 1 to 7 stay well inside these bands): about
// 87 points, 34 % from the field with 37 % of the attempts from three, 26 % from three, 7.6 free
// throws at 77 %, 47 rebounds, 19 assists, 1.7 steals and 1.3 blocks. A change that moves a figure
// out of its band has changed the model, not its luck.
TEST(BasketballGames, ManySeededGamesGiveTheRulesLeague) {
    // One seed covers all 300 games, so the totals repeat exactly and the bands judge the model
    // and not a lucky run.
    Platform::ScopedRandomSeed seed{2025};
    const int games = 300;
    double points = 0, fga = 0, fgm = 0, tpa = 0, tpm = 0, fta = 0, ftm = 0, reb = 0, ast = 0, stl = 0, blk = 0,
           tov = 0;
    int overtimes = 0;
    for (int g = 0; g < games; ++g) {
        auto home = Generated("H"), visitor = Generated("V"); // in this order under every compiler
        BasketballGame game(home, visitor, false, false);
        PlayToEnd(game, 5000);
        ASSERT_TRUE(game.IsFinished);
        EXPECT_NE(game.HomeTeamScore, game.VisitorTeamScore);
        // Every point counts once, in the score and in the box score.
        EXPECT_LE(BoxPoints(game.homeTeamStats) - game.HomeTeamScore, 3);
        EXPECT_GE(BoxPoints(game.homeTeamStats), game.HomeTeamScore);
        EXPECT_EQ(BoxPoints(game.homeTeamStats), game.HomeTeamScore);
        EXPECT_EQ(BoxPoints(game.visitorTeamStats), game.VisitorTeamScore);
        if (game.overtimePeriods > 0) ++overtimes;
        points += game.HomeTeamScore + game.VisitorTeamScore;
        for (const auto* map : {&game.homeTeamStats, &game.visitorTeamStats})
            for (const auto& [id, s] : *map) {
                fga += s->GetFieldGoalsAttempts();
                fgm += s->GetFieldGoals();
                tpa += s->threePointsFGAttempts;
                tpm += s->threePointsFGMade;
                fta += s->freeThrowsAttempts;
                ftm += s->freeThrowsMade;
                reb += s->ReboundsMade();
                ast += s->assists;
                stl += s->steals;
                blk += s->blocks;
                tov += s->turnovers;
            }
    }
    // Two teams in each of 300 games make 600 team games, the divisor for the per-team figures.
    const double perTeam = 2.0 * games;
    struct Band {
        const char* figure;
        double value, low, high;
    };
    // Percentages are taken from the totals, so a game with many attempts weighs more than one
    // with few. Averaging the games' own percentages would give other numbers.
    for (const Band& b : {Band{"points", points / perTeam, 82, 92},
                          {"field-goal attempts", fga / perTeam, 100, 110},
                          {"field-goal percentage", fgm / fga, 0.32, 0.36},
                          {"share of threes", tpa / fga, 0.34, 0.40},
                          {"three-point percentage", tpm / tpa, 0.24, 0.29},
                          {"free-throw attempts", fta / perTeam, 6.5, 9},
                          {"free-throw percentage", ftm / fta, 0.73, 0.81},
                          {"rebounds", reb / perTeam, 44, 50},
                          {"assists", ast / perTeam, 17, 21},
                          {"steals", stl / perTeam, 1.4, 2.0},
                          {"blocks", blk / perTeam, 1.0, 1.6},
                          {"overtime games", static_cast<double>(overtimes) / games, 0, 0.05}}) {
        EXPECT_GE(b.value, b.low) << b.figure;
        EXPECT_LE(b.value, b.high) << b.figure;
    }
    // A steal is the only turnover.
    EXPECT_EQ(tov, stl);
}

// The third constructor argument selects the street game. It ends on points and not on the clock,
// so the quarter stays at 1. The check allows more than the target, since a basket can carry the
// score past it.
TEST(BasketballGames, AStreetGameEndsAt21) {
    Platform::ScopedRandomSeed seed{9};
    auto home = Generated("H"), visitor = Generated("V");
    BasketballGame game(home, visitor, true, false);
    PlayToEnd(game);
    EXPECT_GE(game.winnerScore(), BasketballGame::BLACKTOP_PTS);
    EXPECT_EQ(game.CurrentQuarter, 1);
}

// Holds one template for steals and one for threes, and none for blocks, which the commentary test
// uses. OPLAYER and DPLAYER are replaced by the attacker's and the defender's name.
std::shared_ptr<PersonaCourtSamples> Samples() {
    auto samples = std::make_shared<PersonaCourtSamples>();
    auto add = [&](PersonaCourtSample::Trigger t, const std::string& text) {
        auto s = std::make_shared<PersonaCourtSample>();
        s->SampleTrigger = t;
        s->Text = text;
        samples->ListSamples.push_back(s);
    };
    add(PersonaCourtSample::Trigger::STEALS, "DPLAYER picks OPLAYER's pocket");
    add(PersonaCourtSample::Trigger::THREE, "OPLAYER from deep over DPLAYER");
    return samples;
}

// The engine holds one line at a time. An event fills it, further events are dropped until
// OnTextDisplayed clears it, and the featured player outlives the text so that the view can still
// ask for him.
TEST(OnCourtCommentary, OneLineWaitsForTheViewAndFeaturesTheRightPlayer) {
    Platform::ScopedRandomSeed seed{1};
    OnCourtPersonaEngine engine;
    engine.Init(Samples());
    auto o = std::make_shared<BasketballPlayer>(Platform::LoadTag{});
    o->Id = "o";
    o->Name = "Corrin";
    auto d = std::make_shared<BasketballPlayer>(Platform::LoadTag{});
    d->Id = "d";
    d->Name = "Dalby";
    RandomSource::ScriptInts({1, 0});
    engine.OnSteal(o, d);
    EXPECT_EQ(engine.GetTextToDisplay(), "<b>Dalby</b> picks <b>Corrin</b>'s pocket");
    // A steal features the defender, a three features the shooter.
    EXPECT_EQ(engine.GetFeaturedPlayerId(), "d");
    engine.OnThreePointer(o); // dropped: a line is pending
    EXPECT_EQ(engine.GetFeaturedPlayerId(), "d");
    engine.OnTextDisplayed();
    EXPECT_EQ(engine.GetTextToDisplay(), "");
    EXPECT_EQ(engine.GetFeaturedPlayerId(), "d");
    RandomSource::ScriptInts({1, 0});
    engine.OnThreePointer(o);
    // A three reports no defender, so his placeholder becomes empty text and the trailing space of
    // the template remains.
    EXPECT_EQ(engine.GetTextToDisplay(), "<b>Corrin</b> from deep over ");
    EXPECT_EQ(engine.GetFeaturedPlayerId(), "o");
    engine.OnTextDisplayed();
    RandomSource::ScriptInts({1});
    engine.OnBlock(o, d); // no block template: nothing
    EXPECT_EQ(engine.GetTextToDisplay(), "");
}

// Expects a store without an engine at the start, since the first check wants null. Null samples
// create nothing, so a later call with real samples can still succeed; after that, further calls
// keep the existing engine and pointers to it stay valid.
TEST(BasketballStore, KeepsTheFirstCommentaryEngine) {
    auto& store = BasketballDataContainer::Instance();
    store.InitFieldPersonaEngine(nullptr);
    EXPECT_EQ(store.getOnFieldPersonaEngine(), nullptr);
    store.InitFieldPersonaEngine(Samples());
    auto* first = store.getOnFieldPersonaEngine();
    ASSERT_NE(first, nullptr);
    store.InitFieldPersonaEngine(Samples());
    EXPECT_EQ(store.getOnFieldPersonaEngine(), first);
}

// The store's reset is registered: the tests' one reset forgets the live game and the engine.
TEST(BasketballStore, TheResetForgetsTheLiveGameAndTheCommentaryEngine) {
    Platform::ScopedRandomSeed seed{4};
    auto& store = BasketballDataContainer::Instance();
    // Clears the saver first, so SaveCurrentGame only has to keep the game in the store.
    DataContainer::Instance().DataSaver = nullptr;
    auto game = std::make_shared<BasketballGame>(Generated("H"), Generated("V"), false, false);
    store.SaveCurrentGame(game);
    store.InitFieldPersonaEngine(Samples());
    // Checked before the reset, so that the null values afterwards show a real change.
    EXPECT_EQ(store.GetCurrentGame(), game);
    // The store drops its own reference; the local pointer still keeps the game object alive until
    // the test ends.
    Platform::ResetAllForTests();
    EXPECT_EQ(store.GetCurrentGame(), nullptr);
    EXPECT_EQ(store.getOnFieldPersonaEngine(), nullptr);
}

} // namespace
