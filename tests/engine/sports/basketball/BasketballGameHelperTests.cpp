/*
 * Pins the rules that settle single basketball events: shots, blocks, steals, fouls, free throws,
 * assists, rebounds and the Pythagorean projection. The usual path is to build fresh players, set
 * the ratings that matter, queue random draws in RandomSource, call the helper and compare. Case
 * tables check the computed chances, while draws placed on both sides of a chance check that an
 * event happens only when the draw is strictly below it. The helpers decide but do not book, so
 * several tests expect the season counters to stay at zero. Where a rule should settle without
 * luck, the draw count must not move.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/sports/basketball/game/BasketGameConfig.h"
#include "engine/sports/basketball/game/BasketGameStats.h"
#include "engine/sports/basketball/game/BasketballGameHelper.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using Platform::RandomSource;
using Helper = BasketballGameHelper;
using PlayerPtr = std::shared_ptr<BasketballPlayer>;

namespace {

// The seed is a member, so it is in place before the test body runs, and a draw that a test leaves
// unscripted still repeats from run to run.
struct GameHelperTest : ::testing::Test {
    Platform::ScopedRandomSeed seed{31};
};

// A fresh shooting guard shooting 0.5 from two and 0.4 from three, against an average defender
// who leaves those chances as they are.
PlayerPtr Shooter(const std::string& id = "shooter") {
    // LoadTag selects the constructor meant for loaded records. The id is then set by hand, so
    // later checks can name the player they expect.
    auto p = std::make_shared<BasketballPlayer>(Platform::LoadTag{});
    p->Id = id;
    p->Position = BasketballPlayer::POSITION_SG;
    p->BaseFieldGoalPercentage = 0.5;
    p->Base3FieldGoalPercentage = 0.4;
    p->GameEnergy = 100;
    return p;
}

// Built on Shooter, so both sides share position and energy and no mismatch enters the chance. A
// DefenseRating of 50 is the neutral point: 99 lowers the shot chance by 0.098, which is 49 points
// at 0.002.
PlayerPtr Defender() {
    auto p = Shooter("defender");
    p->DefenseRating = 50;
    return p;
}

// Every counter the game books; the rules must leave them alone.
int64_t SeasonCounters(const BasketballPlayer& p) {
    // The braces widen the first counter to 64 bits, so the whole sum is done in that width.
    // Callers compare the sum with zero, which shows untouched counters as long as none of them
    // goes negative.
    return int64_t{p.SeasonFieldGoalsAttempts} + p.SeasonFieldGoalsMade + p.Season3FieldGoalsAttempts +
           p.Season3FieldGoalsMade + p.SeasonOffensiveRebounds + p.SeasonDefensiveRebounds + p.SeasonSteals +
           p.SeasonTurnovers + p.SeasonFreeThrowsAttempts + p.SeasonFreeThrowsMade + p.SeasonAssists + p.SeasonBlocks;
}

// Each row changes a few fields of the default pair and states the chance that must follow.
// Reading the table as arithmetic: a shot outside a big man's range is divided by 1.5, a position
// mismatch multiplies by 1.08, an injury moves the chance by 0.2 against the injured side, empty
// energy costs 0.1, and a bonus of 10 adds 0.1. The result is then held between 0.15 and 0.75.
TEST_F(GameHelperTest, ShotChanceFromProfilePositionsInjuriesAndFatigue) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing. The
        // players to change come in as arguments.
        void (*setUp)(BasketballPlayer& shooter, BasketballPlayer& defender);
        bool three, paint;
        int bonus;
        double expected;
    };
    const Case cases[] = {
        {"a two", [](BasketballPlayer&, BasketballPlayer&) {}, false, false, 0, 0.5},
        {"a three", [](BasketballPlayer&, BasketballPlayer&) {}, true, false, 0, 0.4},
        {"a center's two outside the paint",
         [](BasketballPlayer& s, BasketballPlayer& d) { s.Position = d.Position = 4; }, false, false, 0, 0.5 / 1.5},
        {"a center's paint two", [](BasketballPlayer& s, BasketballPlayer& d) { s.Position = d.Position = 4; }, false,
         true, 0, 0.5},
        {"a power forward's three", [](BasketballPlayer& s, BasketballPlayer& d) { s.Position = d.Position = 3; }, true,
         false, 0, 0.4 / 1.5},
        {"a great defender", [](BasketballPlayer&, BasketballPlayer& d) { d.DefenseRating = 99; }, false, false, 0,
         0.5 - 0.098},
        {"a defender with a bonus and potential",
         [](BasketballPlayer&, BasketballPlayer& d) {
             // The expected drop is 0.01, as much as five points of DefenseRating would cost at
             // 0.002 each.
             d.PotentialBonus = 10;
             d.Potential = -5; // its size counts
         },
         false, false, 0, 0.5 - 0.01},
        {"a shooter's potential", [](BasketballPlayer& s, BasketballPlayer&) {
             // These two values total 5 and the chance rises by 0.05, from 0.5 to 0.55.
             s.PotentialBonus = 2;
             s.Potential = 3;
         },
         false, false, 0, 0.55},
        {"a center's two on a point guard", [](BasketballPlayer& s, BasketballPlayer& d) {
             s.Position = 4;
             d.Position = 0;
         },
         false, true, 0, 0.5 * 1.08},
        {"a point guard's three over a center", [](BasketballPlayer& s, BasketballPlayer& d) {
             s.Position = 0;
             d.Position = 4;
         },
         true, false, 0, 0.4 * 1.08},
        {"an injured shooter", [](BasketballPlayer& s, BasketballPlayer&) { s.InjuryDays = 2; }, false, false, 0, 0.3},
        {"an injured defender", [](BasketballPlayer&, BasketballPlayer& d) { d.InjuryDays = 1; }, false, false, 0, 0.7},
        {"an exhausted shooter", [](BasketballPlayer& s, BasketballPlayer&) { s.GameEnergy = 0; }, false, false, 0, 0.4},
        {"a shooter after a steal", [](BasketballPlayer&, BasketballPlayer&) {}, false, false, 10, 0.6},
        {"never above 0.75", [](BasketballPlayer& s, BasketballPlayer& d) {
             // Without the ceiling this would be 0.7 + 0.2 for the injured defender + 0.4 for the
             // bonus, or 1.3. The case must overshoot clearly, or it would not show the clamp at
             // work.
             s.BaseFieldGoalPercentage = 0.7;
             d.InjuryDays = 3;
         },
         false, false, 40, 0.75},
        {"never below 0.15", [](BasketballPlayer& s, BasketballPlayer& d) {
             // The three starts at 0.4 and loses 0.2 for the injury, 0.1 for the energy, 0.098 for
             // the defender and 0.3 for the bonus. That gives -0.298, so only the floor can
             // produce 0.15.
             s.InjuryDays = 3;
             s.GameEnergy = 0;
             d.DefenseRating = 99;
         },
         true, false, -30, 0.15},
        {"a damaged profile shoots at the floor",
         [](BasketballPlayer& s, BasketballPlayer&) { s.BaseFieldGoalPercentage = std::nan(""); }, false, false, 0, 0.15},
    };
    for (const auto& c : cases) {
        // New players for each row, since setUp edits them in place and a leftover injury or
        // position would shift the next expectation.
        auto shooter = Shooter();
        auto defender = Defender();
        c.setUp(*shooter, *defender);
        // The comparison also guards the NaN row: a NaN that leaked through the clamp would fail
        // it, because NaN is not near any number.
        EXPECT_NEAR(Helper::GetShotChance(*shooter, *defender, c.three, c.paint, c.bonus), c.expected, 1e-6) << c.what;
    }
}

// ShootBall adds the pending ShotBonus to the chance, clears it and compares one draw with the
// result. The bonus is spent on a miss as well as on a made shot.
TEST_F(GameHelperTest, AShotSpendsItsBonusAndIsMadeBelowItsChance) {
    struct Roll {
        const char* what;
        bool three;
        int bonus;
        double draw;
        bool made;
    };
    // The three has a chance of 0.4, so 0.399 goes in and 0.4 itself misses. With a bonus of 10
    // the two rises from 0.5 to 0.6, hence 0.599 and 0.6001 on either side of it.
    for (Roll r : {Roll{"a made three", true, 0, 0.399, true}, {"a missed three", true, 0, 0.4, false},
                   {"a two after a steal", false, 10, 0.599, true}, {"a two after a steal, missed", false, 10, 0.6001, false},
                   {"a plain two", false, 0, 0.499, true}}) {
        auto shooter = Shooter();
        auto defender = Defender();
        BasketGameStats stats;
        stats.ShotBonus = r.bonus;
        RandomSource::ScriptDoubles({r.draw});
        EXPECT_EQ(Helper::ShootBall(*shooter, *defender, r.three, false, &stats), r.made) << r.what;
        EXPECT_EQ(stats.ShotBonus, 0) << r.what;
        EXPECT_EQ(stats.GetFieldGoalsAttempts(), 0) << r.what; // the game books the shot
        EXPECT_EQ(SeasonCounters(*shooter), 0) << r.what;
    }
    // The bonus is for one shot only: the next one with the same draw misses.
    auto shooter = Shooter();
    auto defender = Defender();
    BasketGameStats stats;
    // A steal is what sets ShotBonus to 10 in play. The first shot therefore has a chance of 0.6
    // and beats 0.55, and the second is back at 0.5 and does not.
    stats.IncreaseSteals();
    RandomSource::ScriptDoubles({0.55, 0.55});
    EXPECT_TRUE(Helper::ShootBall(*shooter, *defender, false, false, &stats));
    EXPECT_FALSE(Helper::ShootBall(*shooter, *defender, false, false, &stats));
    RandomSource::ScriptDoubles({0.45});
    // Stats may be null, in which case no bonus applies: 0.45 is below the plain 0.5.
    EXPECT_TRUE(Helper::ShootBall(*shooter, *defender, false, false, nullptr));
}

// The expected values come from blocks per game divided by 20, a third of that for a three, double
// with super blocks, and one percent per level between defender and shooter. The result is capped
// at 0.5, and a null config means the ordinary rules.
TEST_F(GameHelperTest, BlockChance) {
    BasketGameConfig superBlocks;
    superBlocks.IsSuperBlockEnabled = true;
    struct Case {
        double blocks;
        int defenderLevel, shooterLevel;
        bool three, super;
        double expected;
    };
    // The fifth row combines the factors: 2.0 / 20 is 0.1, doubled to 0.2, divided by 3 for the
    // three, then times 0.97 because the defender is three levels below. In the sixth, 20.0 blocks
    // would give 1.0 and is cut to 0.5.
    for (Case c : {Case{2.0, 1, 1, false, false, 0.1}, {2.0, 1, 1, true, false, 0.1 / 3}, {2.0, 1, 1, false, true, 0.2},
                   {2.0, 3, 0, false, false, 0.1 * 1.03}, {2.0, 0, 3, true, true, 0.2 / 3 * 0.97},
                   {20.0, 1, 1, false, false, 0.5}, {0.0, 1, 1, false, true, 0.0}}) {
        auto shooter = Shooter();
        auto defender = Defender();
        defender->BaseBlocksPerGame = c.blocks;
        defender->PlayerLevel = c.defenderLevel;
        shooter->PlayerLevel = c.shooterLevel;
        EXPECT_NEAR(Helper::GetBlockChance(*shooter, *defender, c.three, c.super ? &superBlocks : nullptr), c.expected,
                    1e-12)
            << c.blocks << "/" << c.three;
    }
    auto shooter = Shooter();
    auto defender = Defender();
    defender->BaseBlocksPerGame = 2.0;
    // Two blocks per game give a chance of 0.1, so 0.0999 blocks and 0.1 does not. The 0.0 is the
    // lowest possible draw, queued for the player with no blocks at all.
    RandomSource::ScriptDoubles({0.0999, 0.1, 0.0});
    EXPECT_TRUE(Helper::TryToBlockShot(*shooter, *defender, false, nullptr));
    EXPECT_FALSE(Helper::TryToBlockShot(*shooter, *defender, false, nullptr));
    defender->BaseBlocksPerGame = 0;
    EXPECT_FALSE(Helper::TryToBlockShot(*shooter, *defender, false, nullptr)); // never blocks
    EXPECT_EQ(SeasonCounters(*defender), 0);
}

// The base chance is steals per game divided by 42, doubled by super steals and adjusted by level
// and by the gap between steals and turnovers. It is then held between 0.1 and 0.5.
TEST_F(GameHelperTest, StealChance) {
    BasketGameConfig superSteals;
    superSteals.IsSuperStealEnabled = true;
    struct Case {
        const char* what;
        double steals, turnovers;
        int defenderLevel;
        bool super;
        double expected;
    };
    // In the first two rows 2.1 / 42 is 0.05, and doubling only reaches the floor of 0.1. In the
    // sixth, 16.8 / 42 is 0.4, cut by 0.9 because steals exceed turnovers by more than 10, then
    // raised by 1.02 for the level. The last row gives 0.9 before the cap of 0.5.
    for (Case c : {Case{"an average thief is raised to the floor", 2.1, 1.1, 1, false, 0.1},
                   {"super steals stay at the floor", 2.1, 1.1, 1, true, 0.1},
                   {"a fine thief", 6.3, 1.1, 1, false, 0.15},
                   {"a fine thief with super steals", 6.3, 1.1, 1, true, 0.3},
                   {"a careless ball handler", 0.5, 12.0, 1, true, 0.1},
                   {"far more steals than turnovers", 16.8, 0.0, 3, false, 0.4 * 0.9 * 1.02},
                   {"never above 0.5", 42.0, 1.0, 1, false, 0.5}}) {
        auto shooter = Shooter();
        auto defender = Defender();
        defender->BaseStealsPerGame = c.steals;
        shooter->BaseTurnoversPerGame = c.turnovers;
        defender->PlayerLevel = c.defenderLevel;
        EXPECT_NEAR(Helper::GetStealChance(*shooter, *defender, c.super ? &superSteals : nullptr), c.expected, 1e-12)
            << c.what;
    }
    // Turnovers scale the chance by 1.1 only when they exceed the steals by more than 10.
    auto careless = Shooter();
    auto thief = Defender();
    careless->BaseTurnoversPerGame = 12.6;
    // This is 8.4 steals, chosen so that the base chance is 0.2. Against 12.6 turnovers the gap is
    // 4.2 and nothing changes; against 20 it is 11.6 and the 1.1 applies.
    thief->BaseStealsPerGame = 42 * 0.2;
    EXPECT_NEAR(Helper::GetStealChance(*careless, *thief, nullptr), 0.2, 1e-12); // within 10 of each other
    careless->BaseTurnoversPerGame = 20;
    EXPECT_NEAR(Helper::GetStealChance(*careless, *thief, nullptr), 0.22, 1e-12);

    struct Roll {
        double draw;
        bool stolen;
    };
    for (Roll r : {Roll{0.0999, true}, {0.1, false}}) {
        auto shooter = Shooter();
        auto defender = Defender();
        // 2.1 steals put the chance at the floor of 0.1, so the two draws sit just below it and
        // exactly on it.
        defender->BaseStealsPerGame = 2.1;
        RandomSource::ScriptDoubles({r.draw});
        EXPECT_EQ(Helper::TryToSteal(*shooter, *defender, nullptr), r.stolen) << r.draw;
        EXPECT_EQ(SeasonCounters(*shooter) + SeasonCounters(*defender), 0);
    }
}

// Covers the two steps that follow a failed steal: the foul roll at 0.25 and the free throw at the
// shooter's own percentage. The helper's argument is true for a street game.
TEST_F(GameHelperTest, AFoulOnAFailedStealSendsTheHandlerToTheLine) {
    RandomSource::ScriptDoubles({0.2499, 0.25});
    EXPECT_TRUE(Helper::IsFoulOnFailedSteal(false));
    EXPECT_FALSE(Helper::IsFoulOnFailedSteal(false));
    // Read after the two scripted rolls, so an unchanged count shows that the street rule answers
    // before any draw is taken.
    const uint64_t before = RandomSource::DrawCount();
    EXPECT_FALSE(Helper::IsFoulOnFailedSteal(true)); // street games have no fouls
    EXPECT_EQ(RandomSource::DrawCount(), before);

    auto shooter = Shooter();
    shooter->BaseFreeThrowsPercentage = 0.8;
    RandomSource::ScriptDoubles({0.7999, 0.8, 0.0});
    EXPECT_TRUE(Helper::ShootFreeThrow(*shooter));
    EXPECT_FALSE(Helper::ShootFreeThrow(*shooter));
    // With a percentage of 0 even the lowest draw, 0.0, has to miss, because a draw equal to the
    // chance fails.
    shooter->BaseFreeThrowsPercentage = 0;
    EXPECT_FALSE(Helper::ShootFreeThrow(*shooter));
    EXPECT_EQ(SeasonCounters(*shooter), 0);
}

PlayerPtr Passer(const std::string& id, double assists) {
    auto p = Shooter(id);
    p->BaseAssistsPerGame = assists;
    return p;
}

TEST_F(GameHelperTest, ThePasserIsDrawnByAssistsBestPassersFirst) {
    auto shooter = Passer("s", 9);
    // The list carries two entries that must be skipped: the shooter, whose 9 assists would
    // otherwise lead the order, and a null slot.
    const std::vector<PlayerPtr> floor{Passer("a", 2), shooter, Passer("b", 6), Passer("c", 0), nullptr};
    struct Roll {
        double draw;
        const char* passer;
    };
    // Order b (6), a (2), c (0) over [0, 8).
    for (Roll r : {Roll{0.0, "b"}, {0.7499, "b"}, {0.75, "a"}, {0.9999, "a"}}) {
        // The draw is scaled by the total of 8 assists: 0.7499 gives 5.9992 and stays in b's
        // range, 0.75 gives exactly 6 and falls to a. Since c adds no width, no draw can reach it.
        RandomSource::ScriptDoubles({r.draw});
        auto passer = Helper::GetAssistingPlayer(*shooter, floor);
        ASSERT_NE(passer, nullptr);
        EXPECT_EQ(passer->Id, r.passer) << r.draw;
    }
    // Nobody passes: a random other player. Nobody else on the floor: none, and nothing drawn.
    RandomSource::ScriptDoubles({0.3});
    // The integer is an index into the players left once the shooter is removed, so 1 means y.
    RandomSource::ScriptInts({1});
    auto random = Helper::GetAssistingPlayer(*shooter, {Passer("x", 0), Passer("y", 0), shooter});
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->Id, "y");
    const uint64_t before = RandomSource::DrawCount();
    EXPECT_EQ(Helper::GetAssistingPlayer(*shooter, {shooter}), nullptr);
    EXPECT_EQ(RandomSource::DrawCount(), before);
}

// Offensive and defensive averages are kept apart because GetRebounder weighs players by only one
// of them, chosen by its last argument.
PlayerPtr Rebounder(const std::string& id, double offensive, double defensive) {
    auto p = Shooter(id);
    p->BaseOffenseReboundsPerGame = offensive;
    p->BaseDefenseReboundsPerGame = defensive;
    return p;
}

// Players are ordered by their rebounds, best first, and the draw is scaled by the sum cut to a
// whole number. A three also removes the shooter, while a two leaves him in. The cut shortens the
// last share: of 4.5 rebounds only [0, 4) is used, so p1 holds 1.0 of it and not 1.5.
TEST_F(GameHelperTest, TheRebounderIsDrawnOverTheWholeSumOfRebounds) {
    auto shooter = Rebounder("s", 2.5, 0.1);
    const std::vector<PlayerPtr> offense{Rebounder("p1", 1.5, 9), shooter, Rebounder("p2", 3.0, 0)};
    struct Roll {
        const char* what;
        bool three, isOffense;
        double draw;
        const char* rebounder;
    };
    // Traces of the two: 0.4 * 7 is 2.8, inside p2's 3.0; 0.5 * 7 is 3.5, inside the shooter's
    // range up to 5.5; 0.9 * 7 is 6.3, which leaves p1.
    for (Roll r : {
             // A long miss: the shooter is out, p2 (3.0) and p1 (1.5) share [0, 4).
             Roll{"three, first", true, true, 0.7499, "p2"},
             {"three, second", true, true, 0.75, "p1"},
             // A two: p2 3.0, s 2.5, p1 1.5 share [0, 7).
             {"two, the shooter", false, true, 0.5, "s"},
             {"two, the best", false, true, 0.4, "p2"},
             {"two, the last", false, true, 0.9, "p1"},
             // Defensive keys: p1 9, s 0.1, p2 0 share [0, 9).
             {"defence", false, false, 0.99, "p1"},
         }) {
        RandomSource::ScriptDoubles({r.draw});
        auto rebounder = Helper::GetRebounder(shooter.get(), offense, r.three, r.isOffense);
        ASSERT_NE(rebounder, nullptr) << r.what;
        EXPECT_EQ(rebounder->Id, r.rebounder) << r.what;
    }
    // Below one rebound in all, the first player with any takes it.
    RandomSource::ScriptDoubles({0.99});
    // The sum of 0.7 is cut to 0, so even a draw of 0.99 scales to 0 and the head of the order
    // wins. That is q2 with 0.4, though q1 stands first in the list. No shooter is needed here, so
    // null is accepted.
    EXPECT_EQ(Helper::GetRebounder(nullptr, {Rebounder("q1", 0.3, 0), Rebounder("q2", 0.4, 0)}, false, true)->Id, "q2");
    // Nobody rebounds: a random player; nobody on the floor: none.
    RandomSource::ScriptDoubles({0.5});
    RandomSource::ScriptInts({0});
    EXPECT_EQ(Helper::GetRebounder(nullptr, {Rebounder("z1", 0, 0), Rebounder("z2", 0, 0)}, true, false)->Id, "z1");
    // On a three the shooter is taken out, and he was the only one there.
    EXPECT_EQ(Helper::GetRebounder(shooter.get(), {shooter}, true, true), nullptr);
}

// The chance is the attacker's share of both players' rebounds, shifted by a hundredth per point
// of strategy bonus and per training level, with the defence's values subtracted.
TEST_F(GameHelperTest, TheReboundDuel) {
    auto off = Rebounder("o", 1, 0);
    auto def = Rebounder("d", 0, 3);
    struct Case {
        const char* what;
        double offenseBonus, defenseBonus;
        int offTraining, defTraining;
        double expected;
    };
    // The shares are 1 / (1 + 3), or 0.25. Bonuses of 10 and 5 add 0.10 and take away 0.05, giving
    // 0.30; training levels 2 and 1 leave a net 0.01.
    for (Case c : {Case{"shares", 0, 0, 0, 0, 0.25}, {"offensive strategy", 10, 0, 0, 0, 0.35},
                   {"both strategies", 10, 5, 0, 0, 0.30}, {"training", 0, 0, 2, 1, 0.26}}) {
        off->TrainingReboundsLevel = c.offTraining;
        def->TrainingReboundsLevel = c.defTraining;
        EXPECT_NEAR(Helper::GetOffensiveReboundChance(*off, *def, c.offenseBonus, c.defenseBonus), c.expected, 1e-7)
            << c.what;
    }
    // The same two players serve all the rows, and the last row left training levels behind.
    // Without this reset the chance would be 0.26 and the draw of 0.25 below would succeed.
    off->TrainingReboundsLevel = def->TrainingReboundsLevel = 0;
    RandomSource::ScriptDoubles({0.2499, 0.25});
    EXPECT_TRUE(Helper::AttackerTryingToRebound(off.get(), def.get(), 0, 0)); // an offensive rebound
    EXPECT_FALSE(Helper::AttackerTryingToRebound(off.get(), def.get(), 0, 0));
    EXPECT_EQ(SeasonCounters(*off) + SeasonCounters(*def), 0);

    // A side without a rebounder loses, without a draw.
    const uint64_t before = RandomSource::DrawCount();
    // A bonus of 50 must not rescue a side that has nobody to take the ball. With both sides
    // missing the answer is false as well, so the ball goes to the defence.
    EXPECT_FALSE(Helper::AttackerTryingToRebound(nullptr, def.get(), 50, 0));
    EXPECT_FALSE(Helper::AttackerTryingToRebound(nullptr, nullptr, 0, 0));
    EXPECT_TRUE(Helper::AttackerTryingToRebound(off.get(), nullptr, 0, 50));
    EXPECT_EQ(RandomSource::DrawCount(), before);

    // Two players who never rebound share the ball evenly.
    auto none1 = Rebounder("n1", 0, 0);
    auto none2 = Rebounder("n2", 0, 0);
    // With no rebounds on either side the share would be 0 / 0, so this case needs its own answer.
    EXPECT_DOUBLE_EQ(Helper::GetOffensiveReboundChance(*none1, *none2, 0, 0), 0.5);
}

// The projection is 1 / (1 + (allowed / scored) ^ exponent). The zero rows cover what the formula
// cannot divide: no points either way is an even 0.5, nothing scored is 0 and nothing allowed is
// 1.
TEST_F(GameHelperTest, PythagoreanProjection) {
    struct Case {
        int scored, allowed;
        double expected;
    };
    // Taken from the helper, so the expected values follow the constant if it is tuned.
    const double exponent = Helper::PYTHAGOREAN_EXPONENT;
    // The literals 100.0 and 9000.0 force floating-point division; with whole numbers 100 / 110
    // would be 0.
    for (Case c : {Case{100, 100, 0.5}, {110, 100, 1 / (1 + std::pow(100.0 / 110, exponent))}, {0, 0, 0.5},
                   {0, 50, 0.0}, {50, 0, 1.0}, {8000, 9000, 1 / (1 + std::pow(9000.0 / 8000, exponent))}}) {
        BasketballTeam team{Platform::LoadTag{}};
        team.PointsScored = c.scored;
        team.PointsAllowed = c.allowed;
        EXPECT_NEAR(Helper::GetPythagoreanProjection(team), c.expected, 1e-12) << c.scored << "/" << c.allowed;
    }
}

} // namespace
