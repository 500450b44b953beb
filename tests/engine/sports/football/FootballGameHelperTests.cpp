// The play rules at their bounds, each decided by scripted rolls: a case on each side of every
// threshold, so that an off-by-one or a flipped comparison fails.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "FootballFixtures.h"
#include "engine/features/RandomCurvesInstance.h"
#include "engine/sports/football/game/FootballGameHelper.h"
#include "platform/system/ResetRegistry.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using Platform::RandomSource;
using Helper = FootballGameHelper;
using P = FootballPlayer;

namespace {

// Scripts the random source with integers or doubles and calls the helper's static rules on
// players and plays built by hand, so each verdict follows from a few career numbers and a known
// draw. The fixture's builders supply the bare player, the quarterback and the defence play, and
// each test sets only the fields its rule reads. Scripted values are taken in the order the rule
// draws them, so a script's order is part of what is tested. The last test stands apart from the
// fixture: it resets the registered state around itself and checks which curve a run reads.
struct HelperTest : ::testing::Test {
    // Draws that no test scripts, such as those a receiver choice may make, come from this seed,
    // so a failure repeats on the next run.
    Platform::ScopedRandomSeed seed{9};

    static P Player(int position) {
        P p{Platform::LoadTag{}};
        p.playerPosition = position;
        // Ten games are the divisor behind the per-game rates: 20 career sacks become two a game.
        p.InitialGames = 10;
        return p;
    }
    // 60 of 100 for 1250 yards: 60 % and 20.83 yards a completion.
    static P Quarterback() {
        P qb = Player(P::POSITION_QUATERBACK);
        qb.careerPassingAttempts = 100;
        qb.careerPassingMade = 60;
        qb.careerPassingTotalYards = 1250;
        return qb;
    }
    // The maluses go in the order short, medium, run, so Defence(0, 0, 2) hinders only runs. This
    // member returns a play by value, unlike the fixtures' function of the same name, which
    // returns a shared pointer.
    static FootballGameStrategy Defence(int shortMalus = 0, int mediumMalus = 0, int runMalus = 0) {
        FootballGameStrategy d;
        d.counter = 3;
        d.malusShortPass = shortMalus;
        d.malusMediumPass = mediumMalus;
        d.malusRun = runMalus;
        return d;
    }
};

// The passing ratings differ by 30, which gives a threshold of 10, and a counter adds 5 to make
// 15. For a run the rusher is 40 below the blocker. That deficit counts as zero and is not carried
// into the counter: a roll of 1 fails when not countered, yet 5 still succeeds when countered.
TEST_F(HelperTest, ADefenderThirtyAboveHisBlockerGetsThroughOnTenOrLess) {
    P blocker = Player(P::POSITION_GUARD);
    blocker.offensiveLinePassingRating = 50;
    blocker.offensiveLineRunningRating = 80;
    P rusher = Player(P::POSITION_DEFENSIVE_END);
    rusher.defensiveLinePassingRating = 80;
    rusher.defensiveLineRunningRating = 40;
    struct Case {
        bool countered, running;
        int d100;
        bool through;
    } cases[] = {{false, false, 10, true}, {false, false, 11, false}, {true, false, 15, true},
                 {true, false, 16, false}, {false, true, 1, false}, {true, true, 5, true}, {true, true, 6, false}};
    for (const auto& c : cases) {
        RandomSource::ScriptInts({c.d100});
        EXPECT_EQ(Helper::TryToPassGuard(blocker, rusher, c.countered, c.running), c.through)
            << "countered " << c.countered << " running " << c.running << " d100 " << c.d100;
    }
}

// The quarterback has no sacks on record, so his half of the average is 0. The chance is 41.25 / 2
// = 20.625, which a roll of 20 meets and 21 does not; doubled it is 41.25, with the edge between
// 41 and 42.
TEST_F(HelperTest, SackChanceFromBothRatesAtLeastOnePercent) {
    P qb = Quarterback();
    P rusher = Player(P::POSITION_DEFENSIVE_END);
    rusher.careerDefenseSacks = 20; // two a game: (0 + 41.25) / 2 percent, doubled when countered
    P newcomer = Player(P::POSITION_DEFENSIVE_END);
    newcomer.InitialGames = 0; // no games: no rate, the floor of 1 percent
    struct Case {
        const P* defender;
        bool countered;
        int d100;
        bool sack;
    } cases[] = {{&rusher, false, 20, true}, {&rusher, false, 21, false}, {&rusher, true, 41, true},
                 {&rusher, true, 42, false}, {&newcomer, false, 1, true}, {&newcomer, false, 2, false}};
    for (const auto& c : cases) {
        RandomSource::ScriptInts({c.d100});
        EXPECT_EQ(Helper::TryToSackQb(qb, *c.defender, c.countered), c.sack) << c.d100 << " countered " << c.countered;
    }
}

TEST_F(HelperTest, SackMalusByLevelAndFumbles) {
    std::vector<P> sackers;
    // Level 7 lies outside the run of 0 to 3 and checks the value used for any such level.
    for (int level : {0, 1, 2, 3, 7}) {
        sackers.push_back(Player(P::POSITION_LINEBACKER));
        sackers.back().PlayerLevel = level;
    }
    std::vector<const P*> list;
    // The addresses are taken only after the last push_back, because growth of the vector would
    // move the players and leave the pointers dangling.
    for (const auto& s : sackers) list.push_back(&s);
    // The terms stand in the order of the list, but only their sum of 29 is checked. A counter
    // adds 10 once for the whole list, giving 39, and it does so even when the list is empty.
    EXPECT_EQ(Helper::getSackMalusForQuaterback(list, false), 2 + 5 + 7 + 10 + 5);
    EXPECT_EQ(Helper::getSackMalusForQuaterback(list, true), 39);
    EXPECT_EQ(Helper::getSackMalusForQuaterback({}, true), 10);

    P star = Quarterback();
    star.PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    P regular = Quarterback();
    RandomSource::ScriptInts({24});
    EXPECT_FALSE(Helper::tryToFumble(star)); // keeps it on the first roll, no second one
    EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
    // Each call for the star uses two rolls. 25 is one too many to keep the ball outright, and the
    // second roll then decides: 17 loses it, 18 does not. The regular player has just that second
    // roll.
    RandomSource::ScriptInts({25, 17, 25, 18});
    EXPECT_TRUE(Helper::tryToFumble(star));
    EXPECT_FALSE(Helper::tryToFumble(star));
    RandomSource::ScriptInts({17, 18});
    EXPECT_TRUE(Helper::tryToFumble(regular));
    EXPECT_FALSE(Helper::tryToFumble(regular));
}

TEST_F(HelperTest, PassCompletionCapLengthAndCounter) {
    const P qb = Quarterback();
    // Dereferencing copies the play out of the temporary shared pointer, which is gone at the end
    // of the statement.
    const auto shortPass = *FootballTest::Play("short", FootballGameStrategy::TYPE_PASSING_SHORT_PLAY);
    const auto longPass = *FootballTest::Play("long", FootballGameStrategy::TYPE_PASSING_LONG_PLAY);
    const auto defence = Defence();
    // Short: 0.60 + 0.25 + 0.05 is capped at 0.82; the length factor 0.75 x 20.83 yards.
    RandomSource::ScriptDoubles({0.5, 0.8199});
    EXPECT_EQ(Helper::TryToMakePass(qb, nullptr, 0, 0, shortPass, defence, false, 0, 0, false), 15);
    RandomSource::ScriptDoubles({0.5, 0.82});
    EXPECT_EQ(Helper::TryToMakePass(qb, nullptr, 0, 0, shortPass, defence, false, 0, 0, false), 0);
    // A countered short pass keeps its +5.
    RandomSource::ScriptDoubles({0.5, 0.8199});
    EXPECT_EQ(Helper::TryToMakePass(qb, nullptr, 0, 0, shortPass, defence, true, 0, 0, false), 11); // (0.75 - 0.2) x 20.83
    // Countered long pass: 0.85 / 1.5 - 0.20 - 0.24 = 0.1267; factor 1.36 - 0.2.
    RandomSource::ScriptDoubles({0.6, 0.126});
    EXPECT_EQ(Helper::TryToMakePass(qb, nullptr, 0, 0, longPass, defence, true, 0, 0, false), 24);
    RandomSource::ScriptDoubles({0.6, 0.127});
    EXPECT_EQ(Helper::TryToMakePass(qb, nullptr, 0, 0, longPass, defence, true, 0, 0, false), 0);
    // A completion shorter than a yard is incomplete.
    P dinker = Quarterback();
    // The draw of 0.0 would complete any throw, so the 0 comes from the length alone: 0.75 x 1
    // yard is cut to nothing.
    dinker.careerPassingTotalYards = 60; // one yard a completion
    RandomSource::ScriptDoubles({0.5, 0.0});
    EXPECT_EQ(Helper::TryToMakePass(dinker, nullptr, 0, 0, shortPass, defence, false, 0, 0, false), 0);
}

// At 15 yards the chance equals the receiver's own rate of 70 / 100, and a counter takes 0.20 off
// it. The draw must be below the chance, so 0.70 itself is a drop.
TEST_F(HelperTest, CatchChanceFallsWithLengthAndStopsAtEightyFive) {
    P receiver = Player(P::POSITION_WIDE_RECEIVER);
    receiver.careerReceivingTargets = 100;
    receiver.careerReceivingReceptions = 70;
    receiver.careerReceivingYards = 700; // 10 a catch
    P defender = Player(P::POSITION_CORNER_BACK);
    struct Case {
        int yards;
        bool countered;
        double draw;
        bool caught;
    } cases[] = {{15, false, 0.69, true}, {15, false, 0.70, false}, {15, true, 0.49, true}, {15, true, 0.50, false}};
    for (const auto& c : cases) {
        RandomSource::ScriptDoubles({c.draw});
        EXPECT_EQ(Helper::tryToReceivePass(receiver, defender, c.yards, c.countered), c.caught)
            << c.yards << " yards, draw " << c.draw;
    }
    // This is a copy, so the injury given to the receiver further down does not touch it.
    P sureHands = receiver;
    sureHands.careerReceivingYards = 1400; // 20 a catch: 0.70 + 0.25 is held to 0.85
    RandomSource::ScriptDoubles({0.849, 0.85});
    EXPECT_TRUE(Helper::tryToReceivePass(sureHands, defender, 0, false));
    EXPECT_FALSE(Helper::tryToReceivePass(sureHands, defender, 0, false));
    // An injury halves the chance: 0.70 becomes 0.35 for the same 15 yards.
    receiver.InjuryDays = 3;
    RandomSource::ScriptDoubles({0.34, 0.35});
    EXPECT_TRUE(Helper::tryToReceivePass(receiver, defender, 15, false));
    EXPECT_FALSE(Helper::tryToReceivePass(receiver, defender, 15, false));
}

TEST_F(HelperTest, RunStopChanceByTheDefendersRating) {
    P rusher = Player(P::POSITION_HALFBACK);
    rusher.careerRushingAttempts = 10;
    rusher.careerRushingYards = 80; // 8 a carry
    auto run = *FootballTest::Play("run", FootballGameStrategy::TYPE_RUNNING_PLAY);
    run.runBonus = 1;
    const auto defence = Defence(0, 0, 2);
    // Coaching styles 1: neither the +1 nor the -2. Stop chance: bracket + 10 for a running play.
    struct Case {
        int rating, stopChance;
    } cases[] = {{69, 20}, {70, 30}, {79, 30}, {80, 40}, {89, 40}, {90, 50}};
    for (const auto& c : cases) {
        P defender = Player(P::POSITION_LINEBACKER);
        defender.defensiveLineRunningRating = c.rating;
        // A roll below the stop chance stops the runner, and the next integer is then the yardage
        // itself. With a rating of 69 the chance is 20, so 19 stops him and the result is the -2
        // as drawn.
        RandomSource::ScriptInts({c.stopChance - 1, -2});
        EXPECT_EQ(Helper::TryToRush(rusher, defender, true, run, defence, false, 1, 1, false), -2) << c.rating;
        // A roll equal to the stop chance lets him run, and the yards then come from a double
        // through the curve: 2 + 1 - 2 = 1.
        RandomSource::ScriptInts({c.stopChance});
        RandomSource::ScriptDoubles({0.0}); // the curve's low end, 0.25: 8 x 0.25 + 1 - 2
        EXPECT_EQ(Helper::TryToRush(rusher, defender, true, run, defence, false, 1, 1, false), 1) << c.rating;
    }
    // A run after a catch most often is none, without further draws.
    P defender = Player(P::POSITION_LINEBACKER);
    RandomSource::ScriptInts({69});
    EXPECT_EQ(Helper::TryToRush(rusher, defender, false, run, defence, false, 1, 1, false), 0);
    EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
    // Never worse than -3 when not stopped.
    P slow = Player(P::POSITION_HALFBACK);
    // A roll of 100 is above every stop chance in the table. The bonus of 1 less the malus of 9
    // would leave him far behind the line, and the floor holds the loss at 3.
    RandomSource::ScriptInts({100});
    RandomSource::ScriptDoubles({0.0});
    EXPECT_EQ(Helper::TryToRush(slow, defender, true, run, Defence(0, 0, 9), false, 1, 1, false), -3);
}

TEST_F(HelperTest, InterceptionsFromTheDefenderThenTheRisk) {
    const P qb = Quarterback();
    P defender = Player(P::POSITION_SAFETY); // no interceptions: the 1 percent floor
    auto pass = *FootballTest::Play("pass", FootballGameStrategy::TYPE_PASSING_SHORT_PLAY);
    const auto defence = Defence();
    RandomSource::ScriptInts({1});
    EXPECT_TRUE(Helper::TryToIntercept(&qb, defender, pass, &defence, false));
    // The 2 misses the one percent, so a second roll is made against the play's own risk.
    RandomSource::ScriptInts({2, 1});
    EXPECT_FALSE(Helper::TryToIntercept(&qb, defender, pass, &defence, false)); // risk 0: the second test never holds
    // The counter raises the defender's chance, so the 2 that failed a moment ago now intercepts
    // on the first roll.
    RandomSource::ScriptInts({2});
    EXPECT_TRUE(Helper::TryToIntercept(&qb, defender, pass, &defence, true));
    pass.RiskProbability = 30;
    // Each call uses a pair: 50 misses on the defender's chance, then 29 is below the risk of 30
    // and 30 is not.
    RandomSource::ScriptInts({50, 29, 50, 30});
    EXPECT_TRUE(Helper::TryToIntercept(&qb, defender, pass, &defence, false));
    EXPECT_FALSE(Helper::TryToIntercept(&qb, defender, pass, &defence, false));
}

TEST_F(HelperTest, FieldGoalLengthAndKickerHistory) {
    P kicker = Player(P::POSITION_KICKER);
    kicker.careerFgAttempts = 40;
    kicker.careerFgMade = 32;
    kicker.careerFgYards = 960; // 30 a make, 80 %
    // The draw count is compared because the result alone could not tell a refused kick from one
    // that was rolled and missed.
    const uint64_t before = RandomSource::DrawCount();
    EXPECT_FALSE(Helper::TryToKickForFieldGoal(kicker, 55)); // 65 yards: fails without a roll
    EXPECT_EQ(RandomSource::DrawCount(), before);
    // The kick is 10 yards longer than the distance to goal. At 25 yards the chance is 95, and a
    // roll must be below it to score.
    RandomSource::ScriptInts({94, 95});
    EXPECT_TRUE(Helper::TryToKickForFieldGoal(kicker, 15));
    EXPECT_FALSE(Helper::TryToKickForFieldGoal(kicker, 15));
    RandomSource::ScriptInts({64, 65}); // 45 yards: 30 + 80 - 45 = 65
    EXPECT_TRUE(Helper::TryToKickForFieldGoal(kicker, 35));
    EXPECT_FALSE(Helper::TryToKickForFieldGoal(kicker, 35));
    P novice = Player(P::POSITION_KICKER); // no attempts: every kick past 30 yards misses
    // 21 yards from goal makes a kick of 31, just past the limit. Even the lowest roll of 1
    // misses.
    RandomSource::ScriptInts({1});
    EXPECT_FALSE(Helper::TryToKickForFieldGoal(novice, 21));
    kicker.InjuryDays = 2;
    // The injury halves the 95 to 47.5 and the fraction counts: 47 scores and 48 misses.
    RandomSource::ScriptInts({47, 48});
    EXPECT_TRUE(Helper::TryToKickForFieldGoal(kicker, 10));
    EXPECT_FALSE(Helper::TryToKickForFieldGoal(kicker, 10));
}

TEST_F(HelperTest, ReceiverChoiceAndProjection) {
    FootballGameHelper::PlayerList field;
    for (int code : {P::POSITION_QUATERBACK, P::POSITION_CENTER, P::POSITION_WIDE_RECEIVER, P::POSITION_TIGHT_END}) {
        field.push_back(std::make_shared<P>(Platform::LoadTag{}));
        field.back()->playerPosition = code;
    }
    const auto backs = *FootballTest::Play("backs", FootballGameStrategy::TYPE_PASSING_SHORT_PLAY, {1, 2});
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(Helper::getBestReceiver(field, backs)->isPotentialReceiver());
    // Only the quarterback and the centre remain after the cut.
    field.resize(2); // nobody at the play's positions, no receiver: the second player
    EXPECT_EQ(Helper::getBestReceiver(field, backs), field[1]);
    field.resize(1);
    EXPECT_EQ(Helper::getBestReceiver(field, backs), nullptr);

    FootballTeam team{Platform::LoadTag{}};
    // With no points on either side the ratio would be 0 / 0, so an even record stands in for it.
    EXPECT_DOUBLE_EQ(Helper::GetPythagoreanProjection(team), 0.5); // nothing scored or allowed
    team.PointsScored = 210;
    team.PointsAllowed = 210;
    EXPECT_DOUBLE_EQ(Helper::GetPythagoreanProjection(team), 0.5);
    team.PointsScored = 0;
    EXPECT_DOUBLE_EQ(Helper::GetPythagoreanProjection(team), 0.0);
}

// The pick is the drawn one among the players at the positions, in list order, however long the list.
TEST_F(HelperTest, ARandomPlayerAtThePositionsIsTheDrawnOneOfThemInListOrder) {
    FootballGameHelper::PlayerList roster;
    for (int i = 0; i < 60; ++i) {
        // Every fifth slot is null and the even ones are safeties. Of 30 even slots six are null,
        // which leaves 24 safeties.
        roster.push_back(i % 5 == 4 ? nullptr : std::make_shared<P>(Platform::LoadTag{}));
        if (roster.back()) roster.back()->playerPosition = i % 2 == 0 ? P::POSITION_SAFETY : P::POSITION_CORNER_BACK;
    }
    FootballGameHelper::PlayerList safeties;
    for (const auto& p : roster)
        if (p && p->playerPosition == P::POSITION_SAFETY) safeties.push_back(p);
    ASSERT_GT(safeties.size(), 16u);
    for (size_t k = 0; k < safeties.size(); ++k) {
        // The scripted integer is a zero-based index into the matching players, not into the
        // roster. The kicker code in the request matches nobody and so shifts nothing.
        RandomSource::ScriptInts({static_cast<int>(k)});
        EXPECT_EQ(Helper::getRandomPlayerAtPosition(roster, {P::POSITION_SAFETY, P::POSITION_KICKER}), safeties[k]) << k;
    }
    EXPECT_EQ(Helper::getRandomPlayerAtPosition(roster, {P::POSITION_KICKER}), nullptr);
}

TEST(FootballRunCurve, TheRunReadsTheRandomCurvesInstance) {
    // The reset drops any instance an earlier test registered, so the first readings come from the
    // default curve.
    Platform::ResetAllForTests();
    // As authored: 0.25 x 8^x.
    for (float x : {0.0f, 0.05f, 0.25f, 0.5f, 0.73f, 0.99f, 1.0f})
        EXPECT_NEAR(FootballRunCurve::ExponentialCurveTo2(x), 0.25 * std::pow(8.0, x), 1e-4) << x;
    // A scene's instance is the one the game reads.
    Platform::ResetAllForTests();
    auto flat = std::make_shared<RandomCurvesInstance>();
    flat->ExponentialCurveTo2 = std::make_shared<Curve>();
    // The flat curve gives 1.5 everywhere, while the default would give about 0.31 at 0.1, so the
    // two cannot be confused.
    flat->ExponentialCurveTo2->Keys = {std::make_shared<CurveKey>(0.0f, 1.5f), std::make_shared<CurveKey>(1.0f, 1.5f)};
    ASSERT_TRUE(RandomCurvesInstance::OnAwake(flat));
    EXPECT_EQ(FootballRunCurve::ExponentialCurveTo2(0.1f), 1.5f);
    // Without this reset the flat curve would stay registered and change the runs of later tests.
    Platform::ResetAllForTests();
}

} // namespace
