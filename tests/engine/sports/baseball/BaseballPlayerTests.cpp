// The model shared by batters and pitchers: games, the season end, training, WAR projections.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "BaseballFixtures.h"
#include "engine/features/prodigy/ProdigyCharacter.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using namespace VexoTest::Baseball;
using Platform::RandomSource;

namespace {

// GoogleTest builds a new fixture for each test, so every test here starts from seed 99 and
// unscripted draws do not depend on which tests ran before.
struct BaseballPlayerTest : ::testing::Test {
    Platform::ScopedRandomSeed seed{99};
};

// Pins the order in which a new batter consumes random numbers, because a changed order would give
// different players from the same seed.
TEST_F(BaseballPlayerTest, ConstructionDrawsTheDefenseBeforeTheLeaguePlayer) {
    // Scripted values are handed out in order. 57 must reach DefenseRating first and 4 must reach
    // UniversityId; if the shared player part drew first, 57 would land in another field.
    RandomSource::ScriptInts({57, 1, 3, 4});
    RandomSource::ScriptDoubles({0.5});
    BaseballBatter batter;
    EXPECT_EQ(batter.DefenseRating, 57);
    EXPECT_DOUBLE_EQ(batter.Greedyness, 1.0);
    EXPECT_EQ(batter.UniversityId, 4);
    EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
    EXPECT_EQ(batter.FocusStrategy, -1);
    EXPECT_TRUE(batter.currentPosition.empty());
    EXPECT_TRUE(batter.ListSeasonWars.empty());

    // The LoadTag constructor must draw nothing, otherwise building a player to be loaded would
    // shift the random sequence for everything after it.
    const uint64_t before = RandomSource::DrawCount();
    BaseballPitcher loaded{Platform::LoadTag{}};
    EXPECT_EQ(RandomSource::DrawCount(), before);
    EXPECT_TRUE(loaded.IsStarter);
}

// Runs FinishGame for a win played, a loss played and a win watched from the bench. Only a player
// who played counts the game and gets the win or loss morale.
TEST_F(BaseballPlayerTest, GameEndCountsThePlayerAndHealsByRoll) {
    struct Case {
        bool won, played;
        int roll; // the recovery roll of a player who played; 0 when no roll is drawn
        int games, morale, energy, injury;
    };
    // Morale 50, energy 70, injured 3 days; a batter's own step adds -3 energy, or +20 and -1 morale.
    for (Case c : {Case{true, true, 49, 1, 60, 67, 3}, Case{false, true, 50, 1, 43, 67, 2},
                   Case{true, false, 0, 0, 49, 100, 2}}) {
        auto b = SinglesHitter(100, 30);
        b->Morale = 50;
        b->Energy = 70;
        b->InjuryDays = 3;
        // The roll decides healing for a player who played: 49 leaves the injury at 3 days and 50
        // cuts it to 2. The benched player heals a day without a roll, so nothing is scripted for
        // him.
        if (c.roll) RandomSource::ScriptInts({c.roll});
        b->FinishGame(c.won, c.played, 0);
        EXPECT_EQ(b->SeasonGames, c.games);
        EXPECT_EQ(b->Morale, c.morale);
        EXPECT_EQ(b->Energy, c.energy);
        EXPECT_EQ(b->InjuryDays, c.injury);
        // A value left over would mean the recovery roll was not drawn, and it would also leak
        // into the next case.
        EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
    }
}

// Closes a full season and checks that the season counters go to zero while career totals stay the
// same, records only rise, and the player gets a year older.
TEST_F(BaseballPlayerTest, SeasonEndFoldsTheSeasonIntoTheCareer) {
    auto b = SinglesHitter(400, 100);
    b->Age = 25;
    b->initialRuns = 40;
    b->initialHomeruns = 10;
    b->seasonAtBat = 170;
    b->seasonHits = 50;
    b->seasonRuns = 25;
    b->seasonHomeruns = 3;
    b->seasonWalks = 12;
    b->seasonStrikeouts = 30;
    b->seasonRbi = 33;
    b->seasonSteals = 4;
    b->seasonStealsAttempts = 6;
    b->SeasonErrors = 3;
    b->SeasonGames = 45;
    b->MaxHits = 60;
    b->lastGameScore = 55;
    // The career figures are read while the season is still open. Folding moves the season numbers
    // into the initial ones, so the same getters must return the same totals afterwards; a double
    // count or a loss would show here.
    const double careerHits = b->Hits();
    const double careerAtBats = b->AtBat();
    const double careerWoba = b->CareerWoba();

    b->UpdatePlayerAfterSeason(false);

    EXPECT_EQ(b->seasonHits, 0);
    EXPECT_EQ(b->seasonAtBat, 0);
    EXPECT_EQ(b->SeasonErrors, 0);
    EXPECT_EQ(b->SeasonGames, 0);
    EXPECT_EQ(b->lastGameScore, 0);
    EXPECT_DOUBLE_EQ(b->Hits(), careerHits);
    EXPECT_DOUBLE_EQ(b->AtBat(), careerAtBats);
    EXPECT_DOUBLE_EQ(b->CareerWoba(), careerWoba);
    EXPECT_EQ(b->initialRbi, 33);
    EXPECT_DOUBLE_EQ(b->InitialGames, 145);
    // The 50 hits of this season do not beat the stored 60, while the 3 home runs and 33 RBI below
    // become new bests.
    EXPECT_EQ(b->MaxHits, 60) << "a best season is kept";
    EXPECT_EQ(b->MaxHomeruns, 3);
    EXPECT_EQ(b->MaxRbi, 33);
    EXPECT_EQ(b->Age, 26);
    EXPECT_EQ(b->SeasonsCount, 2);
    EXPECT_EQ(b->Morale, 80);
    EXPECT_EQ(b->PlayerLevel, 1) << "evolution saw 170 season at-bats but an OPS below the line";
}

// Passing true folds the numbers but skips the birthday, the season count, the records and the
// decline. Age 36 is past the point where a normal season end with no potential left costs
// defense, so an unwanted decline would be visible.
TEST_F(BaseballPlayerTest, SpringTrainingFoldsWithoutAgeingOrDecline) {
    auto b = SinglesHitter(400, 100);
    b->Age = 36;
    b->DefenseRating = 50;
    b->seasonHits = 9;
    b->seasonAtBat = 300;
    b->UpdatePlayerAfterSeason(true);
    EXPECT_EQ(b->Age, 36);
    EXPECT_EQ(b->SeasonsCount, 1);
    EXPECT_EQ(b->DefenseRating, 50);
    EXPECT_EQ(b->PotentialBonus, 0);
    EXPECT_EQ(b->MaxHits, 0);
    // The 100 hits from before plus the 9 of spring training.
    EXPECT_EQ(b->initialHits, 109);
    EXPECT_EQ(b->PlayerLevel, 1);
}

// The birthday comes first and the decline is judged on the new age. Potential left over takes
// priority: one point is spent for +1 PotentialBonus, and defense is untouched even at 36.
TEST_F(BaseballPlayerTest, AgeingAfterTheBirthday) {
    struct Case {
        int ageBefore, potential;
        bool legendary;
        int roll; // 0: no roll drawn
        // The rating before the season end, then the three values expected after it. For the row
        // at 34 the player turns 35 and 12 - 5 = 7 is lifted to the floor of 10.
        int defenseBefore, defense, potentialBonus, potentialAfter;
    };
    for (Case c : {
             Case{29, 2, false, 0, 50, 50, 1, 1},   // remaining potential grows instead
             Case{35, 1, false, 0, 50, 50, 1, 0},   // even when old
             Case{29, 0, false, 0, 50, 50, 0, 0},   // 30 after the birthday: nothing yet
             Case{30, 0, false, 49, 50, 45, -1, 0}, // 31: loses 5 on a roll of 1..49
             Case{32, 0, false, 50, 50, 50, -1, 0}, // 33: keeps it on 50
             Case{32, 0, true, 0, 50, 50, -1, 0},   // a legend does not roll
             Case{33, 0, true, 0, 50, 45, -1, 0},   // 34: always loses 5
             Case{34, 0, false, 0, 12, 10, -3, 0},  // 35: never below 10, and -3 potential bonus
             Case{30, 0, false, 60, 4, 10, -1, 0},  // raised to 10 even without a loss
         }) {
        auto b = SinglesHitter(400, 100);
        b->Age = c.ageBefore;
        b->Potential = c.potential;
        b->DefenseRating = c.defenseBefore;
        // Setting UniqueId is what makes the player a legend here. It spares him the roll at 33
        // but not the certain loss at 34.
        if (c.legendary) b->UniqueId = "legend";
        if (c.roll) RandomSource::ScriptInts({c.roll});
        b->UpdatePlayerAfterSeason(false);
        EXPECT_EQ(b->DefenseRating, c.defense) << c.ageBefore;
        EXPECT_EQ(b->PotentialBonus, c.potentialBonus) << c.ageBefore;
        EXPECT_EQ(b->Potential, c.potentialAfter) << c.ageBefore;
        // Fails if a row that scripts a roll never drew it, for example because the age limit
        // moved.
        EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u) << c.ageBefore;
    }
}

