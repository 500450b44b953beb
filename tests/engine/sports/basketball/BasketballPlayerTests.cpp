/*
 * Pins down how a basketball player is drawn, rated, priced, trained, aged and promoted, against
 * values worked out by hand. Tests mostly start from a blank or an average player, set the few
 * fields a rule reads, call a method and compare. Randomness comes from one shared source whose
 * scripted ints and doubles are handed out in order, so the order of draws inside the player's
 * code is part of what is checked. Counters feed the averages, the averages feed the profile, and
 * the profile feeds rating and price.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/sports/basketball/roster/BasketballPlayer.h"
#include "engine/sports/basketball/roster/BasketballRatingHelper.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using Platform::RandomSource;
using Training = BasketballPlayer::TrainingType;

namespace {

// gtest builds a new fixture for each test, so the seed is set before the test body runs and its
// scope ends with the test. Draws that a test does not script therefore repeat from run to run.
struct BasketballPlayerTest : ::testing::Test {
    Platform::ScopedRandomSeed seed{99};
};

// A player with nothing drawn: level normal, energy 100, every counter 0.
std::shared_ptr<BasketballPlayer> Blank(int level = SportsPlayer::PLAYER_LEVEL_NORMAL) {
    // Construction through the load tag takes nothing from the random source, so values a test has
    // already scripted are still there for the method it wants to check.
    auto p = std::make_shared<BasketballPlayer>(Platform::LoadTag{});
    p->PlayerLevel = level;
    return p;
}

// A profile whose grades are shooting 78 (20 points a game), three-point 70, passing 50, rebounds
// -2, defence 50: a rating of 82 with nothing else added.
std::shared_ptr<BasketballPlayer> Average() {
    auto p = Blank();
    p->BasePointsPerGame = 20;
    p->Base3FieldGoalPercentage = BasketballPlayer::LEAGUE_THREE_POINTS;
    p->BaseAssistsPerGame = 3;
    // The raw field and the grade differ: a DefenseRating of 30 is graded 50, so a test must not
    // compare the two directly.
    p->DefenseRating = 30;
    return p;
}

// Maps a roll of 0 to the smallest amplitude and a roll of 1 to the largest, linearly between
// them. The generated averages below are this factor times a base figure, so the expected values
// follow the constants if these change.
double Variation(double roll) {
    return roll * static_cast<double>(BasketballPlayer::GENERATE_MAX_AMPLITUDE - BasketballPlayer::GENERATE_MIN_AMPLITUDE) +
           BasketballPlayer::GENERATE_MIN_AMPLITUDE;
}

TEST_F(BasketballPlayerTest, ConstructionDrawsTheDefenceRatingBeforeThePlayerDraws) {
    // The first int lands in DefenseRating, the second in Gender and the fourth in UniversityId;
    // the third, 4, is consumed in between. A draw added or moved in the constructor would shift
    // the later values onto other fields.
    RandomSource::ScriptInts({37, 1, 4, 9});
    RandomSource::ScriptDoubles({0.5});
    BasketballPlayer p;
    EXPECT_EQ(p.DefenseRating, 37);
    EXPECT_EQ(p.Gender, 1);
    EXPECT_EQ(p.UniversityId, 9);
    EXPECT_DOUBLE_EQ(p.Greedyness, 1.0);

    // Comparing the draw count before and after shows that loading leaves the random sequence
    // where it was, so restoring a player cannot change the draws that come after it.
    const uint64_t before = RandomSource::DrawCount();
    BasketballPlayer loaded{Platform::LoadTag{}};
    EXPECT_EQ(RandomSource::DrawCount(), before);
    EXPECT_EQ(loaded.DefenseRating, 0);
}

TEST_F(BasketballPlayerTest, CoefficientByLevel) {
    struct Case {
        int level;
        int roll; // -1: no draw
        double expected;
    };
    // A rookie's roll from 20 to 39 leads to a second draw, a double that places the coefficient
    // linearly between the two constants. With 0.5 scripted that is their midpoint.
    const double between = SportsPlayer::ROOKIE_LEVEL_COEFF +
                           0.5 * static_cast<double>(SportsPlayer::ELITE_LEVEL_COEFF - SportsPlayer::ROOKIE_LEVEL_COEFF);
    // The rookie rows sit on both edges of each band: 0-19, 20-39, 40-69, 70-89 and 90-100. Values
    // written as double{1.1f} must keep the float: 1.1f differs from 1.1 by about 2e-8, far more
    // than EXPECT_DOUBLE_EQ tolerates.
    for (Case c : {Case{1, -1, 1.0}, {2, -1, double{1.1f}}, {3, -1, 1.15}, {7, -1, 1.0}, {0, 0, double{0.85f}},
                   {0, 19, double{0.85f}}, {0, 20, between}, {0, 39, between}, {0, 40, 1.0}, {0, 69, 1.0},
                   {0, 70, 1.1}, {0, 89, 1.1}, {0, 90, 1.15}, {0, 100, 1.15}}) {
        auto p = Blank(c.level);
        if (c.roll >= 0) RandomSource::ScriptInts({c.roll});
        RandomSource::ScriptDoubles({0.5});
        EXPECT_DOUBLE_EQ(p->GetCoeffByLevel(), c.expected) << c.level << "/" << c.roll;
        // For the rookie rows, nothing left over proves that the coefficient really came from the
        // scripted roll and not from the level alone.
        EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
        // The 0.5 is queued for each row, whether or not the row's band needs it. Dropping what is
        // left keeps it from reaching the next row.
        RandomSource::ClearScript();
    }
}

TEST_F(BasketballPlayerTest, AGeneratedPointGuardHasNoReboundsAndTwiceTheSteals) {
    // With equal rolls throughout, the order of the double draws does not matter here, and the
    // guard and the forward differ by position alone.
    const std::deque<double> rolls(20, 0.75);
    RandomSource::ScriptDoubles(rolls);
    auto guard = BasketballPlayer::GeneratePlayer("Ardent", BasketballPlayer::POSITION_PG, 1, 1.0);
    RandomSource::ScriptDoubles(rolls);
    auto forward = BasketballPlayer::GeneratePlayer("Ardent", BasketballPlayer::POSITION_SF, 1, 1.0);
    RandomSource::ClearScript();

    EXPECT_EQ(guard->BaseOffenseReboundsPerGame, 0);
    EXPECT_EQ(guard->BaseDefenseReboundsPerGame, 0);
    // Both players share the same roll and doubling is exact in binary floating point, so the
    // ratio can be checked without a wider tolerance.
    EXPECT_DOUBLE_EQ(guard->BaseStealsPerGame, 2 * forward->BaseStealsPerGame);

    const double v = Variation(0.75);
    EXPECT_NEAR(forward->InitialGames, 126, 1); // 2 x 60 x 1.05, whole
    EXPECT_EQ(forward->InitialGames, std::trunc(forward->InitialGames));
    EXPECT_NEAR(forward->BaseFieldGoalPercentage, v * 0.465, 1e-6);
    // Position corrections enter at different points: the forward loses 2 before the scaling by
    // 12/7, while the guard below gains 0.5 after it. Moving either across the scaling would
    // change the result.
    EXPECT_NEAR(forward->BaseAssistsPerGame, (v * 4 - 2) * 12.0 / 7, 1e-5);
    // The total is settled first and then shared out: defence takes 0.825 of it at this roll and
    // offence the remaining 0.175, so the split neither adds nor loses rebounds.
    EXPECT_NEAR(forward->BaseOffenseReboundsPerGame + forward->BaseDefenseReboundsPerGame, v * 2 * 3.125, 1e-5);
    EXPECT_NEAR(forward->BaseDefenseReboundsPerGame / (v * 2 * 3.125), 0.825, 1e-6); // 0.6 + 0.75 x 0.3
    EXPECT_NEAR(guard->BaseAssistsPerGame, v * 4 * 12.0 / 7 + 0.5, 1e-5);
    // The points average has to agree with the generated career counters, so that the profile and
    // the statistics of a new player tell the same story.
    EXPECT_DOUBLE_EQ(forward->BasePointsPerGame, forward->GetCareerPtsPerGame());
    EXPECT_GT(forward->BasePointsPerGame, 0);
    // The cast drops the fraction, so the career made/attempts ratio can lie slightly below the
    // percentage it came from.
    EXPECT_EQ(forward->CareerFieldGoalsMade,
              static_cast<int>(forward->BaseFieldGoalPercentage * forward->CareerFieldGoalsAttempts));
    EXPECT_EQ(forward->Name, "Ardent");
    EXPECT_EQ(forward->Position, BasketballPlayer::POSITION_SF);
}

TEST_F(BasketballPlayerTest, AGeneratedRookieKeepsTheCoefficientDrawnOnce) {
    RandomSource::ScriptInts({30, 1, 3, 5, 95}); // the constructor's four, then the coefficient: 1.15
    RandomSource::ScriptDoubles(std::deque<double>(20, 0.25));
    auto rookie = BasketballPlayer::GeneratePlayer("Brisk", BasketballPlayer::POSITION_CENTER, 0, 0);
    RandomSource::ClearScript();
    const double v = Variation(0.25);
    // Dividing out the amplitude and the base figure leaves the coefficient. Three different
    // statistics must all give 1.15, which a new draw for each of them would not. The f suffix
    // matters: 0.465f is off from 0.465 by about 8 parts in a billion, more than the 1e-9 allowed.
    EXPECT_NEAR(rookie->BaseFieldGoalPercentage / (v * 0.465f), 1.15, 1e-9);
    EXPECT_NEAR(rookie->Base3FieldGoalPercentage / (v * 0.355f), 1.15, 1e-9);
    EXPECT_NEAR(rookie->BaseBlocksPerGame / (v * 0.3f * 7), 1.15, 1e-9);
    // Free throws have a ceiling of 0.95, which holds even with the coefficient of 1.15 in play.
    EXPECT_LE(rookie->BaseFreeThrowsPercentage, 0.95);
}

TEST_F(BasketballPlayerTest, RatingBonusesCapsAndClamps) {
    // Just above a scoring threshold the shooting grade is the same, so the difference is the bonus.
    struct Step {
        double at, bonusBelow, bonusAbove;
    };
    // The thresholds are strict and the bonuses are totals, not increments: exactly 20 points earn
    // 0 and 20.0001 earn 2, while passing 25 lifts the total from 2 to 3, a difference of 1.
    for (Step s : {Step{20, 0, 2}, {25, 2, 3}, {30, 3, 5}}) {
        auto below = Average();
        below->BasePointsPerGame = s.at;
        auto above = Average();
        above->BasePointsPerGame = s.at + 0.0001;
        // Guards the comparison that follows: if the extra 0.0001 moved the whole-number grade,
        // the rating difference would no longer be the bonus alone.
        EXPECT_EQ(BasketballRatingHelper::GetShootingRating(*below), BasketballRatingHelper::GetShootingRating(*above));
        EXPECT_EQ(above->GetPlayerRating() - below->GetPlayerRating(), s.bonusAbove - s.bonusBelow) << s.at;
    }
    EXPECT_EQ(Average()->GetPlayerRating(), 82);

    struct Case {
        const char* what;
        double points;
        int level;
        bool legendary;
        int training;
        int expected;
    };
    // The cap of 96 and the floors of 98 for a legend and 80 for an all-star come before training
    // is added, and the limits of 60 and 99 hold afterwards. So 96 + 2 = 98, 96 + 9 = 105 stops at
    // 99, 98 + 3 = 101 stops at 99, and 80 + 2 = 82.
    for (Case c : {Case{"star capped", 35, 1, false, 0, 96}, {"star trained", 35, 1, false, 2, 98},
                   {"star over the top", 35, 1, false, 9, 99}, {"legend floor", 0, 1, true, 0, 98},
                   {"legend trained", 0, 1, true, 3, 99}, {"weak floor", 0, 1, false, 0, 60},
                   {"weak untrained", 0, 1, false, -5, 60}, {"all-star floor", 0, 3, false, 0, 80},
                   {"all-star trained", 0, 3, false, 2, 82}}) {
        auto p = Average();
        p->BasePointsPerGame = c.points;
        // Zero points doubles as the switch for a profile with nothing in it, which falls to the
        // floors. The other rows get figures high enough to run into the cap.
        if (c.points == 0) {
            p->Base3FieldGoalPercentage = 0;
            p->BaseAssistsPerGame = 0;
            p->DefenseRating = 0;
        } else {
            p->Base3FieldGoalPercentage = 0.5;
            p->BaseAssistsPerGame = 8;
            p->DefenseRating = 99;
        }
        p->PlayerLevel = c.level;
        if (c.legendary) p->UniqueId = "legend-1";
        p->TrainingBonus = c.training;
        EXPECT_EQ(p->GetPlayerRating(), c.expected) << c.what;
    }
}

TEST_F(BasketballPlayerTest, ComponentGradesAndLetters) {
    auto p = Average();
    EXPECT_EQ(BasketballRatingHelper::GetShootingRating(*p), 78);
    EXPECT_EQ(BasketballRatingHelper::Get3PtsShootingRating(*p), 70);
    EXPECT_EQ(BasketballRatingHelper::GetPassingRating(*p), 50);
    // With no rebounds just the constant -2.931 of the curve remains. The fraction is cut toward
    // zero, which gives -2, where rounding would give -3.
    EXPECT_EQ(BasketballRatingHelper::GetReboundsRating(*p), -2); // not floored
    EXPECT_EQ(BasketballRatingHelper::GetDefenseRating(*p), 50);
    // Training is added on top of the grade, 50 + 3, and leaves the grade without training as it
    // was.
    p->TrainingDefenseLevel = 3;
    EXPECT_EQ(BasketballRatingHelper::GetDefenseRatingWithTraining(*p), 53);
    // For a rating of 82 this is (164 - 94) x 0.8 = 56, so the draft scale spreads players further
    // apart than the rating does.
    EXPECT_DOUBLE_EQ(BasketballRatingHelper::GetDraftRating(*p), (82 * 2 - 94) * 0.8);

    // A great shooter from far grades 100 before the cap; a center takes 0.6 of that.
    p->Base3FieldGoalPercentage = 0.455;
    EXPECT_EQ(BasketballRatingHelper::Get3PtsShootingRating(*p), 99);
    // The order of factor and cap shows here: 0.6 of the uncapped 100 is 60, whereas 0.6 of the
    // capped 99 would be 59.4.
    p->Position = BasketballPlayer::POSITION_CENTER;
    EXPECT_EQ(BasketballRatingHelper::Get3PtsShootingRating(*p), 60);
    p->BaseAssistsPerGame = 30;
    EXPECT_EQ(BasketballRatingHelper::GetPassingRating(*p), 99);
    p->BaseOffenseReboundsPerGame = 4;
    p->BaseDefenseReboundsPerGame = 6;
    EXPECT_EQ(BasketballRatingHelper::GetReboundsRating(*p), 78); // 11 - 64.21 + 134.55 - 2.931

    struct Letter {
        int rating;
        const char* letter;
    };
    // Each letter is tested at the lowest and highest rating of its band. The bands are open at
    // the bottom: 95 is still an A and 96 the first A+. Negative grades, which rebounds can
    // produce, fall under F.
    for (Letter l : {Letter{99, "A+"}, {96, "A+"}, {95, "A"}, {91, "A"}, {90, "B+"}, {86, "B+"}, {85, "B"}, {81, "B"},
                     {80, "C+"}, {71, "C+"}, {70, "C"}, {61, "C"}, {60, "D"}, {51, "D"}, {50, "F"}, {-3, "F"}})
        EXPECT_EQ(BasketballRatingHelper::GetRatingLetter(l.rating), l.letter) << l.rating;

    // A rookie's rating is not shown as a number, so text that uses the formatted rating must cope
    // with something that is not a digit.
    EXPECT_EQ(Blank(SportsPlayer::PLAYER_LEVEL_ROOKIE)->GetFormattedRating(), "?");
    EXPECT_EQ(Average()->GetFormattedRating(), "82");
}

TEST_F(BasketballPlayerTest, GameEnergyAtItsEdges) {
    auto p = Blank();
    p->CareerFieldGoalsMade = 11; // 22 career points
    p->ResetGameEnergy();
    EXPECT_EQ(p->GameEnergy, 50); // cap 40, + 10
    // Regeneration is held to the cap of 40 without the extra 10, so a player who started above it
    // drops from 50 to 40 instead of gaining.
    p->RegenGameEnergy(1);
    EXPECT_EQ(p->GameEnergy, 40);

    // A tired player starts from 15 instead of 40. The 22 career points still add 10, giving 25,
    // and with exactly 20 points the 10 is lost.
    p->Energy = 10;
    p->ResetGameEnergy();
    EXPECT_EQ(p->GameEnergy, 25);
    p->CareerFieldGoalsMade = 10; // 20 points: not more than 20
    p->ResetGameEnergy();
    EXPECT_EQ(p->GameEnergy, 15);

    // At full Energy the level sets the start: 20 for a rookie, 40 for a normal player and 80 for
    // an all-star.
    auto rookie = Blank(SportsPlayer::PLAYER_LEVEL_ROOKIE);
    rookie->ResetGameEnergy();
    EXPECT_EQ(rookie->GameEnergy, 20);
    auto star = Blank(SportsPlayer::PLAYER_LEVEL_ALL_STAR);
    star->ResetGameEnergy();
    EXPECT_EQ(star->GameEnergy, 80);

    // Half time: at least half of a fresh start.
    star->GameEnergy = 30;
    star->ResetHalfGameEnergy();
    EXPECT_EQ(star->GameEnergy, 40);
    star->GameEnergy = 55;
    star->ResetHalfGameEnergy();
    EXPECT_EQ(star->GameEnergy, 55);

    // Spending: a D100 below 50 costs, 50 and above does not; never below 0.
    star->GameEnergy = 3;
    // One roll is used per call. The 49 costs 2 and leaves 1, the 50 costs nothing, and the 1
    // would take 1 - 2 = -1, which is held at 0.
    RandomSource::ScriptInts({49, 50, 1});
    star->UseGameEnergy(2);
    EXPECT_EQ(star->GameEnergy, 1);
    star->UseGameEnergy(2);
    EXPECT_EQ(star->GameEnergy, 1);
    star->UseGameEnergy(2);
    EXPECT_EQ(star->GameEnergy, 0);
}

TEST_F(BasketballPlayerTest, FinishGameBooksMoraleEnergyGamesAndScore) {
    struct Case {
        const char* what;
        bool won, played, starter;
        int gameEnergy, energy;
        int morale, energyAfter, games, started;
    };
    // Morale starts at 50 and moves by 10 with the result, played or not. Sitting out gives 25
    // Energy, up to 100. Having played, ending at 39 game energy costs 3, ending at 81 gives 2,
    // and 60 changes nothing. A starter kept out still gets a started game booked, but no game.
    for (Case c : {Case{"bench rest", false, false, false, 50, 60, 40, 85, 0, 0},
                   {"rest is capped", true, false, false, 50, 90, 60, 100, 0, 0},
                   {"tired starter", true, true, true, 39, 60, 60, 57, 1, 1},
                   {"fresh starter", false, true, true, 81, 60, 40, 62, 1, 1},
                   {"steady player", true, true, false, 60, 60, 60, 60, 1, 0},
                   {"starter kept out", true, false, true, 50, 60, 60, 85, 0, 1}}) {
        auto p = Blank();
        p->GameEnergy = c.gameEnergy;
        p->Energy = c.energy;
        p->LastGameScore = 4;
        // The roll is queued just for the rows that played, and the count of scripted ints at the
        // end of the loop confirms that it was used.
        if (c.played) RandomSource::ScriptInts({70}); // the day's injury recovery roll
        // A player who sat out is handed a score of -2 to show that it is ignored: his last score
        // stays at 4.
        p->FinishGame(c.won, c.played, c.played ? 9 : -2, c.starter);
        EXPECT_EQ(p->Morale, c.morale) << c.what;
        EXPECT_EQ(p->Energy, c.energyAfter) << c.what;
        EXPECT_EQ(p->SeasonGames, c.games) << c.what;
        EXPECT_EQ(p->SeasonStartedGames, c.started) << c.what;
        EXPECT_EQ(p->LastGameScore, c.played ? 9 : 4) << c.what;
        EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u) << c.what;
    }

    auto injured = Blank();
    injured->InjuryDays = 2;
    // Playing while injured makes recovery depend on the roll, and a 49 leaves both days standing.
    // Resting takes one day off, from 2 to 1.
    RandomSource::ScriptInts({49});
    injured->FinishGame(true, true, 0, false); // tried to play and did not recover
    EXPECT_EQ(injured->InjuryDays, 2);
    injured->FinishGame(true, false, 0, false);
    EXPECT_EQ(injured->InjuryDays, 1);

    auto league = Blank();
    // The starter flag picks the overload. Without it the call leaves morale and games alone, so
    // code that wants a game booked has to pass all four arguments.
    league->FinishGame(true, true, 5); // the league's form books nothing
    EXPECT_EQ(league->SeasonGames, 0);
    EXPECT_EQ(league->Morale, 50);
}

TEST_F(BasketballPlayerTest, TrainingLevelsAndPrices) {
    auto p = Blank();
    // Shooting has no level of its own: TrainingBonus is that level, and it also goes into the
    // rating. At 5 a skill counts as fully trained.
    p->TrainingBonus = 5;
    p->TrainingReboundsLevel = 4;
    p->TrainingAssistsLevel = 2;
    p->TrainingDefenseLevel = 1;
    EXPECT_FALSE(p->CanTrain(Training::Shooting));
    EXPECT_TRUE(p->CanTrain(Training::Rebounds));
    p->TrainPlayer(Training::Rebounds);
    EXPECT_FALSE(p->CanTrain(Training::Rebounds));
    EXPECT_EQ(p->GetTrainingLevel(Training::Rebounds), 5);
    // Integer division: 13 / 4 gives 3, not 3.25.
    EXPECT_EQ(p->GetGeneralTrainingLevel(), 3); // (5 + 5 + 2 + 1) / 4
    EXPECT_EQ(p->GetNextTrainingLevelPrice(Training::Assists), 200); // (1 + 2) x 50 + 50
    // The int overload takes a level, not a skill, and counts its distance from 0: (1 + 3) x 50 +
    // 50 = 250.
    EXPECT_EQ(p->GetNextTrainingLevelPrice(-3), 250);
    // TrainPlayer does not enforce the limit itself; the bonus goes from 5 to 6. Callers that must
    // respect it ask CanTrain first.
    p->TrainPlayer(); // the league's form trains shooting
    EXPECT_EQ(p->TrainingBonus, 6);

    struct Price {
        int level, bonus;
        bool legendary;
        int expected;
    };
    // Bonuses of 2 and -2 cost the same 410, so here too the distance from 0 counts. At the same
    // bonus an all-star, 931, and a legend, 611, pay more than a normal player.
    for (Price c : {Price{1, 2, false, 410}, {1, -2, false, 410}, {3, 2, false, 931}, {1, 2, true, 611},
                    {3, 0, true, 432}, {0, 0, false, 100}}) {
        auto q = Blank(c.level);
        q->TrainingBonus = c.bonus;
        if (c.legendary) q->UniqueId = "legend-2";
        EXPECT_EQ(q->GetNextTrainingLevelPrice(), c.expected) << c.level << "/" << c.bonus;
    }
}

TEST_F(BasketballPlayerTest, DefenceTrainingOnceUnlessForcedAndItsPrice) {
    auto p = Blank();
    p->DefenseRating = 40;
    // A training is worth 10 points. The first unforced one takes 40 to 50, the second is refused
    // and changes nothing, and two forced ones go through regardless, ending at 70.
    EXPECT_TRUE(p->TrainDefense(false));
    EXPECT_FALSE(p->TrainDefense(false));
    EXPECT_EQ(p->DefenseRating, 50);
    EXPECT_TRUE(p->HasTrainedDefense);
    EXPECT_TRUE(p->TrainDefense(true));
    EXPECT_TRUE(p->TrainDefense(true));
    EXPECT_EQ(p->DefenseRating, 70);

    struct Case {
        int rating, price;
    };
    // The prices fit 100 + 3^(rating / 10) with whole tens: 59 gives 243 + 100 = 343 and 89 gives
    // 6561 + 100 = 6661. A 49 would come to 181 and is raised to 300; a 90 would come to 19783 and
    // is held at 7000.
    for (Case c : {Case{-30, 300}, {0, 300}, {49, 300}, {50, 343}, {59, 343}, {60, 829}, {69, 829}, {70, 2287},
                   {79, 2287}, {80, 6661}, {89, 6661}, {90, 7000}, {250, 7000}}) {
        p->DefenseRating = c.rating;
        EXPECT_EQ(p->GetDefenseTrainingPrice(), c.price) << c.rating;
    }
}

TEST_F(BasketballPlayerTest, DefenceRatingBonusesAddUpAndStopAt99) {
    struct Case {
        double steals, blocks;
        int start, expected;
    };
    // Steals and blocks are judged separately, each worth 0, 10 or 20. Exactly 1.0 earns nothing,
    // and 2.0 steals already earn 20. Together they can add 40, so 70 becomes 110 and is cut to
    // 99.
    for (Case c : {Case{1.0, 1.0, 40, 40}, {1.01, 0, 40, 50}, {2.0, 0, 40, 60}, {0, 1.5, 40, 50}, {0, 2.5, 40, 60},
                   {2.2, 3.0, 40, 80}, {2.2, 3.0, 70, 99}}) {
        auto p = Blank();
        p->DefenseRating = c.start;
        p->BaseStealsPerGame = c.steals;
        p->BaseBlocksPerGame = c.blocks;
        p->InitDefenseRating();
        EXPECT_EQ(p->DefenseRating, c.expected) << c.steals << "/" << c.blocks;
    }
    auto twice = Blank();
    twice->DefenseRating = 30;
    twice->BaseStealsPerGame = 1.5;
    twice->InitDefenseRating();
    // The bonus is added to whatever stands in DefenseRating, so a second call counts it again:
    // 30, 40, 50. It belongs to a fresh rating, once.
    twice->InitDefenseRating();
    EXPECT_EQ(twice->DefenseRating, 50);
}

TEST_F(BasketballPlayerTest, StatisticsCountTwosThreesAndFreeThrows) {
    auto p = Blank();
    p->SeasonGames = 2;
    p->InitialGames = 10;
    p->SeasonFieldGoalsAttempts = 8;
    p->SeasonFieldGoalsMade = 3;
    p->Season3FieldGoalsAttempts = 4;
    p->Season3FieldGoalsMade = 2;
    p->SeasonFreeThrowsAttempts = 2;
    p->SeasonFreeThrowsMade = 1;
    p->SeasonOffensiveRebounds = 1;
    p->SeasonDefensiveRebounds = 3;
    p->SeasonAssists = 2;
    p->SeasonSteals = 1;
    p->SeasonBlocks = 1;
    p->SeasonTurnovers = 2;
    p->CareerFieldGoalsMade = 20;
    p->CareerFieldGoalsAttempts = 40;
    p->careerFreeThrowsMade = 5;
    p->careerFreeThrowsAttempts = 6;

    // The field goal counters hold two-pointers alone and threes are counted apart: 3 x 2 + 2 x 3
    // + 1 = 13.
    EXPECT_EQ(p->GetSeasonPointsMade(), 13);
    EXPECT_EQ(p->GetCareerPointsMade(), 45);
    EXPECT_DOUBLE_EQ(p->GetSeasonPtsPerGame(), 6.5);
    // Career averages take in the running season, (45 + 13) points over (10 + 2) games, although
    // GetCareerPointsMade returns the 45 without it.
    EXPECT_DOUBLE_EQ(p->GetCareerPtsPerGame(), 58.0 / 12);
    EXPECT_DOUBLE_EQ(p->GetCareerFieldGoalPercentage(), 23.0 / 48);
    EXPECT_DOUBLE_EQ(p->GetFreeThrowPercentage(), 6.0 / 8);
    // The effective percentage counts a three as one and a half baskets and uses both kinds of
    // attempts: (3 + 1.5 x 2) / (8 + 4).
    EXPECT_DOUBLE_EQ(p->GetSeasonEffectiveFieldGoalPercentage(), 6.0 / 12);
    EXPECT_DOUBLE_EQ(p->GetSeasonReboundsPerGame(), 2);
    // 4 + 8 + 9 + 2 + 2 + 1 + 1 - 8 - 4 - 2 - 2 = 11 over 2 games.
    EXPECT_DOUBLE_EQ(p->GetSeasonEfficiency(), 5.5);
    // 2 + 13 + 2 + 1 + 1 - 5 - 2 - 1 - 2 = 9 over 2 games.
    EXPECT_DOUBLE_EQ(p->GetMvpEfficiency(), 4.5);
    // 3 x 20 + 2 x 5 - 40 - 6 = 24 over the 10 earlier games.
    EXPECT_DOUBLE_EQ(p->GetCareerEfficiency(), 2.4);
}

TEST_F(BasketballPlayerTest, RatiosWithoutGamesOrAttemptsAreZero) {
    auto p = Blank();
    p->SeasonFieldGoalsMade = 1; // made counters without attempts or games: damaged, never infinite
    p->careerAssists = 3;
    // Comparing with 0 also catches a division by zero, since neither NaN nor infinity equals 0.
    for (double v : {p->GetCareerPtsPerGame(), p->GetSeasonPtsPerGame(), p->GetCareerFieldGoalPercentage(),
                     p->GetCareer3FieldGoalPercentage(), p->GetSeasonFieldGoalPercentage(),
                     p->Get3SeasonFieldGoalPercentage(), p->GetSeasonFreeThrowPercentage(), p->GetFreeThrowPercentage(),
                     p->GetSeasonReboundsPerGame(), p->GetCareerReboundsPerGame(), p->GetAssistsPerGame(),
                     p->GetStealsPerGame(), p->GetBlocksPerGame(), p->GetCareerOffensiveReboundsPerGame(),
                     p->GetCareerDefensiveReboundsPerGame(), p->GetSeasonEffectiveFieldGoalPercentage(),
                     p->GetCareerEffectiveFieldGoalPercentage(), p->GetSeasonEfficiency(), p->GetCareerEfficiency(),
                     p->GetMvpEfficiency()})
        EXPECT_EQ(v, 0);

    // A career without threes (or without any game) gives a finite profile.
    auto read = Blank();
    read->InitialGames = 0;
    read->CareerFieldGoalsAttempts = 10;
    read->CareerFieldGoalsMade = 4;
    read->DefenseRating = 30;
    // Percentages depend on attempts and not on games, so 4 of 10 still gives 0.4 while the
    // per-game figures become 0.
    read->CalculateBaseStats();
    EXPECT_DOUBLE_EQ(read->BaseFieldGoalPercentage, 0.4);
    EXPECT_EQ(read->Base3FieldGoalPercentage, 0);
    EXPECT_EQ(read->BaseAssistsPerGame, 0);
    EXPECT_EQ(read->BasePointsPerGame, 0);
    EXPECT_GE(read->GetPlayerRating(), 60);
}

TEST_F(BasketballPlayerTest, ProfileFromTheCareer) {
    auto p = Blank();
    p->InitialGames = 50;
    p->CareerFieldGoalsAttempts = 500;
    p->CareerFieldGoalsMade = 250;
    p->Career3FieldGoalsAttempts = 100;
    p->Career3FieldGoalsMade = 40;
    p->careerFreeThrowsAttempts = 80;
    p->careerFreeThrowsMade = 60;
    p->careerOffensiveRebounds = 50;
    p->careerDefensiveRebounds = 150;
    p->careerAssists = 100;
    p->careerSteals = 110;
    p->careerBlocks = 25;
    p->careerTurnovers = 75;
    // Fouls have no career counter to be computed from, so the value set here must survive the
    // calculation.
    p->BaseFoulsPerGame = 2.5;
    p->DefenseRating = 40;
    p->CalculateBaseStats();
    EXPECT_DOUBLE_EQ(p->BasePointsPerGame, (500 + 120 + 60) / 50.0);
    EXPECT_DOUBLE_EQ(p->BaseFieldGoalPercentage, 0.5);
    EXPECT_DOUBLE_EQ(p->Base3FieldGoalPercentage, 0.4);
    EXPECT_DOUBLE_EQ(p->BaseFreeThrowsPercentage, 0.75);
    EXPECT_DOUBLE_EQ(p->BaseOffenseReboundsPerGame, 1);
    EXPECT_DOUBLE_EQ(p->BaseDefenseReboundsPerGame, 3);
    EXPECT_DOUBLE_EQ(p->BaseAssistsPerGame, 2);
    EXPECT_DOUBLE_EQ(p->BaseStealsPerGame, 2.2);
    EXPECT_DOUBLE_EQ(p->BaseBlocksPerGame, 0.5);
    EXPECT_DOUBLE_EQ(p->BaseTurnoversPerGame, 1.5);
    EXPECT_DOUBLE_EQ(p->BaseFoulsPerGame, 2.5);
    // The calculation also applies the defence bonus: 2.2 steals add 20 to the 40, and 0.5 blocks
    // add nothing.
    EXPECT_EQ(p->DefenseRating, 60);
}

TEST_F(BasketballPlayerTest, SeasonRolloverMovesTheSeasonIntoTheCareer) {
    auto p = Blank();
    p->Age = 27;
    p->SeasonGames = 10;
    p->InitialGames = 100;
    p->SeasonStartedGames = 8;
    p->LastGameScore = 12;
    p->BaseAssistsPerGame = 0.02;
    // The twelve season counters get the distinct values 1 to 12, so one moved into the wrong
    // career field shows up.
    p->SeasonFieldGoalsAttempts = 1;
    p->SeasonFieldGoalsMade = 2;
    p->Season3FieldGoalsAttempts = 3;
    p->Season3FieldGoalsMade = 4;
    p->SeasonOffensiveRebounds = 5;
    p->SeasonDefensiveRebounds = 6;
    p->SeasonSteals = 7;
    p->SeasonTurnovers = 8;
    p->SeasonFreeThrowsAttempts = 9;
    p->SeasonFreeThrowsMade = 10;
    p->SeasonAssists = 11;
    p->SeasonBlocks = 12;
    // Two career counters start at 100 to show that the season is added to them and does not
    // replace them.
    p->CareerFieldGoalsAttempts = 100;
    p->careerBlocks = 100;
    p->UpdatePlayerAfterSeason(false);

    EXPECT_EQ(p->CareerFieldGoalsAttempts, 101);
    EXPECT_EQ(p->CareerFieldGoalsMade, 2);
    EXPECT_EQ(p->Career3FieldGoalsAttempts, 3);
    EXPECT_EQ(p->Career3FieldGoalsMade, 4);
    EXPECT_EQ(p->careerOffensiveRebounds, 5);
    EXPECT_EQ(p->careerDefensiveRebounds, 6);
    EXPECT_EQ(p->careerSteals, 7);
    EXPECT_EQ(p->careerTurnovers, 8);
    EXPECT_EQ(p->careerFreeThrowsAttempts, 9);
    EXPECT_EQ(p->careerFreeThrowsMade, 10);
    EXPECT_EQ(p->careerAssists, 11);
    EXPECT_EQ(p->careerBlocks, 112);
    for (int season : {p->SeasonFieldGoalsAttempts, p->SeasonFieldGoalsMade, p->Season3FieldGoalsAttempts,
                       p->Season3FieldGoalsMade, p->SeasonOffensiveRebounds, p->SeasonDefensiveRebounds,
                       p->SeasonSteals, p->SeasonTurnovers, p->SeasonFreeThrowsAttempts, p->SeasonFreeThrowsMade,
                       p->SeasonAssists, p->SeasonBlocks, p->SeasonStartedGames, p->SeasonGames, p->LastGameScore})
        EXPECT_EQ(season, 0);
    EXPECT_EQ(p->InitialGames, 110);
    EXPECT_EQ(p->Age, 28);
    EXPECT_EQ(p->Morale, 80);
    EXPECT_EQ(p->Energy, 100);
    // An assists average that has sunk to 0.02 is brought up to a minimum of 0.1.
    EXPECT_DOUBLE_EQ(p->BaseAssistsPerGame, 0.1);
}

TEST_F(BasketballPlayerTest, SeasonRolloverSpendsPotentialOrAges) {
    struct Case {
        const char* what;
        int age, potential;
        bool preseason;
        int potentialAfter, bonusAfter;
        double fgAfter;
        int defenseAfter;
    };
    // The birthday comes first, so a player of 30 is judged as 31. Without potential he then loses
    // 0.01 of his shooting and 5 defence; with potential he spends one point, gains one bonus
    // point and is spared the decline.
    for (Case c : {Case{"turns 31 without potential", 30, 0, false, 0, 0, 0.44, 55},
                   {"turns 31 with potential", 30, 2, false, 1, 1, 0.45, 60},
                   {"young without potential", 29, 0, false, 0, 0, 0.45, 60},
                   {"preseason keeps the age", 30, 0, true, 0, 0, 0.45, 60},
                   // Spring training's rollover is not a year: no growth, no decline.
                   {"veteran in preseason", 33, 0, true, 0, 0, 0.45, 60},
                   {"potential in preseason", 22, 2, true, 2, 0, 0.45, 60}}) {
        auto p = Blank();
        p->Age = c.age;
        p->Potential = c.potential;
        p->BaseFieldGoalPercentage = 0.45;
        // Placed just above 0 so that a decline would run into the lower limit.
        p->Base3FieldGoalPercentage = 0.005;
        p->DefenseRating = 60;
        p->UpdatePlayerAfterSeason(c.preseason);
        EXPECT_EQ(p->Potential, c.potentialAfter) << c.what;
        EXPECT_EQ(p->PotentialBonus, c.bonusAfter) << c.what;
        EXPECT_NEAR(p->BaseFieldGoalPercentage, c.fgAfter, 1e-12) << c.what;
        EXPECT_EQ(p->DefenseRating, c.defenseAfter) << c.what;
        EXPECT_GE(p->Base3FieldGoalPercentage, 0) << c.what; // the decline stops at 0
    }
}

TEST_F(BasketballPlayerTest, EvolutionRaisesTheLevelOnTheSeasonJustPlayed) {
    struct Case {
        int level, games, points, rebounds, assists, expected;
    };
    // A rookie needs more than 25 games. A normal player needs more than 60 games and one average
    // above its mark: 20 points, 10 rebounds or 8 assists. Sitting exactly on all three marks is
    // not enough.
    for (Case c : {Case{0, 25, 0, 0, 0, 0}, {0, 26, 0, 0, 0, 1}, {1, 60, 30, 0, 0, 1}, {1, 61, 21, 0, 0, 2},
                   {1, 61, 20, 10, 8, 1}, {1, 61, 0, 11, 0, 2}, {1, 61, 0, 0, 9, 2}, {3, 70, 30, 0, 0, 3}}) {
        auto p = Blank(c.level);
        p->SeasonGames = c.games;
        // A free throw is worth one point, so multiplying by the games gives exactly the wanted
        // average.
        p->SeasonFreeThrowsMade = c.points * c.games;
        p->SeasonDefensiveRebounds = c.rebounds * c.games;
        p->SeasonAssists = c.assists * c.games;
        p->EvolvePlayerIfNeeded();
        EXPECT_EQ(p->PlayerLevel, c.expected) << c.level << "/" << c.games;
    }
    // The rollover evolves before the counters move into the career.
    auto rookie = Blank(SportsPlayer::PLAYER_LEVEL_ROOKIE);
    rookie->SeasonGames = 30;
    rookie->UpdatePlayerAfterSeason(false);
    EXPECT_EQ(rookie->PlayerLevel, SportsPlayer::PLAYER_LEVEL_NORMAL);
}

TEST_F(BasketballPlayerTest, TitlesAddPopularity) {
    auto p = Blank();
    p->AddTitle(BasketballPlayer::TITLE_MVP);
    EXPECT_EQ(p->Popularity, 2);
    // The cup MVP and the candidacy add 2 between them, from 2 to 4, while the scoring title adds
    // nothing.
    p->AddTitle(BasketballPlayer::TITLE_CUP_MVP);
    p->AddTitle(BasketballPlayer::TITLE_MVP_CANDIDATE);
    EXPECT_EQ(p->Popularity, 4);
    p->AddTitle(BasketballPlayer::TITLE_SCORING_TITLE);
    EXPECT_EQ(p->Popularity, 4);
    EXPECT_TRUE(p->IsMvp());
    // One call changes three things: the level, the title list and the popularity, which rises by
    // 1.
    p->BecomesAllStar();
    EXPECT_EQ(p->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ALL_STAR);
    EXPECT_EQ(p->Popularity, 5);
    EXPECT_EQ(p->ListTitles.back(), BasketballPlayer::TITLE_ALL_STAR);
    EXPECT_FALSE(Blank()->IsMvp());
}

TEST_F(BasketballPlayerTest, PriceFromRatingTitlesAndLevel) {
    // A 99 is worth 1.5 + 37.7393; a 60 would be worth less than nothing and is kept at 1.
    struct Case {
        const char* what;
        int level;
        int potential;
        bool legendary;
        int title;
        bool minor;
        int expected;
    };
    // Prices are whole numbers: 39.24 becomes 39, and the farm price of 20 fits half of that,
    // 19.62, rounded to the nearest.
    for (Case c : {Case{"top", 1, 0, false, -1, false, 39}, {"top mvp", 1, 0, false, BasketballPlayer::TITLE_MVP, false, 44},
                   {"top all-star title", 1, 0, false, BasketballPlayer::TITLE_ALL_STAR, false, 42},
                   {"top defender", 1, 0, false, BasketballPlayer::TITLE_DEFENDER_YEAR, false, 41},
                   {"top legend", 1, 0, true, -1, false, 41}, {"top rookie", 0, 3, false, -1, false, 20},
                   {"top on the farm", 1, 0, false, -1, true, 20}}) {
        auto p = Average();
        p->PlayerLevel = c.level;
        p->Potential = c.potential;
        // 82 + 20 is cut to 99, so the rows share one rating and their prices differ by title,
        // level or contract alone.
        p->TrainingBonus = 20;
        if (c.legendary) p->UniqueId = "legend-3";
        // The title under test stands first with another behind it, so reading just the latest
        // title would miss it.
        if (c.title >= 0) p->ListTitles = {c.title, BasketballPlayer::TITLE_POSITION_YEAR};
        if (c.minor) p->CurrentContract = std::make_shared<SportsContract>(1, 5, false, true);
        ASSERT_EQ(p->GetPlayerRating(), 99) << c.what;
        EXPECT_EQ(p->GetPlayerPrice(), c.expected) << c.what;
    }
    auto weak = Average();
    weak->TrainingBonus = -40;
    ASSERT_EQ(weak->GetPlayerRating(), 60);
    EXPECT_EQ(weak->GetPlayerPrice(), 1);
    EXPECT_TRUE(weak->ShouldRetireBecauseOfPerformance());
    // The lower limit depends on the level: 1 for a normal player, 0 for a rookie.
    weak->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    EXPECT_EQ(weak->GetPlayerPrice(), 0); // a rookie without potential: below 0 is kept at 0
}

TEST_F(BasketballPlayerTest, PositionRetirementAndFlags) {
    auto p = Blank();
    p->Position = BasketballPlayer::POSITION_SF;
    // Positions are compared as the number written out, so the short name of the position does not
    // match.
    EXPECT_TRUE(p->IsPlayingAtPosition("2"));
    EXPECT_FALSE(p->IsPlayingAtPosition("SF"));
    p->Age = 32;
    EXPECT_FALSE(p->IsReadyForRetirement());
    p->Age = 33;
    EXPECT_TRUE(p->IsReadyForRetirement());
    EXPECT_FALSE(p->IsHot());
    EXPECT_FALSE(p->IsCold());
    p->LastGameScore = 7;
    p->ResetLastGamescore();
    EXPECT_EQ(p->LastGameScore, 0);
}

} // namespace
