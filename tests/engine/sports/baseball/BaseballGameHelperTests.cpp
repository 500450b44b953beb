// The plate-appearance model: its probability formulas, the hit chance step by step (read through
// scripted draws), the outcome draws, errors and steals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "BaseballFixtures.h"
#include "engine/core/Logger.h"
#include "engine/sports/baseball/game/BaseballGameConfig.h"
#include "engine/sports/baseball/game/BaseballGameHelper.h"
#include "engine/sports/baseball/game/GameHit.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using namespace VexoTest::Baseball;
using Platform::RandomSource;
using H = BaseballGameHelper;

namespace {

// Pins the plate-appearance model to worked numbers: first the bare probability formulas, then
// whole plate appearances, fielding errors and steals. GetHitResult returns only an outcome, so
// its inner chances are found by scripting a draw just below and just above the expected threshold
// and watching the outcome change. Duel holds a neutral batter and pitcher whose parts each case
// alters, and Play passes them to the model. The order of the draws matters throughout: hit first,
// then either the type of hit, or walk, strikeout and sacrifice. Scripts live in the shared
// RandomSource, so a leftover draw would reach the next call.
TEST(BaseballProbabilityFormulas, BasicLog5AndAdvancedLog5IncludingTheirEdges) {
    struct Case {
        double a, b, expected;
    };
    // The values fit a / (a + 1 - b): 0.3 / (0.3 + 0.9) = 0.25. The formula is not symmetric, so
    // the order of the arguments counts.
    for (Case c : {Case{0.3, 0.1, 0.25}, Case{0.5, 0.5, 0.5}, Case{0, 0, 0}, Case{1, 1, 1}, Case{1, 0, 0.5}})
        EXPECT_NEAR(H::GetBasicProbability(c.a, c.b), c.expected, 1e-15) << c.a << " " << c.b;

    // The values fit a(1 - b) / (a(1 - b) + b(1 - a)): for 0.6 and 0.4 that is 0.36 / (0.36 +
    // 0.16). Two zeros or two ones would give 0 / 0, and the answer there is an even 0.5.
    for (Case c : {Case{0.5, 0.5, 0.5}, Case{0.3, 0.3, 0.5}, Case{0.6, 0.4, 0.36 / 0.52}, Case{1, 0, 1}, Case{0, 1, 0},
                   Case{1, 0.5, 1}, Case{0, 0.5, 0}, Case{0, 0, 0.5}, Case{1, 1, 0.5}})
        EXPECT_NEAR(H::GetLog5Probability(c.a, c.b), c.expected, 1e-15) << c.a << " " << c.b;

    // A tolerance of 0 asks for the exact value, used where the result is a fixed edge and not a
    // computed one.
    struct Case3 {
        double pa, pb, avg, expected, tolerance;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each side's odds are weighed against the league's. For 0.3, 0.25 and 0.26: 0.3 x 0.25 / 0.26
    // = 0.28846 for success, 0.7 x 0.75 / 0.74 = 0.70946 for failure, and 0.28846 / 0.99792 =
    // 0.2890625. A higher league average therefore lowers the result.
    for (Case3 c : {Case3{0.26, 0.26, 0.26, 0.26, 1e-15}, // against the average: the other side's rate
                    Case3{0.3, 0.26, 0.26, 0.3, 1e-15},
                    Case3{0.26, 0.3, 0.26, 0.3, 1e-15},
                    Case3{0.3, 0.25, 0.26, 0.2890625, 1e-12},
                    Case3{0, 0.3, 0.26, 0, 0},
                    Case3{1, 0.3, 0.26, 1, 0},
                    Case3{1, 0, 0.26, 0.5, 0},    // certainties that contradict each other
                    Case3{0.3, 0.3, 0, 1, 1e-9},  // a league that never succeeds: the limit
                    Case3{0.3, 0.3, 1, 0, 1e-9},  // a league that always does
                    Case3{0, 0.3, 0, 0, 0},
                    Case3{nan, 0.3, 0.26, 0.5, 0}}) {
        const double p = H::GetAdvancedLog5Probability(c.pa, c.pb, c.avg);
        EXPECT_TRUE(std::isfinite(p)) << c.pa << " " << c.pb << " " << c.avg;
        EXPECT_NEAR(p, c.expected, c.tolerance) << c.pa << " " << c.pb << " " << c.avg;
    }
}

// A duel whose parts the cases change. The batter: a .260 right-handed hitter of 1000 at-bats at
// his preferred position; the pitcher: opponents' average .260 over 1000 batters faced (his form
// leaves that unchanged), right-handed, rested.
struct Duel {
    std::shared_ptr<BaseballBatter> batter = SinglesHitter(1000, 260);
    std::shared_ptr<BaseballPitcher> pitcher = MakePitcher();
    float batterBonus = 0;
    float pitcherBonus = 0;
    int inning = 1;
    // Every point above 50 takes 0.001 off the hit chance, so 100 costs 0.05, 150 costs 0.1 and
    // 250 costs 0.2.
    int defense = 100; // 5 points of hit chance taken off, so that bonuses stay under the caps
    int balance = 0;
    int outs = 0;
    bool isPlayerTeam = false;
    int battingStrategy = 0;
    int pitchingStrategy = 0;
    std::shared_ptr<BaseballGameConfig> config;
    bool v3 = false;

    // 240 innings are 720 outs; with 260 hits and 20 walks they make the 1000 batters faced.
    // Energy and morale are set because the form they give changes that number: at energy 0 it
    // falls to 895.
    static std::shared_ptr<BaseballPitcher> MakePitcher() {
        auto p = Pitcher(240, 80); // ERA 3.0
        p->initialHits = 260;
        p->initialBaseOnBall = 20;
        p->Energy = 70;
        p->Morale = 30;
        return p;
    }
    // The model gets a null configuration until a case has called Config(), so the plain cases
    // also cover play without one.
    int Play() const {
        return H::GetHitResult(*batter, *pitcher, batterBonus, pitcherBonus, inning, defense, balance, outs, isPlayerTeam,
                               battingStrategy, pitchingStrategy, config.get(), v3);
    }
    // Creates the configuration on first use, so several settings in one case land on the same
    // object.
    BaseballGameConfig& Config() {
        if (!config) config = std::make_shared<BaseballGameConfig>();
        return *config;
    }
};

// Relies on the hit results lying together between SINGLE and HOMERUN, with the other outcomes
// outside that range.
bool IsHit(int result) { return result >= GameHit::SINGLE && result <= GameHit::HOMERUN; }

// The fixed seed makes any draw that is not scripted the same on each run.
struct HitModelTest : ::testing::Test {
    Platform::ScopedRandomSeed seed{21};

    // A plate appearance is a hit exactly when its first draw lies below the hit chance p.
    static void ExpectHitChance(const Duel& duel, double p, const std::string& what) {
        // Wide enough for rounding, yet far below the thousandths in which the steps of the model
        // are counted.
        constexpr double margin = 1e-7;
        // A hit uses two draws: the first decides that it is one, the second its type, where a
        // value near 1 means a single.
        RandomSource::ScriptDoubles({p - margin, 0.999999});
        EXPECT_TRUE(IsHit(duel.Play())) << what << ": a draw just below " << p;
        // A miss goes on to the walk, strikeout and sacrifice draws; values near 1 fail them all,
        // so the plate appearance ends as an out.
        RandomSource::ScriptDoubles({p + margin, 0.999999, 0.999999, 0.999999});
        EXPECT_FALSE(IsHit(duel.Play())) << what << ": a draw just above " << p;
        // Drops what a call did not use, so that no scripted value is left for the next check.
        RandomSource::ClearScript();
    }
};

TEST_F(HitModelTest, TheWorkedDuelOfAnAverageBatterAndPitcher) {
    Duel duel;
    // At 50 the defense takes nothing off, so the sum shows bare: 0.26 + 0.01 = 0.27, below the
    // batter's ceiling of 0.26 x 1.15 = 0.299.
    duel.defense = 50;
    ExpectHitChance(duel, 0.27, "log5 .260, +0.01 at his position, under both ceilings");
}

TEST_F(HitModelTest, EachStepOfTheHitChance) {
    struct Case {
        const char* what;
        std::function<void(Duel&)> change;
        double p;
    };
    // Each energy point counts one and a half batters faced here, so losing 70 takes 105 off the
    // 1000. The same 260 hits over 895 make about 0.2905.
    const double exhaustedOa = 260.0 / 895; // energy 0, morale 30
    const std::vector<Case> cases{
        {"the fixture", [](Duel&) {}, 0.22},
        {"focus on contact", [](Duel& d) { d.batter->Strategy = BaseballPlayer::IndividualStategy::FocusOnContact; }, 0.23},
        {"a designated hitter by chance", [](Duel& d) { d.batter->currentPosition = "DH"; }, 0.19},
        {"a designated hitter by trade",
         [](Duel& d) { d.batter->preferedPosition = d.batter->currentPosition = "DH"; }, 0.22},
        {"a trained batter's hits bonus",
         [](Duel& d) {
             // Training switches the bonus on, and 4 points are worth 0.004. The next case sets
             // the same bonus without training and stays at 0.22.
             d.batter->TrainingBonus = 1;
             d.batter->BonusHits = 4;
         },
         0.224},
        {"an untrained batter's bonus does not count", [](Duel& d) { d.batter->BonusHits = 4; }, 0.22},
        {"a trained pitcher", [](Duel& d) { d.pitcher->TrainingBonus = 3; }, 0.217},
        {"potential bonuses",
         [](Duel& d) {
             // The two bonuses work against each other at 0.002 a point: (5 - 2) x 0.002 = 0.006.
             d.batter->PotentialBonus = 5;
             d.pitcher->PotentialBonus = 2;
         },
         0.226},
        {"an exhausted pitcher",
         [](Duel& d) {
             // The tired pitcher gives up 0.2905 and another 0.05. With the usual defense the
             // chance would be 0.3005, above the ceiling of 0.299, so the defense is raised to
             // keep the step visible.
             d.pitcher->Energy = 0;
             d.defense = 150;
         },
         H::GetAdvancedLog5Probability(0.26, exhaustedOa, 0.26) + 0.01 + 0.05 - 0.1},
        {"difficulty bonuses",
         [](Duel& d) {
             // Counted in thousandths, with the pitcher's taken from the batter's: 15 - 5 adds
             // 0.01.
             d.batterBonus = 15;
             d.pitcherBonus = 5;
         },
         0.23},
        {"left batter, right pitcher", [](Duel& d) { d.batter->hand = BaseballPlayer::HAND_LEFT; }, 0.236},
        {"right batter, left pitcher", [](Duel& d) { d.pitcher->hand = BaseballPlayer::HAND_LEFT; }, 0.234},
        {"switch hitter batting left against a left-hander",
         [](Duel& d) {
             // Worth the same 0.016 as a left-handed batter against a right-handed pitcher.
             d.batter->IsSwitchHitter = true;
             d.batter->hand = d.pitcher->hand = BaseballPlayer::HAND_LEFT;
         },
         0.236},
        {"switch hitter batting right against a right-hander", [](Duel& d) { d.batter->IsSwitchHitter = true; }, 0.234},
        {"switch hitter of another hand",
         [](Duel& d) {
             // Any hand that is neither left nor right gets its own gain of 0.022, whoever
             // pitches.
             d.batter->IsSwitchHitter = true;
             d.batter->hand = 2;
         },
         0.242},
        {"hard and extreme: the user's batter",
         [](Duel& d) {
             // Takes 0.125 off the user's batter; the next case leaves isPlayerTeam false and adds
             // 0.065 instead.
             auto& config = d.Config();
             config.UserTeamId = "user";
             config.IsHardMode = config.IsExtremeMode = true;
             d.isPlayerTeam = true;
         },
         0.095},
        {"hard and extreme: his opponents",
         [](Duel& d) {
             auto& config = d.Config();
             config.UserTeamId = "user";
             config.IsHardMode = config.IsExtremeMode = true;
         },
         0.285},
        {"hard and extreme without a user team",
         [](Duel& d) {
             // Without a UserTeamId neither side is changed, even though the batter is flagged as
             // the player's.
             auto& config = d.Config();
             config.IsHardMode = config.IsExtremeMode = true;
             d.isPlayerTeam = true;
         },
         0.22},
        {"contact and pitching bonuses",
         [](Duel& d) {
             // A point is worth 0.01 on either side, so 2 for contact against 3 for pitching loses
             // 0.01.
             auto& config = d.Config();
             config.ContactBonus = 2;
             config.PitchingBonus = 3;
         },
         0.21},
        {"super legends: a legendary batter",
         [](Duel& d) {
             // The UniqueId is what marks a legendary player. One adds 0.025; in the next case
             // both sides have one and the gain cancels.
             d.Config().IsSuperLegendsMode = true;
             d.batter->UniqueId = "legend";
         },
         0.245},
        {"super legends: both legendary",
         [](Duel& d) {
             d.Config().IsSuperLegendsMode = true;
             d.batter->UniqueId = d.pitcher->UniqueId = "legend";
         },
         0.22},
        {"catcher slugfest",
         [](Duel& d) {
             // Both positions are set, so he still bats at his preferred one and keeps the 0.01
             // for it; the mode adds 0.05 on top.
             d.Config().IsCatcherSlugfest = true;
             d.batter->preferedPosition = d.batter->currentPosition = "C";
         },
         0.27},
        {"an injured batter", [](Duel& d) { d.batter->InjuryDays = 2; }, 0.27 * 0.9 - 0.05},
        {"an injured pitcher", [](Duel& d) { d.pitcher->InjuryDays = 2; }, 0.27 * 1.1 - 0.05},
        {"a pitcher far worse than when generated", [](Duel& d) { d.pitcher->BaseCareerEra = 1.5; }, 0.27 * 0.5 - 0.05},
        {"a pitcher far better than when generated", [](Duel& d) { d.pitcher->BaseCareerEra = 5; }, 0.299},
        {"a pitcher as when generated", [](Duel& d) { d.pitcher->BaseCareerEra = 3; }, 0.22},
        {"a batter far better than when generated", [](Duel& d) { d.batter->BaseCareerOps = 0.4; }, 0.27 * 0.5 - 0.05},
        {"a batter far worse than when generated", [](Duel& d) { d.batter->BaseCareerOps = 0.7; }, 0.299},
        {"the wider latitude of the third balance",
         [](Duel& d) {
             // His present OPS is 0.26 + 0.26 = 0.52, about 1.18 times this base value. The third
             // balance tolerates that gap, while the case after it runs the same batter without it
             // and has his chance halved.
             d.batter->BaseCareerOps = 0.44;
             d.v3 = true;
         },
         0.22},
        {"the narrower latitude without it", [](Duel& d) { d.batter->BaseCareerOps = 0.44; }, 0.27 * 0.5 - 0.05},
        {"inning 12", [](Duel& d) { d.inning = 12; }, 0.22},
        {"inning 13", [](Duel& d) { d.inning = 13; }, 0.27 * 1.2 - 0.05},
        {"inning 17: the batter's ceiling", [](Duel& d) { d.inning = 17; }, 0.299},
        {"a defensive coaching style", [](Duel& d) { d.pitchingStrategy = 3; }, 0.215},
        {"the multiplayer floor",
         [](Duel& d) {
             // The heavy defense leaves 0.27 - 0.2 = 0.07, which the floor lifts to 0.15.
             d.Config().IsMpMode = true;
             d.defense = 250;
         },
         0.15},
        {"the batter's ceiling",
         [](Duel& d) {
             // The bonus alone makes 0.31 before the inning's factor, so the sum is well past the
             // ceiling of 0.299 and only the ceiling shows.
             d.inning = 13;
             d.defense = 50;
             d.batterBonus = 40;
         },
         0.299},
        {"the batter's ceiling of the third balance",
         [](Duel& d) {
             // The same duel under the third balance, whose ceiling is a tenth higher: 0.3289.
             d.inning = 13;
             d.defense = 50;
             d.batterBonus = 40;
             d.v3 = true;
         },
         0.26 * 1.15 * 1.1},
    };
    for (const auto& c : cases) {
        // A new duel for each case, as the change would otherwise carry over into the next.
        Duel duel;
        c.change(duel);
        ExpectHitChance(duel, c.p, c.what);
    }
}

TEST_F(HitModelTest, LongGamesRaiseAWeakBattersChance) {
    Duel duel;
    // Against a pitcher at the league's average the formula returns the batter's own 0.2, and his
    // position adds 0.01. His ceiling of 0.2 x 1.15 = 0.23 is below the floor, so the order of the
    // two limits decides the result.
    duel.batter = SinglesHitter(1000, 200);
    duel.defense = 50;
    duel.inning = 17;
    // 0.21 x 3 is held to the ceiling 0.23, then raised to the floor of long games.
    ExpectHitChance(duel, static_cast<double>(0.26f), "inning 17, batting .200");
}

TEST_F(HitModelTest, LeagueAverageByBalanceLevel) {
    Logger::ScopedCanLogForTests quiet(false); // the base average is announced at every read
    struct Case {
        const char* what;
        // With home runs as his only hits, 250 in 1000 at-bats are 0.25 on base and 1.0 slugging,
        // an OPS of 1.25.
        int balance, homeruns; // of the batter's 1000 at-bats: OPS = 5 x homeruns / 1000
        // The ERA is 9 x runs / 240: 80 runs give 3.0, 53 give 1.9875 and 26 give 0.975, placing
        // the pitchers on both sides of the limits.
        int runs;              // allowed by the pitcher in 240 innings
        bool v3;
        double league;
    };
    // The league average cannot be read from the result directly, but it moves the hit chance: a
    // league of 0.50 leaves about 0.07, one of 0.20 about 0.29.
    for (Case c : {Case{"low balance, OPS 1.25", -2, 250, 80, false, 0.50},
                   Case{"low balance, OPS 1.15", -2, 230, 80, false, 0.27},
                   Case{"low balance, OPS 1.05", -2, 210, 80, false, 0.26},
                   Case{"low balance, OPS 0.9", -2, 180, 80, false, 0.22},
                   Case{"low balance, OPS 1.05, third balance", -2, 210, 80, true, 0.22},
                   Case{"low balance, OPS 1.15, third balance", -2, 230, 80, true, 0.27},
                   Case{"balance -4", -4, 180, 80, false, 0.26},
                   Case{"high balance, ERA 3.0", 3, 180, 80, false, 0.50},
                   Case{"high balance, ERA 1.99", 3, 180, 53, false, 0.26},
                   Case{"high balance, ERA 1.5", 3, 180, 40, false, 0.24},
                   Case{"high balance, ERA 0.98", 3, 180, 26, false, 0.20},
                   Case{"balance 1, ERA 3.0", 1, 180, 80, false, 0.27},
                   Case{"balance 4, ERA 3.0", 4, 180, 80, false, 0.26}}) {
        Duel duel;
        // Hits and home runs are set to the same number, so every hit is a home run and the OPS
        // follows from one figure.
        duel.batter->initialHits = c.homeruns;
        duel.batter->initialHomeruns = c.homeruns;
        duel.batter->BaseBattingAverage = 0.26; // the chance keeps reading .260
        // Changes only the ERA; the opponents' average comes from the hits allowed and stays at
        // .260.
        duel.pitcher->initialRuns = c.runs;
        duel.balance = c.balance;
        duel.v3 = c.v3;
        const double ceiling = 0.26 * 1.15 * (c.v3 ? 1.1 : 1.0);
        // The base average that the model picked enters here as the third argument; the rest is
        // the usual 0.01 for position and 0.05 for the defense.
        ExpectHitChance(duel, std::min(ceiling, H::GetAdvancedLog5Probability(0.26, 0.26, c.league) + 0.01 - 0.05),
                        c.what);
    }
}

TEST_F(HitModelTest, APitcherWithoutARecordIsALeagueAveragePitcher) {
    Duel duel;
    duel.pitcher = Pitcher(0, 0);
    duel.balance = 3; // no innings: never read as a dominant pitcher
    ExpectHitChance(duel, 0.22, "opponents' average taken as the league's");

    // Nothing at all on either side: every threshold stays a number and the draws come out whole.
    Duel empty;
    // No at-bats and no innings make every rate a division by zero unless the model guards it.
    empty.batter = SinglesHitter(0, 0);
    empty.pitcher = Pitcher(0, 0);
    // A draw succeeds only when it lies below its chance, so 0.0 wins against anything above zero.
    // Four of them ending in an out show that all four chances are exactly zero.
    RandomSource::ScriptDoubles({0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(empty.Play(), GameHit::OUT) << "no chance of a hit, a walk, a strikeout or a sacrifice";
    empty.Config().IsMpMode = true;
    // The floor of 0.15 lets the first 0.0 count as a hit. The second fails the home run, whose
    // threshold is zero, and falls to the next type, the triple.
    RandomSource::ScriptDoubles({0.0, 0.0});
    EXPECT_EQ(empty.Play(), GameHit::TRIPLE)
        << "the multiplayer floor gives a hit: no home-run power, triples at the league's share";
    RandomSource::ScriptDoubles({0.0, 0.999999});
    EXPECT_EQ(empty.Play(), GameHit::SINGLE);
}

TEST_F(HitModelTest, HitTypes) {
    Duel duel;
    // A reference into the duel's batter, so the later changes to b reach the duel that Play
    // reads.
    auto& b = *duel.batter;
    b.initialDoubleHits = 50;
    b.initialTripleHits = 5;
    b.initialHomeruns = 30;
    duel.pitcher->initialHomeruns = 25;
    const double pa = 1000 * (1 - (1.5 * 100 + 50 - 125) / 1000.0); // 925
    // Home runs per plate appearance; doubles and triples as shares of the batter's 260 hits and
    // 100 more at the league's shares (0.18 and 0.018); the pitcher adds none.
    auto thresholds = [&](double power) {
        // The thresholds are cumulative, from home run through triple to double, and what is left
        // is a single. With power 3.25 they come to about 0.1179, 0.1368 and 0.3257.
        const double homerun = 0.5 * (25 / 1000.0) + power * (30 / pa);
        const double triple = homerun + (5 + 1.8) / 360.0;
        const double doubleHit = triple + (50 + 18) / 360.0;
        return std::vector<double>{homerun, triple, doubleHit};
    };
    auto expectTypes = [&](double power, const std::string& what) {
        const auto t = thresholds(power);
        // One draw just below the first threshold and one just above each of the three, so that
        // every type is met right at its border.
        const std::vector<std::pair<double, int>> draws{{t[0] - 1e-9, GameHit::HOMERUN},
                                                        {t[0] + 1e-9, GameHit::TRIPLE},
                                                        {t[1] + 1e-9, GameHit::DOUBLE},
                                                        {t[2] + 1e-9, GameHit::SINGLE}};
        for (const auto& [v, result] : draws) {
            // The leading 0.0 makes the plate appearance a hit, leaving the second draw to pick
            // the type.
            RandomSource::ScriptDoubles({0.0, v});
            EXPECT_EQ(duel.Play(), result) << what << " at " << v;
        }
    };
    expectTypes(3.25, "plain");
    // Coaching adds 0.002 to the power factor, the focus 0.001 and a bonus of 10 another 0.1. The
    // first two move the threshold by only about 0.0001, still far more than the offset of 1e-9.
    duel.battingStrategy = 4;
    b.Strategy = BaseballPlayer::IndividualStategy::FocusOnPower;
    duel.Config().PowerBonus = 10;
    expectTypes(3.252 + 0.001 + 0.1, "power coaching, focus and bonus");
    // The coaching, focus and bonus stay set, so the flat 2.5 shows that retro mode ignores them.
    duel.config->IsRetroMode = true;
    expectTypes(2.5, "retro mode replaces them all");
}

TEST_F(HitModelTest, ExtraBaseSharesOfShortAndLongRecordsAndOfBaseValues) {
    struct Case {
        const char* what;
        int hits, doubles, triples;
        double baseHits, baseDoubles, baseTriples;
        double doubleShare, tripleShare;
    };
    // The share is the batter's own count plus the league's part of 100 extra hits: with 260
    // doubles in 260 hits, (260 + 18) / 360 = 0.772. The extra hits dominate a short record and
    // fade in a long one. Base values replace the record altogether: (100 + 18) / (400 + 100) =
    // 0.236, whatever the 5000 hits say.
    for (const Case& c : std::vector<Case>{
             {"no record reads the league's", 0, 0, 0, 0, 0, 0, 0.18, 0.018},
             {"a long record reads near his own", 9900, 2970, 0, 0, 0, 0, (2970 + 18) / 10000.0, 1.8 / 10000},
             {"all his hits doubles", 260, 260, 0, 0, 0, 0, 278 / 360.0, 1.8 / 360},
             // Base values against the base hits of the same update, however many hits follow.
             {"base values", 5000, 0, 0, 400, 100, 20, 118 / 500.0, 21.8 / 500},
         }) {
        BaseballBatter b(Platform::LoadTag{});
        b.initialHits = c.hits;
        b.initialDoubleHits = c.doubles;
        b.initialTripleHits = c.triples;
        b.BaseHits = c.baseHits;
        b.BaseDoubles = c.baseDoubles;
        b.BaseTriples = c.baseTriples;
        EXPECT_NEAR(b.GetDoublesShareOfHits(), c.doubleShare, 1e-12) << c.what;
        EXPECT_NEAR(b.GetTriplesShareOfHits(), c.tripleShare, 1e-12) << c.what;
    }
}

TEST_F(HitModelTest, WalkStrikeoutAndSacrificeDraws) {
    Duel duel;
    duel.batter->initialBaseOnBall = 100;
    duel.batter->initialStrikeouts = 200;
    duel.pitcher->initialStrikeouts = 180;
    duel.pitcher->TrainingPowerLevel = 2;
    // Walks are counted over at-bats and walks together, 1000 + 100, and the strikeouts below use
    // the same 1100.
    const double batterWalks = 100 / 1100.0;
    // The pitcher's rates are taken over his 720 outs, not over the batters he faced.
    const double pitcherWalks = 20 / 720.0;
    // The batter's rate goes first here, while the strikeout below puts the pitcher's first;
    // exchanging them would give another number. The walk chance is about 0.0855 and the strikeout
    // chance about 0.2498.
    const double walk = H::GetBasicProbability(batterWalks, pitcherWalks);
    const double pitcherKs = 180 * 1.05 / 720 + 0.01;
    const double strikeout = H::GetBasicProbability(pitcherKs, 200 / 1100.0);
    // The chance of a sacrifice is the batter's slugging average, 0.26 here.
    const double slugging = duel.batter->SluggingAverage();
    const double miss = 0.99;

    struct Case {
        std::vector<double> draws;
        int outs, result;
    };
    // Each row fails the earlier draws and ends right beside the threshold it tests, so its length
    // also shows how far the plate appearance went.
    for (const Case& c : std::vector<Case>{{{miss, walk - 1e-9}, 0, GameHit::WALK},
                                           {{miss, walk + 1e-9, strikeout - 1e-9}, 0, GameHit::STRIKEOUT},
                                           {{miss, walk + 1e-9, strikeout + 1e-9, slugging - 1e-9}, 1, GameHit::SACRIFICE},
                                           {{miss, walk + 1e-9, strikeout + 1e-9, slugging + 1e-9}, 1, GameHit::OUT}}) {
        duel.outs = c.outs;
        RandomSource::ScriptDoubles(std::deque<double>(c.draws.begin(), c.draws.end()));
        EXPECT_EQ(duel.Play(), c.result) << c.draws.size() << " draws";
    }

    // With two outs no sacrifice is drawn: three draws, then the out.
    duel.outs = 2;
    RandomSource::ScriptDoubles({miss, miss, miss});
    // Scripted values do not move this counter but a real draw would, so an unchanged count shows
    // that the three scripted ones were enough.
    const uint64_t before = RandomSource::DrawCount();
    EXPECT_EQ(duel.Play(), GameHit::OUT);
    EXPECT_EQ(RandomSource::DrawCount(), before) << "no fourth draw";

    // Command training takes walks off the pitcher's record.
    duel.pitcher->TrainingSpeedOrCommandLevel = 30;
    duel.outs = 0;
    // Thirty levels are more than the 20 walks on record, so the pitcher's rate stops at zero and
    // does not turn negative. That leaves 1/12, or 0.0833, against 0.0855 before.
    const double commanded = H::GetBasicProbability(batterWalks, 0);
    RandomSource::ScriptDoubles({miss, commanded - 1e-9});
    EXPECT_EQ(duel.Play(), GameHit::WALK);
    RandomSource::ScriptDoubles({miss, commanded + 1e-9, miss, miss});
    EXPECT_EQ(duel.Play(), GameHit::OUT);
}

TEST_F(HitModelTest, FieldingErrors) {
    auto fielder = [](int defense) {
        auto b = SinglesHitter(100, 30);
        b->DefenseRating = defense;
        return b;
    };
    // The chance of an error fits (90 - rating) / 1000: none for 90, 0.07 for 20 and 0.04 for 50.
    // Hard mode adds 0.06, which takes the last to 0.1.
    const std::vector<std::shared_ptr<BaseballBatter>> fielders{fielder(90), fielder(20), fielder(50)};
    BaseballGameConfig hard;
    hard.IsHardMode = true;
    struct Case {
        int pick;
        double draw;
        bool hardMode, error;
    };
    for (Case c : {Case{0, 0.0, false, false}, Case{1, 0.0699999, false, true}, Case{1, 0.0700001, false, false},
                   Case{2, 0.0999999, true, true}, Case{2, 0.1000001, true, false}, Case{2, 0.0399999, false, true}}) {
        // The integer draw picks the fielder and the double then decides on the error, so both
        // have to be scripted.
        RandomSource::ScriptInts({c.pick});
        RandomSource::ScriptDoubles({c.draw});
        const auto result = H::IsItAnError(fielders, c.hardMode ? &hard : nullptr);
        EXPECT_EQ(result.Item1, c.error) << c.pick << " " << c.draw;
        EXPECT_EQ(result.Item2, fielders[static_cast<size_t>(c.pick)]) << "the fielder comes back either way";
    }
    RandomSource::ClearScript();
    const uint64_t before = RandomSource::DrawCount();
    // Without fielders there is neither an error nor a culprit, and nothing is drawn, so the
    // random sequence is not shifted.
    const auto none = H::IsItAnError({}, nullptr);
    EXPECT_FALSE(none.Item1);
    EXPECT_EQ(none.Item2, nullptr);
    EXPECT_EQ(RandomSource::DrawCount(), before);
}

TEST_F(HitModelTest, Steals) {
    auto catcher = SinglesHitter(100, 30);
    catcher->preferedPosition = "C";
    catcher->DefenseRating = 76; // an arm of 40
    // Has the catcher's rating but not his trade, to show that it is the preferred position that
    // makes the arm count.
    auto outfielder = SinglesHitter(100, 30);
    outfielder->preferedPosition = "RF";
    outfielder->DefenseRating = 76;
    auto cannon = SinglesHitter(100, 30);
    cannon->preferedPosition = "C";
    cannon->DefenseRating = 250;
    auto lefty = Pitcher(100, 40);
    lefty->hand = BaseballPlayer::HAND_LEFT;
    auto righty = Pitcher(100, 40);
    // Added to the runner's percentage: 85 + 10 would be 95, which the cap holds at 88.
    BaseballGameConfig bonus;
    bonus.StealBonus = 10;

    struct Case {
        const char* what;
        // Borrowed pointers: the shared pointers above own the players for the whole test. Null
        // stands for no catcher.
        const BaseballBatter* catcher;
        double percentage;
        const BaseballPitcher* pitcher;
        const BaseballGameConfig* config;
        double chance;
    };
    for (Case c : {Case{"95 against a lefty, no catcher", nullptr, 95, lefty.get(), nullptr, 0.98198},
                   Case{"70 against a catcher's arm of 40", catcher.get(), 70, righty.get(), nullptr, 0.6},
                   Case{"a catcher by chance throws like nobody", outfielder.get(), 95, lefty.get(), nullptr, 0.98198},
                   Case{"a steal bonus, capped at 0.88", nullptr, 85, righty.get(), &bonus, 0.98353}}) {
        // One draw decides an attempt, so a value on either side of the chance pins it to four
        // decimals.
        RandomSource::ScriptDoubles({c.chance - 1e-4});
        EXPECT_TRUE(H::TryToStealBase(c.catcher, c.percentage, *c.pitcher, c.config)) << c.what;
        RandomSource::ScriptDoubles({c.chance + 1e-4});
        EXPECT_FALSE(H::TryToStealBase(c.catcher, c.percentage, *c.pitcher, c.config)) << c.what;
    }
    // No chance at all, whatever the draw: a runner below 8 against a lefty, an arm past 100.
    RandomSource::ScriptDoubles({0.0, 0.0});
    // A draw of 0.0 would succeed at any chance above zero, so failing on it shows that the chance
    // is none at all.
    EXPECT_FALSE(H::TryToStealBase(nullptr, 5, *lefty, nullptr));
    EXPECT_FALSE(H::TryToStealBase(cannon.get(), 80, *righty, nullptr));
}

} // namespace