// Walks the four training tracks and their limits on the same two players, so later expectations
// build on earlier steps.
TEST_F(BaseballPlayerTest, TrainingTracks) {
    auto b = SinglesHitter(400, 100);
    auto p = Pitcher(100, 40);
    b->DefenseRating = 40;
    b->BonusHits = 4.5;
    p->BonusHits = -4.5;

    b->TrainPlayer(BaseballPlayer::TrainingType::MainTraining);
    p->TrainPlayer(BaseballPlayer::TrainingType::MainTraining);
    EXPECT_EQ(b->TrainingBonus, 1);
    EXPECT_DOUBLE_EQ(b->BonusHits, 5) << "batters gain hits bonus, capped at 5";
    EXPECT_DOUBLE_EQ(p->BonusHits, -5) << "pitchers lose it, down to -5";

    // Seven calls run past the limit of five to show that the extra ones have no effect.
    for (int i = 0; i < 7; ++i) b->TrainPlayer(BaseballPlayer::TrainingType::Power);
    EXPECT_EQ(b->TrainingPowerLevel, 5);
    EXPECT_FALSE(b->CanTrain(BaseballPlayer::TrainingType::Power));
    EXPECT_TRUE(b->CanTrain(BaseballPlayer::TrainingType::SpeedOrCommand));

    EXPECT_TRUE(b->CanTrain(BaseballPlayer::TrainingType::Defense));
    // Defense has no steps in between: its level reads 0 before the training and 5 after it.
    EXPECT_EQ(b->GetTrainingLevel(BaseballPlayer::TrainingType::Defense), 0);
    b->TrainPlayer(BaseballPlayer::TrainingType::Defense);
    b->TrainPlayer(BaseballPlayer::TrainingType::Defense);
    EXPECT_EQ(b->DefenseRating, 50) << "the defense training is once only";
    EXPECT_EQ(b->GetTrainingLevel(BaseballPlayer::TrainingType::Defense), 5);
    b->TrainDefense(false);
    EXPECT_EQ(b->DefenseRating, 50);
    // Forcing skips the once-only check, so the same player gains 10 a second time.
    b->TrainDefense(true);
    EXPECT_EQ(b->DefenseRating, 60) << "a forced training always works";

    auto fresh = SinglesHitter(400, 100);
    fresh->TrainDefense(true);
    EXPECT_FALSE(fresh->HasTrainedDefense) << "a forced training leaves the flag alone";
    // Main 1, power 5, speed 0 and defense 5 make 11, and integer division by 4 gives 2.
    EXPECT_EQ(b->GetGeneralTrainingLevel(), (1 + 5 + 0 + 5) / 4);

    // The bonus is limited to -5..5 after each step, not once at the end: 5 + 20 stays 5, 5 - 40
    // becomes -5, and -5 + 3 gives -2. A single limit on the sum of -12 would give -5.
    for (int bonus : {20, -40, 3}) b->AddOrRemoveHitsBonus(bonus);
    EXPECT_DOUBLE_EQ(b->BonusHits, -2);
}

