// Batters: derived statistics, rating, price, level, positions, titles and the generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "BaseballFixtures.h"
#include "engine/core/Logger.h"
#include "engine/features/prodigy/ProdigyCharacter.h"
#include "engine/sports/baseball/game/BaseballGameConsts.h"
#include "platform/serialization/Json.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using namespace VexoTest::Baseball;
using Platform::RandomSource;

namespace {

// Google Test builds a new fixture object for each test, so the seed member is constructed again
// with 7 each time and the draws do not depend on which tests ran before.
struct BatterTest : ::testing::Test {
    Platform::ScopedRandomSeed seed{7};
};

// A season line with every kind of event: 100 at-bats, 30 hits (20 singles, 5 doubles, 1 triple,
// 4 homeruns), 10 walks, 20 strikeouts, 6 steals in 8 attempts.
void FillSeasonLine(BaseballBatter& b) {
    b.seasonAtBat = 100;
    b.seasonHits = 30;
    b.seasonDoubleHits = 5;
    b.seasonTripleHits = 1;
    b.seasonHomeruns = 4;
    b.seasonWalks = 10;
    b.seasonStrikeouts = 20;
    b.seasonSteals = 6;
    b.seasonStealsAttempts = 8;
}

TEST_F(BatterTest, DerivedStatisticsOfASeasonLine) {
    // The career starts at 0 for 0, so the season line is the whole career. That is why one
    // expected value serves both the season and the career reader in each row.
    auto b = SinglesHitter(0, 0);
    FillSeasonLine(*b);
    struct Case {
        const char* what;
        double season, career, expected;
    };
    // The 49 is total bases: 20 singles + 2 x 5 + 3 x 1 + 4 x 4. The 2.6 is 0.26 for each of the
    // 10 walks, and 30 + 10 + 6 - 8 takes the two failed steals off the times on base. Divided by
    // 110 plate appearances (at-bats plus walks), the result is about 17.85.
    const double runsCreated = ((49 + 2.6) * (30 + 10 + 6 - 8) + 0.52 * 6) / 110;
    // Each event has its own weight, and the last term charges 0.5 for each of the 8 - 6 = 2
    // failed steals. The sum is 41.26, which over 110 gives about 0.375.
    const double woba = (0.9 * 20 + 0.72 * 10 + 1.24 * 5 + 1.56 * 1 + 1.95 * 4 + 0.25 * 6 - 0.5 * 2) / 110;
    for (Case c : {Case{"average", b->SeasonAverage(), b->Average(), 0.3},
                   Case{"obp", b->SeasonObp(), b->Obp(), 40.0 / 110},
                   Case{"slugging", b->SeasonSluggingAverage(), b->SluggingAverage(), 0.49},
                   Case{"ops", b->SeasonOps(), b->CareerOps(), 40.0 / 110 + 0.49},
                   Case{"runs created", b->SeasonRunsCreated(), b->CareerRunsCreated(), runsCreated},
                   Case{"woba", b->SeasonWoba(), b->CareerWoba(), woba},
                   Case{"steals", b->SeasonStealPercentage(), b->StealPercentage(), 0.75},
                   Case{"singles", b->SeasonSingles(), b->Singles(), 20}}) {
        EXPECT_NEAR(c.season, c.expected, 1e-12) << c.what;
        EXPECT_NEAR(c.career, c.expected, 1e-12) << c.what;
    }
    // The exact value is 48 / 10 = 4.8; integer division drops the fraction, so a change to
    // floating point would show up here.
    EXPECT_EQ(b->GetSeasonPowerSpeed(), 4); // 2 x 4 x 6 / 10 in whole numbers
    // The homerun and strikeout ratios divide by the 110 plate appearances, not by the 100
    // at-bats.
    EXPECT_NEAR(b->GetSeasonHrRatio(), 4.0 / 110, 1e-15);
    EXPECT_NEAR(b->GetSeasonKRatio(), 20.0 / 110, 1e-15);
    // The 70 is the outs made, 100 at-bats less 30 hits. With 0.2 passed in, the baseline is 0.8 x
    // 0.2 x 70 = 11.2 runs, leaving about 6.65; the WAR below is a tenth of that.
    EXPECT_NEAR(b->GetSeasonVorp(0.2), runsCreated - 0.8 * 0.2 * 70, 1e-12);
    EXPECT_NEAR(b->GetSeasonWar(0.2), (runsCreated - 0.8 * 0.2 * 70) / 10, 1e-12);
    // This WAR takes a separate path that needs no argument: (0.375 - 0.278) x 0.08 x 110 is about
    // 0.85, against about 0.67 from the runs-created path.
    EXPECT_NEAR(b->GetSeasonQuickWar(), (woba - 0.278) * 0.08 * 110, 1e-12);
    EXPECT_NEAR(b->GetSeasonWobaPlus(0.3), 100 * woba / 0.3, 1e-12);
}

// Every ratio of a batter who never came to the plate, played no game and tried no steal.
TEST_F(BatterTest, ABatterWithoutAnythingGetsTheFallbacks) {
    Logger::ScopedCanLogForTests quiet(false);
    auto b = SinglesHitter(0, 0);
    b->InitialGames = 0;
    b->BaseSteals = 3; // a franchise override without any attempt behind it
    // The lambdas hold b by reference, so they read the batter as he is when called, and he must
    // outlive the table. GetSeasonWobaPlus is handed 0, so its reference value is zero as well as
    // his own wOBA.
    const std::vector<std::pair<const char*, std::function<double()>>> readers{
        {"Average", [&] { return b->Average(); }},
        {"SeasonAverage", [&] { return b->SeasonAverage(); }},
        {"AverageToHit", [&] { return b->AverageToHit(); }},
        {"Obp", [&] { return b->Obp(); }},
        {"SeasonObp", [&] { return b->SeasonObp(); }},
        {"ObpForRating", [&] { return b->ObpForRating(); }},
        {"SluggingAverage", [&] { return b->SluggingAverage(); }},
        {"SeasonSluggingAverage", [&] { return b->SeasonSluggingAverage(); }},
        {"SluggingAverageForRating", [&] { return b->SluggingAverageForRating(); }},
        {"CareerOps", [&] { return b->CareerOps(); }},
        {"CareerOpsForRating", [&] { return b->CareerOpsForRating(); }},
        {"SeasonRunsCreated", [&] { return b->SeasonRunsCreated(); }},
        {"CareerRunsCreated", [&] { return b->CareerRunsCreated(); }},
        {"StealPercentage", [&] { return b->StealPercentage(); }},
        {"StealPercentageForRating", [&] { return b->StealPercentageForRating(); }},
        {"SeasonStealPercentage", [&] { return b->SeasonStealPercentage(); }},
        {"SeasonStealsAgainstPercentage", [&] { return b->SeasonStealsAgainstPercentage(); }},
        {"SeasonWoba", [&] { return b->SeasonWoba(); }},
        {"CareerWoba", [&] { return b->CareerWoba(); }},
        {"GetSeasonWobaPlus", [&] { return b->GetSeasonWobaPlus(0); }},
        {"GetSeasonVorp", [&] { return b->GetSeasonVorp(0.2); }},
        {"GetSeasonWar", [&] { return b->GetSeasonWar(0.2); }},
        {"GetSeasonQuickWar", [&] { return b->GetSeasonQuickWar(); }},
        {"GetCareerQuickWar", [&] { return b->GetCareerQuickWar(); }},
        {"GetCareerVorp", [&] { return b->GetCareerVorp(); }},
        {"GetCareerVorpOnSeasonBase", [&] { return b->GetCareerVorpOnSeasonBase(); }},
        {"GetSeasonHrRatio", [&] { return b->GetSeasonHrRatio(); }},
        {"GetSeasonWalksRatio", [&] { return b->GetSeasonWalksRatio(); }},
        {"GetSeasonKRatio", [&] { return b->GetSeasonKRatio(); }},
        {"GetTrueStealPercentage", [&] { return b->GetTrueStealPercentage(); }},
        {"GetProjectedWar", [&] { return b->GetProjectedWar(); }},
        {"GetBestBatterWorldScore", [&] { return b->GetBestBatterWorldScore(); }},
    };
    // The comparison with 0.0 is exact, and a NaN or an infinity from a division by zero fails it
    // too, so each reader has to handle its empty denominator.
    for (const auto& [name, read] : readers) EXPECT_EQ(read(), 0.0) << name;
    EXPECT_EQ(b->GetPlayerRating(), 0);
    EXPECT_EQ(b->GetPlayerRatingForTrade(), 0);
    EXPECT_EQ(b->GetSeasonPowerSpeed(), 0);
    EXPECT_EQ(b->GetPlayerPrice(), 1) << "the lowest price of a level-1 player";
    // The minimum price of 1 belongs to level 1; the same empty batter at level 0 costs nothing.
    b->PlayerLevel = 0;
    EXPECT_EQ(b->GetPlayerPrice(), 0);
    EXPECT_EQ(b->GetPlayerArchetype(), BaseballPlayer::PlayerArchetype::None);
    // With no homeruns, runs or titles the text falls back to the hit count, and the trailing
    // space is part of the expected string.
    EXPECT_EQ(b->GetNotableFactsAboutPlayer(), "0.000 AVG 0H ");
}

// The pairs 359/360 and 444/445 sit on either side of a whole rating point, so one single more
// moves the result and a change in rounding or scale is caught. The regular rating stops at 99.
// The -1 marks a batter who came to bat without producing, unlike the 0 of one who has not batted
// at all.
TEST_F(BatterTest, RatingFromTheCareerWoba) {
    struct Case {
        int atBats, singles, rating, tradeRating;
    };
    // wOBA = 0.9 x singles / at-bats.
    for (Case c : {Case{900, 320, 79, 79},    // 0.320
                   Case{1000, 359, 79, 79},   // 0.3231
                   Case{1000, 360, 80, 80},   // 0.324
                   Case{1000, 444, 98, 98},   // 0.3996
                   Case{1000, 445, 99, 99},   // 0.4005
                   Case{1000, 600, 99, 120},  // 0.540: only the trade rating goes on
                   Case{1000, 0, -1, -1}}) {  // plate appearances without production
        auto b = SinglesHitter(c.atBats, c.singles);
        EXPECT_EQ(b->GetPlayerRating(), c.rating) << c.singles << "/" << c.atBats;
        EXPECT_EQ(b->GetPlayerRatingForTrade(), c.tradeRating) << c.singles << "/" << c.atBats;
    }
}

TEST_F(BatterTest, PriceByRatingLevelTitlesAndContract) {
    struct Case {
        const char* what;
        // Singles set the rating through the wOBA: 360 of 1000 gives 0.324, which is rated 80, and
        // 445 gives 0.4005, rated 99.
        int singles; // of 1000 at-bats
        int level;
        std::vector<int32_t> titles;
        bool legendary, minor;
        int potential, price;
    };
    // Most rows change one thing from the 80-rated player at price 8, so the difference is the
    // bonus: 13 with code 18, 11 with code 5 or 11, 10 with code 8 or as a legend. The list {10,
    // 18} costs the same 13 as 18 alone, so title bonuses do not add up.
    for (const Case& c : std::vector<Case>{
             {"rated 80", 360, 1, {}, false, false, 0, 8},
             {"rated 60: the level-1 minimum", 272, 1, {}, false, false, 0, 1},
             {"rated 30: not dearer than a weak regular", 139, 1, {}, false, false, 0, 1},
             {"rated 99", 445, 1, {}, false, false, 0, 27},
             {"MVP", 360, 1, {18}, false, false, 0, 13},
             {"MVP and HR title: first row only", 360, 1, {10, 18}, false, false, 0, 13},
             {"all-star", 360, 1, {5}, false, false, 0, 11},
             {"rookie of the year", 360, 1, {11}, false, false, 0, 11},
             {"batting title", 360, 1, {8}, false, false, 0, 10},
             {"legend", 360, 1, {}, true, false, 0, 10},
             {"minor-team contract", 445, 1, {}, false, true, 0, 20},
             {"level 0 capped at 20", 445, 0, {}, false, false, 4, 20},
             {"level 0 rated 80", 360, 0, {}, false, false, 2, 9},
             {"level 0 without potential and weak", 272, 0, {}, false, false, 0, 0},
         }) {
        auto b = SinglesHitter(1000, c.singles, c.level);
        b->ListTitles = c.titles;
        // The rows give a potential only at level 0, where a rating of 80 with potential 2 costs 9
        // and a rating of 99 with potential 4 stops at 20.
        b->Potential = c.potential;
        // A non-empty UniqueId is what turns the batter into the legend of that row.
        if (c.legendary) b->UniqueId = "legend";
        // Only the minor-team row gets a contract here, which brings the 99-rated batter down from
        // 27 to 20.
        if (c.minor) b->CurrentContract = std::make_shared<SportsContract>(1, 1.0, false, true);
        EXPECT_EQ(b->GetPlayerPrice(), c.price) << c.what;
    }
}

// The season counts towards the career as well: 286 hits in 960 at-bats give a wOBA of about
// 0.268, hence the rating of 66. The price shows the bonus only because of rounding: 1.498 alone
// would round to 1, while 1.498 x 1.05 = 1.573 rounds to 2.
TEST_F(BatterTest, AHotBatterCostsFivePercentMore) {
    auto b = SinglesHitter(900, 250);
    b->seasonAtBat = 60;
    b->seasonHits = 36;
    ASSERT_TRUE(b->IsHot());
    EXPECT_FALSE(b->IsCold());
    EXPECT_EQ(b->GetPlayerRating(), 66);
    EXPECT_EQ(b->GetPlayerPrice(), 2); // 1.498 x 1.05
    // The 36 hits stay, so his season average even rises to 0.720; only the at-bat count ends the
    // streak.
    b->seasonAtBat = 50;
    EXPECT_FALSE(b->IsHot()) << "a streak needs more than 50 season at-bats";
    EXPECT_EQ(b->GetPlayerPrice(), 1);

    // The cold case is the mirror image: 5 for 60 is about 0.083 against 0.333 before the season,
    // again with more than 50 at-bats.
    auto cold = SinglesHitter(900, 300);
    cold->seasonAtBat = 60;
    cold->seasonHits = 5;
    EXPECT_TRUE(cold->IsCold());
}

TEST_F(BatterTest, StealPercentages) {
    Logger::ScopedCanLogForTests quiet(false); // base steals are announced at every read
    struct Case {
        int steals, attempts;
        double baseSteals, rate, forRating;
    };
    // The float constant widened to double is about 0.69999999, not 0.7. EXPECT_DOUBLE_EQ allows
    // only a few units in the last place, so the plain literal 0.7 would fail.
    const double shortRecord = static_cast<double>(0.7f);
    for (Case c : {Case{4, 4, 0, shortRecord, shortRecord}, Case{5, 5, 0, 1.0, 1.0}, Case{3, 4, 0, 0.75, 0.75},
                   Case{0, 0, 0, 0, 0}, Case{2, 10, 6, 0.2, 0.6}, Case{1, 4, 4, 0.25, shortRecord}}) {
        auto b = SinglesHitter(100, 30);
        b->initialSteals = c.steals;
        b->initialStealsAttempts = c.attempts;
        b->BaseSteals = c.baseSteals;
        EXPECT_DOUBLE_EQ(b->StealPercentage(), c.rate) << c.steals << "/" << c.attempts;
        EXPECT_DOUBLE_EQ(b->StealPercentageForRating(), c.forRating) << c.steals << "/" << c.attempts;
    }
    auto b = SinglesHitter(100, 30);
    b->initialSteals = 3;
    b->initialStealsAttempts = 4;
    b->TrainingSpeedOrCommandLevel = 2;
    b->Strategy = BaseballPlayer::IndividualStategy::FocusOnStealing;
    // Training level 2 and the stealing focus together add 0.03 to the plain rate of 3 / 4, which
    // makes 0.78.
    EXPECT_NEAR(b->GetTrueStealPercentage(), 0.01 + 0.02 + 0.75, 1e-12);
    b->BaseSteals = 2;
    EXPECT_NEAR(b->GetTrueStealPercentage(), 0.03 + 0.5, 1e-12) << "the base steals over the attempts before the season";
    // This empties the denominator used just before, so the 2 base steals are divided by the 5
    // career attempts, all of them from this season.
    b->initialStealsAttempts = 0;
    b->seasonStealsAttempts = 5;
    EXPECT_NEAR(b->GetTrueStealPercentage(), 0.03 + 0.4, 1e-12) << "none before the season: the whole career";
}

// Level 0 moves up on at-bats alone, even with no hits. Level 1 also needs the OPS: 61 hits give
// 122 / 161 = 0.758 and stay, 62 give 0.770 and move up. Level 2 stays put even with an OPS of
// 1.0.
TEST_F(BatterTest, EvolutionNeedsMoreThan160SeasonAtBats) {
    struct Case {
        int level, seasonAtBats, seasonHits; // all singles, no walks: OPS = 2 x hits / at-bats
        const char* name;
        int newLevel, defense;
    };
    // The second and third rows differ only in the name, yet the defense comes out as 40 in one
    // and 100 in the other, so the evolution step reads Name.
    for (Case c : {Case{0, 160, 100, "Testa", 0, 40}, Case{0, 161, 0, "Testa", 1, 40}, Case{0, 161, 0, "Tuln", 1, 100},
                   Case{1, 161, 61, "Testa", 1, 40}, Case{1, 161, 62, "Testa", 2, 40}, Case{2, 300, 150, "Testa", 2, 40}}) {
        auto b = SinglesHitter(1000, 250, c.level);
        b->Name = c.name;
        b->DefenseRating = 40;
        b->seasonAtBat = c.seasonAtBats;
        b->seasonHits = c.seasonHits;
        b->EvolvePlayerIfNeeded();
        EXPECT_EQ(b->PlayerLevel, c.newLevel) << c.level << " " << c.seasonAtBats << " " << c.seasonHits;
        EXPECT_EQ(b->DefenseRating, c.defense) << c.name;
    }
}

TEST_F(BatterTest, TitlesAndAllStarLevels) {
    auto b = SinglesHitter(1000, 300, 1);
    // A negative title code means no title and must not end up in the list.
    b->AddTitle(-1);
    EXPECT_TRUE(b->ListTitles.empty());
    b->BecomesAllStar();
    EXPECT_EQ(b->PlayerLevel, 3);
    EXPECT_EQ(b->ListTitles, std::vector<int32_t>{BaseballBatter::BATTER_TITLE_ALL_STAR});

    // At level 0 the call leaves the level alone, but the title is recorded, and the season-end
    // update then acts on it. The level therefore jumps from 0 to 3 in a later step.
    auto rookie = SinglesHitter(1000, 300, 0);
    rookie->BecomesAllStar();
    EXPECT_EQ(rookie->PlayerLevel, 0);
    rookie->UpdatePlayerAfterSeason(false);
    EXPECT_EQ(rookie->PlayerLevel, 3) << "the all-star title sets level 3 at every season end";

    auto mvp = SinglesHitter(1000, 300, 1);
    EXPECT_FALSE(mvp->IsMvp());
    // Adding the MVP title raises the level by itself, without a call to BecomesAllStar.
    mvp->AddTitle(BaseballBatter::BATTER_TITLE_MVP);
    EXPECT_TRUE(mvp->IsMvp());
    EXPECT_EQ(mvp->PlayerLevel, 3);
    EXPECT_EQ(mvp->Popularity, 2);
}

TEST_F(BatterTest, PositionsAndRealDefense) {
    auto b = SinglesHitter(100, 30);
    b->preferedPosition = "SS";
    b->currentPosition = "SS";
    b->DefenseRating = 77;
    struct Case {
        const char* preferred;
        const char* current;
        int defense;
    };
    // Away from his own position the 77 drops to 53, and a non-catcher behind the plate is worth
    // 0. A DH at DH gets a flat 5 whatever his rating. The general "OF" is not an exact match for
    // "RF", so an outfielder pays the same reduction there.
    for (Case c : {Case{"SS", "SS", 77}, Case{"SS", "2B", 53}, Case{"SS", "C", 0}, Case{"C", "C", 77},
                   Case{"DH", "DH", 5}, Case{"DH", "1B", 53}, Case{"OF", "RF", 53}}) {
        b->preferedPosition = c.preferred;
        b->currentPosition = c.current;
        EXPECT_EQ(b->GetRealDefenseRating(), c.defense) << c.preferred << " at " << c.current;
    }
    b->preferedPosition = "OF";
    EXPECT_TRUE(b->IsPlayingAtUtilitySpot("CF"));
    EXPECT_FALSE(b->IsPlayingAtUtilitySpot("SS"));
    b->preferedPosition = "UT";
    EXPECT_TRUE(b->IsPlayingAtUtilitySpot("3B"));
    // An empty position is refused even for "UT", who otherwise covers the infield spot above.
    EXPECT_FALSE(b->IsPlayingAtUtilitySpot(""));

    // The true flag marks the change as part of creation: it costs no defense and does not use up
    // the one permitted change. The next call with false can therefore still move him, for 10
    // points, and the third is ignored without a further cost.
    b->ChangePosition("1B", true);
    EXPECT_EQ(b->preferedPosition, "1B");
    EXPECT_EQ(b->DefenseRating, 77) << "a change at creation is free";
    b->ChangePosition("3B", false);
    EXPECT_EQ(b->preferedPosition, "3B");
    EXPECT_EQ(b->DefenseRating, 67);
    b->ChangePosition("LF", false);
    EXPECT_EQ(b->preferedPosition, "3B") << "only one change";
    b->currentPosition = "3B";
    EXPECT_TRUE(b->IsPlayingAtPreferredPosition());
    EXPECT_TRUE(b->IsPlayingAtPosition("3B"));
    EXPECT_EQ(b->GetPositionLetter(), "3B");
}

TEST_F(BatterTest, LineupOrderSwitchesToTheSeasonAt25AtBats) {
    auto careerStar = SinglesHitter(1000, 400); // career wOBA .36 before the season
    auto seasonStar = SinglesHitter(1000, 250);
    seasonStar->seasonAtBat = 24;
    seasonStar->seasonHits = 20;
    // The season star is placed in front on purpose. A stable sort keeps ties in their order, so
    // each assertion below holds only if the comparator really ranks one batter above the other.
    std::vector<std::shared_ptr<BaseballBatter>> lineup{seasonStar, careerStar};
    std::stable_sort(lineup.begin(), lineup.end(), BaseballBatter::LINEUP_WOBA_COMPARATOR);
    EXPECT_EQ(lineup.front(), careerStar) << "24 season at-bats: the career wOBA";
    // With 20 hits his season wOBA is 0.9 x 20 / 25 = 0.72, far above the other's 0.36, while his
    // career value is only about 0.24. One at-bat decides which of the two figures is compared.
    seasonStar->seasonAtBat = 25;
    std::stable_sort(lineup.begin(), lineup.end(), BaseballBatter::LINEUP_WOBA_COMPARATOR);
    EXPECT_EQ(lineup.front(), seasonStar) << "25: the season wOBA";
    EXPECT_EQ(careerStar->LineupValue(), 50 + 35 + 100);
}

TEST_F(BatterTest, NotableFacts) {
    auto b = SinglesHitter(0, 0);
    FillSeasonLine(*b);
    b->SeasonGames = 18;
    b->seasonRuns = 7;
    b->ListTitles = {BaseballBatter::BATTER_TITLE_MVP};
    // The OPS here is about 0.854 and is left out, which leaves the double space before the dash.
    EXPECT_EQ(b->GetNotableFactsAboutPlayer(), "0.300 AVG 4HR 7R  - MVP");
    b->seasonRuns = 6;
    b->seasonHits = 60; // OPS above 0.9 now
    // With 60 hits, 50 are singles: on-base 70 / 110 = 0.636 plus slugging 79 / 100 = 0.79 gives
    // the 1.426 shown.
    EXPECT_EQ(b->GetNotableFactsAboutPlayer(), "0.600 AVG 4HR 60H 1.426 OPS - MVP");
}

TEST_F(BatterTest, FranchisePlayerOverridesTheRatingInputs) {
    Logger::ScopedCanLogForTests quiet(false); // the base average is announced at every read
    auto b = SinglesHitter(1000, 250);
    b->initialDoubleHits = 40;
    b->initialStealsAttempts = 50;
    b->UpdateFromFranchisePlayer(60, 70, 80, 66, 0);
    EXPECT_EQ(b->DefenseRating, 66);
    EXPECT_NEAR(b->BaseBattingAverage, 0.28, 1e-12);
    // The base hits come from the new average, 0.28 x 1000, but the extra-base hits below are
    // still scaled by the 250 real hits. Fractions are cut: 0.21 x 250 = 52.5 becomes 52, and 39.6
    // steals become 39.
    EXPECT_EQ(b->BaseHits, 280);
    EXPECT_EQ(b->BaseDoubles, 52);  // (0.03 + 0.18) x 250
    EXPECT_EQ(b->BaseTriples, 12);  // (0.03 + 0.018) x 250
    EXPECT_EQ(b->BaseHomeruns, 40); // (0.03 + 0.13) x 250
    EXPECT_EQ(b->BaseSteals, 39);   // 80 / 101 x 50
    EXPECT_DOUBLE_EQ(b->AverageToHit(), b->BaseBattingAverage);
    EXPECT_DOUBLE_EQ(b->BaseCareerOps, b->CareerOpsForRating());
    // The base hits include the extra-base hits, so the singles are 280 - 52 - 12 - 40 = 176.
    // Adding the bases of the rest gives 476 / 1000.
    EXPECT_NEAR(b->SluggingAverageForRating(), (280 - 52 - 12 - 40 + 104 + 36 + 160) / 1000.0, 1e-12);
    EXPECT_EQ(b->GetHomerunFactorToHit(), 40);
    b->TrainingPowerLevel = 3;
    EXPECT_EQ(b->GetHomerunFactorToHit(), 41) << "half the power level, in whole numbers";

    b->initialSteals = 9;
    b->ResetAllCareerStatsForMyPlayer();
    EXPECT_EQ(b->initialSteals, 0);
}

TEST_F(BatterTest, AProdigyBecomesABatter) {
    auto b = SinglesHitter(1000, 250);
    b->initialStealsAttempts = 50;
    ProdigyCharacter prodigy;
    prodigy.Skill1 = 80;
    prodigy.Skill2 = 40;
    prodigy.Skill3 = 70;
    prodigy.Skill4 = 61;
    // Unlike the franchise override, this rewrites the career counts themselves. The hits must be
    // set first, because the extra-base hits are shares of the new 300 and not of the old 250;
    // 0.058 x 300 = 17.4 is cut to 17.
    b->SetStatsFromProdigy(prodigy);
    EXPECT_TRUE(b->IsProdigy);
    EXPECT_EQ(b->DefenseRating, 61);
    EXPECT_EQ(b->initialHits, 300);       // (0.08 + 0.22) x 1000 at-bats
    EXPECT_EQ(b->initialDoubleHits, 66);  // (0.04 + 0.18) x 300 hits
    EXPECT_EQ(b->initialTripleHits, 17);  // (0.04 + 0.018) x 300
    EXPECT_EQ(b->initialHomeruns, 51);    // (0.04 + 0.13) x 300
    EXPECT_EQ(b->initialSteals, 34);      // 70 / 101 x 50 attempts
}

// Generated careers stay inside the bands their coefficient and the 0.9..1.1 draws allow.
TEST_F(BatterTest, GeneratedBattersLieWithinTheirRanges) {
    for (int level = 0; level <= 3; ++level) {
        // The level fixes the coefficient except at level 0, where it can fall anywhere from
        // 0.8075 to 1.235. At level 1 it is 1.0, so the at-bats lie between 225 x 0.9 and 225 x
        // 1.1, about 202 to 247.
        const double cMin = level == 0 ? 0.85 * 0.95 : (level == 2 ? 1.1 : (level == 3 ? 1.3 : 1.0));
        const double cMax = level == 0 ? 1.3 * 0.95 : cMin;
        for (int i = 0; i < 150; ++i) {
            auto b = BaseballBatter::GenerateBatter("Gen", "2B", level, 0);
            const std::string at = "level " + std::to_string(level) + " #" + std::to_string(i);
            EXPECT_EQ(b->PlayerLevel, level) << at;
            // The generator may return a DH although a second baseman was asked for, so callers
            // cannot rely on getting the requested position.
            EXPECT_TRUE(b->preferedPosition == "2B" || b->preferedPosition == "DH") << at;
            // The -1 leaves room for fractions cut off when the generator turns its products into
            // whole numbers.
            EXPECT_GE(b->initialAtBat, static_cast<int>(cMin * 225 * 0.9) - 1) << at;
            EXPECT_LE(b->initialAtBat, cMax * 225 * 1.1) << at;
            EXPECT_GE(b->InitialGames, b->initialAtBat / 4) << at;
            EXPECT_LE(b->InitialGames, b->initialAtBat / 2) << at;
            EXPECT_GE(b->initialHits, cMin * 0.248 * 0.9 * b->initialAtBat - 1) << at;
            EXPECT_LE(b->initialHits, cMax * 0.248 * 1.1 * b->initialAtBat) << at;
            // Doubles and triples are fixed shares of the hits and can be checked exactly;
            // homeruns have a draw of their own, so only an upper limit is tested.
            EXPECT_EQ(b->initialDoubleHits, static_cast<int>(b->initialHits * 0.18)) << at;
            EXPECT_EQ(b->initialTripleHits, static_cast<int>(b->initialHits * 0.018)) << at;
            EXPECT_LE(b->initialHomeruns, b->initialHits * 0.13 * 1.1) << at;
            EXPECT_LE(b->initialSteals, b->initialStealsAttempts) << at;
            EXPECT_GE(b->initialStrikeouts, 0) << at;
            EXPECT_GE(b->DefenseRating, 20) << at;
            EXPECT_LE(b->DefenseRating, 99) << at;
            EXPECT_TRUE(b->hand == BaseballPlayer::HAND_RIGHT || b->hand == BaseballPlayer::HAND_LEFT) << at;
            // The stored OPS must match the career readers right after generation, when no season
            // has been played yet.
            EXPECT_DOUBLE_EQ(b->BaseCareerOps, b->Obp() + b->SluggingAverage()) << at;
            EXPECT_GE(b->GetPlayerRating(), 0) << at;
            EXPECT_LE(b->GetPlayerRating(), 99) << at;
            const int price = b->GetPlayerPrice();
            EXPECT_GE(price, 0) << at;
            if (level == 0) {
                EXPECT_LE(price, 20) << at;
                EXPECT_GE(b->Potential, 1) << at;
                EXPECT_LE(b->Potential, 5) << at;
            } else {
                EXPECT_EQ(b->Potential, 0) << at;
                EXPECT_GE(price, 1) << at;
            }
        }
    }
}

// The seed is set again before the second call because the first has already used up draws.
// Comparing the JSON text covers every field that is serialized, not just a chosen few.
TEST_F(BatterTest, GenerationIsDeterministicForASeed) {
    RandomSource::Seed(31);
    auto first = BaseballBatter::GenerateBatter("Gen", "CF", 0, 0);
    RandomSource::Seed(31);
    auto second = BaseballBatter::GenerateBatter("Gen", "CF", 0, 0);
    EXPECT_EQ(Platform::Json::Write(*first), Platform::Json::Write(*second));
}

// The call with 0.9 gives the unraised roll. A roll of 3 becomes 4 with 1.0 and 5 with 1.2; a roll
// of 4 stays at 4 with 1.0, because that step is capped lower.
TEST_F(BatterTest, AStrongCoefficientRaisesARookiesPotential) {
    // The same seed draws the same potential roll whatever the given coefficient.
    for (uint64_t s = 1; s <= 40; ++s) {
        RandomSource::Seed(s);
        const int drawn = BaseballBatter::GenerateBatter("Gen", "CF", 0, 0.9)->Potential;
        RandomSource::Seed(s);
        EXPECT_EQ(BaseballBatter::GenerateBatter("Gen", "CF", 0, 1.0)->Potential, std::min(drawn + 1, 4)) << s;
        RandomSource::Seed(s);
        EXPECT_EQ(BaseballBatter::GenerateBatter("Gen", "CF", 0, 1.2)->Potential, std::min(drawn + 2, 5)) << s;
    }
}

} // namespace