// The sixth star needs level 3 and all four tracks at 5; each condition is broken in turn before
// the upgrade is applied.
TEST_F(BaseballPlayerTest, SixthStarTraining) {
    auto b = SinglesHitter(400, 100);
    b->PlayerLevel = 3;
    b->TrainingBonus = 5;
    b->TrainingPowerLevel = 5;
    b->TrainingSpeedOrCommandLevel = 5;
    EXPECT_FALSE(b->CanReceiveSixthStarTraining()) << "the defense track is not done";
    b->HasTrainedDefense = true;
    EXPECT_TRUE(b->CanReceiveSixthStarTraining());
    b->PlayerLevel = 2;
    EXPECT_FALSE(b->CanReceiveSixthStarTraining());
    b->PlayerLevel = 3;
    // The upgrade lifts power and speed from 5 to 6, above what ordinary training reaches, and
    // this also closes the way to a second upgrade.
    b->UpgradeSixthStarTraining();
    EXPECT_TRUE(b->HasReceivedSixthStarTraining());
    EXPECT_EQ(b->TrainingSpeedOrCommandLevel, 6);
    EXPECT_FALSE(b->CanReceiveSixthStarTraining()) << "the sum is now 22 but power is 6";
    // Capping at 5 without looking at the current level would pull the track back from 6.
    b->TrainPlayer(BaseballPlayer::TrainingType::Power);
    EXPECT_EQ(b->TrainingPowerLevel, 6) << "training never lowers a track";
    b->Age = 30;
    EXPECT_EQ(b->GetSixthStarTrainingPrice(), 1900);
}

// The table pins whole prices for the main track; the second half splits the price of each track
// into its terms.
TEST_F(BaseballPlayerTest, TrainingPrices) {
    struct Case {
        int level, bonus;
        const char* name;
        bool legendary;
        int main;
    };
    for (Case c : {Case{1, 0, "Testa", false, 160}, Case{1, -2, "Testa", false, 320}, Case{3, 2, "Testa", false, 581},
                   Case{1, 1, "Varnok", false, 190}, Case{2, 1, "Gravu", true, 346}}) {
        auto b = SinglesHitter(400, 100, c.level);
        b->TrainingBonus = c.bonus;
        b->Name = c.name;
        if (c.legendary) b->UniqueId = "legend";
        EXPECT_EQ(b->GetNextTrainingLevelPrice(), c.main) << c.level << " " << c.bonus << " " << c.name;
    }
    auto b = SinglesHitter(400, 100, 2);
    b->TrainingPowerLevel = 3;
    // A track below zero is priced by its distance from zero: -1 adds 50, just as 3 adds 150 and 4
    // adds 200. The main track does likewise in the table, where -2 costs 320 against 160 at 0.
    b->TrainingSpeedOrCommandLevel = -1;
    b->TrainingBonus = 4;
    EXPECT_EQ(b->GetNextTrainingLevelPrice(BaseballPlayer::TrainingType::Power), 150 + 150 + 50);
    EXPECT_EQ(b->GetNextTrainingLevelPrice(BaseballPlayer::TrainingType::SpeedOrCommand), 150 + 50 + 50);
    EXPECT_EQ(b->GetNextTrainingLevelPrice(BaseballPlayer::TrainingType::MainTraining), 150 + 200 + 50);
}

TEST_F(BaseballPlayerTest, DefenseTrainingAndPositionChangePrices) {
    struct Case {
        int defense, training, change;
    };
    // The training price is flat at 300 below 20, the same for 20 and 29, and stays at 8000 from
    // 80 up. Changing position costs the same but at least 1024: defense 45 gives 881, raised to
    // 1024, while 59 gives 1243 for both.
    for (Case c : {Case{-30, 300, 1024}, Case{0, 300, 1024}, Case{19, 300, 1024}, Case{20, 409, 1024},
                   Case{29, 409, 1024}, Case{45, 881, 1024}, Case{59, 1243, 1243}, Case{75, 3587, 3587},
                   Case{80, 8000, 8000}, Case{250, 8000, 8000}}) {
        auto b = SinglesHitter(400, 100);
        b->DefenseRating = c.defense;
        EXPECT_EQ(b->GetDefenseTrainingPrice(), c.training) << c.defense;
        // The general price call must agree with the dedicated one for the defense track.
        EXPECT_EQ(b->GetNextTrainingLevelPrice(BaseballPlayer::TrainingType::Defense), c.training) << c.defense;
        EXPECT_EQ(b->GetChangePositionPrice(), c.change) << c.defense;
    }
}

TEST_F(BaseballPlayerTest, ProjectedWarAndWarByAge) {
    auto b = SinglesHitter(4000, 1200, 0);
    b->Age = 28;
    EXPECT_EQ(b->GetProjectedWar(), 0) << "level 0 without three seasons";
    EXPECT_EQ(b->GetWarForAge(27), 0);

    // The list runs from oldest to newest and ends at the season before the current age, so at 28
    // these four belong to ages 24 to 27.
    b->ListSeasonWars = {1.0, 2.0, 3.0, 4.0};
    // The last three: (30 - 28) x 0.1 + (0.2 + 0.9 + 2.4) x 0.8.
    const double projected = 0.2 + 3.5 * 0.8;
    // The weights are 0.1, 0.3 and 0.6 from oldest to newest, so 2, 3 and 4 give 3.5, and the
    // projection is 0.2 + 2.8 = 3.0.
    EXPECT_NEAR(b->GetProjectedWar(), projected, 1e-12);
    EXPECT_NEAR(b->GetWarForAge(28), projected, 1e-12);
    EXPECT_EQ(b->GetWarForAge(27), 4.0) << "the last season is the one at age - 1";
    EXPECT_EQ(b->GetWarForAge(24), 1.0);
    EXPECT_EQ(b->GetWarForAge(23), 0) << "before the first recorded season";
    // Each later age from the three before it.
    const double at29 = BaseballPlayer::GetWeightedWarFromWars({3.0, 4.0, projected}, 29);
    // Projected values feed later ones: the oldest season drops out and the estimate for 29 enters
    // as the newest.
    const double at30 = BaseballPlayer::GetWeightedWarFromWars({4.0, projected, at29}, 30);
    EXPECT_NEAR(b->GetWarForAge(29), at29, 1e-12);
    EXPECT_NEAR(b->GetWarForAge(30), at30, 1e-12);
    // Far ages are walked up once: a long way ahead stays finite and quick.
    EXPECT_TRUE(std::isfinite(b->GetWarForAge(400)));
    // Two seasons are too few for the weighting, so the result is zero rather than a partial
    // average.
    EXPECT_EQ(BaseballPlayer::GetWeightedWarFromWars({1.0, 2.0}, 25), 0);

    // With fewer than three seasons a level 1 player falls back on his career WAR, where level 0
    // gave zero.
    b->PlayerLevel = 1;
    b->ListSeasonWars = {2.0};
    EXPECT_NEAR(b->GetProjectedWar(), b->GetCareerQuickWar(), 1e-12) << "level 1 without three seasons";
}

TEST_F(BaseballPlayerTest, SeasonWarIsRecordedBeforeTheFold) {
    auto p = Pitcher(100, 40);
    p->SeasonInningsPlayed = 90;
    p->seasonRuns = 30;
    // This has to run while the season innings and runs are still there, since the fold at season
    // end clears season counters.
    p->SaveSeasonWar(4.5);
    ASSERT_EQ(p->ListSeasonWars.size(), 1u);
    // 30 runs in 90 innings is 3.0 per nine. With 4.5 passed in, the reference is 1.37 x 4.5 -
    // 0.66 = 5.505, so the WAR is 90 x 2.505 / 9 / 10 = 2.505.
    EXPECT_NEAR(p->ListSeasonWars[0], 90 * ((1.37 * 4.5 - 0.66) - 3.0) / 9 / 10, 1e-12);
}

TEST_F(BaseballPlayerTest, InternationalPrice) {
    struct Case {
        int singles; // of 1000 at-bats: rating truncate(0.225 x singles - 1)
        int price;
    };
    // For 404 singles, 0.225 x 404 - 1 = 89.9 is truncated to 89 and still costs 8. The price
    // stops at 2 even when the rating falls below zero.
    for (Case c : {Case{445, 8}, Case{405, 8}, Case{404, 8}, Case{360, 5}, Case{272, 2}, Case{0, 2}}) {
        auto b = SinglesHitter(1000, c.singles);
        // The contract terms are the same in each row, so only the rating moves the price.
        b->CurrentContract = std::make_shared<SportsContract>(2, 5.0, false, false);
        b->CurrentContract->isInternational = true;
        EXPECT_EQ(b->GetPlayerPrice(), c.price) << c.singles << " rated " << b->GetPlayerRating();
    }
}

// Applies prodigy skills, then a franchise update, then a career reset to one pitcher, so each
// step starts from the numbers the last one left.
TEST_F(BaseballPlayerTest, ProdigyAndFranchiseModes) {
    auto p = Pitcher(100, 40);
    p->initialBaseOnBall = 30;
    p->initialStrikeouts = 70;
    ProdigyCharacter prodigy;
    prodigy.Position = "P";
    prodigy.Skill1 = 50;
    prodigy.Skill2 = 25;
    prodigy.Skill3 = 12;
    prodigy.Skill4 = 77;
    p->SetStatsFromProdigy(prodigy);
    EXPECT_TRUE(p->IsProdigy);
    EXPECT_EQ(p->DefenseRating, 77);
    // 120 - 0.1 = 119.9 is truncated to 119, not rounded to 120.
    EXPECT_EQ(p->initialHits, 119); // 1.2 x 100 - 50 / 500
    EXPECT_EQ(p->initialBaseOnBall, 25);
    EXPECT_EQ(p->initialStrikeouts, 82);

    // The fourth argument replaces the defense of 77 that came from Skill4.
    p->UpdateFromFranchisePlayer(1, 2, 3, 64, 5);
    EXPECT_EQ(p->DefenseRating, 64);
    p->ResetAllCareerStatsForMyPlayer();
    EXPECT_EQ(p->initialStrikeouts, 0);
}

} // namespace
