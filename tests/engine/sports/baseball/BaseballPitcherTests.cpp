// Pitchers: innings, roles, decisions, rating and price from the career ERA, level, generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "BaseballFixtures.h"
#include "platform/serialization/Json.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using namespace VexoTest::Baseball;
using Platform::RandomSource;

namespace {

// Pins down how a baseball pitcher behaves, from counting outs to ratings, prices, decisions,
// promotion, retirement, sorting, text and random generation. Most tests build a pitcher through
// the Pitcher fixture helper from career innings and runs, write season fields directly, call one
// method and compare the outcome with hand-worked numbers, often in a table of cases around a
// threshold. Season and career figures are separate fields, and the season-end test checks that
// one is folded into the other. googletest creates a new fixture object for every test, so the
// seed member gives each test its own seeding and tests don't depend on the order they run in.
struct PitcherTest : ::testing::Test {
    Platform::ScopedRandomSeed seed{11};
};

// Innings are stored in a decimal notation where the fraction counts outs, not tenths: .3 is one
// out, .6 is two, and the third out moves to the next whole number. Any arithmetic on these fields
// has to respect that.
TEST_F(PitcherTest, ThreeOutsMakeAnInning) {
    auto p = Pitcher(0, 0);
    p->SeasonInningsPlayed = 5;
    for (double expected : {5.3, 5.6, 6.0, 6.3}) {
        p->IncreaseInningsPlayed();
        EXPECT_NEAR(p->SeasonInningsPlayed, expected, 1e-9);
    }
    p->SeasonInningsPlayed = 0;
    // 270 outs are 90 innings. Plainly adding 0.3 per out would end at 81, and small
    // floating-point errors could pile up, so the value has to land back on a whole inning after
    // every third out.
    for (int i = 0; i < 27 * 10; ++i) p->IncreaseInningsPlayed();
    EXPECT_NEAR(p->SeasonInningsPlayed, 90, 1e-9) << "no drift over a long season";
}

TEST_F(PitcherTest, RatingFromTheCareerEra) {
    struct Case {
        double innings;
        int runs, rating, tradeRating;
    };
    // With nine innings the ERA equals the runs, so {9, 3} is a 3.00 ERA. The two ratings agree
    // until the top of the scale: with no runs the player rating stops at 99 while the trade
    // rating goes on to 120. Zero innings gives 0 whatever the runs, as {0, 7} shows.
    for (Case c : {Case{9, 3, 83, 83}, Case{9, 4, 70, 70}, Case{9, 5, 59, 59}, Case{9, 2, 98, 98},
                   Case{9, 0, 99, 120}, Case{0, 0, 0, 0}, Case{0, 7, 0, 0}}) {
        auto p = Pitcher(c.innings, c.runs);
        EXPECT_EQ(p->GetPlayerRating(), c.rating) << c.runs << " runs in " << c.innings;
        EXPECT_EQ(p->GetPlayerRatingForTrade(), c.tradeRating) << c.runs << " runs in " << c.innings;
    }
}

// Rows share most of their inputs so that a change in price can be put down to one factor. The ERA
// follows from innings and runs, for example 240 * 9 / 600 = 3.6.
TEST_F(PitcherTest, PriceByValueLevelRoleTitlesAndEraFloor) {
    struct Case {
        const char* what;
        double innings;
        int runs, level, seasons;
        bool starter;
        std::vector<int32_t> titles;
        bool minor, legendary;
        int potential, price;
    };
    for (const Case& c : std::vector<Case>{
             // 1.5 + 5.063 = 6.563; an ERA of 3.495 lies below 3.5, so the floor is 10, not 7.
             {"third-season starter with ERA 3.495", 600, 233, 1, 3, true, {}, false, false, 0, 10},
             {"third-season starter with ERA 3.6: the floor of 7", 600, 240, 1, 3, true, {}, false, false, 0, 7},
             {"ERA 4.5: no floor", 600, 300, 1, 3, true, {}, false, false, 0, 4},
             {"closer of the year", 600, 300, 1, 3, true, {14}, false, false, 0, 9},
             {"MVP candidate", 600, 300, 1, 3, true, {12}, false, false, 0, 7},
             {"ERA title", 600, 300, 1, 3, true, {10}, false, false, 0, 6},
             {"legend", 600, 300, 1, 3, true, {}, false, true, 0, 6},
             {"starter ERA 1.9 on a minor contract", 90, 19, 1, 10, true, {}, true, false, 0, 20},
             {"starter ERA 2.5", 90, 25, 1, 10, true, {}, false, false, 0, 14},
             {"starter ERA 3.2", 90, 32, 1, 10, true, {}, false, false, 0, 10},
             {"reliever ERA 1.9", 90, 19, 1, 10, false, {}, false, false, 0, 7},
             {"reliever ERA 2.5", 90, 25, 1, 10, false, {}, false, false, 0, 4},
             {"reliever ERA 3.2", 90, 32, 1, 10, false, {}, false, false, 0, 2},
             {"level 3 without innings: 2.5 rounds to even", 0, 0, 3, 1, true, {}, false, false, 0, 2},
             {"level 1 without innings", 0, 0, 1, 1, true, {}, false, false, 0, 2},
             {"reliever without innings earns no ERA floor", 0, 0, 1, 1, false, {}, false, false, 0, 1},
             {"rookie without innings", 0, 0, 0, 1, true, {}, false, false, 3, 3},
             {"seasons count of 0 read as 1", 600, 300, 1, 0, true, {}, false, false, 0, 8},
         }) {
        auto p = Pitcher(c.innings, c.runs, c.level, c.starter);
        p->SeasonsCount = c.seasons;
        p->ListTitles = c.titles;
        p->Potential = c.potential;
        // Only rows marked minor get a contract here; the others are priced with whatever the
        // helper left in place.
        if (c.minor) p->CurrentContract = std::make_shared<SportsContract>(1, 1.0, false, true);
        if (c.legendary) p->UniqueId = "legend";
        EXPECT_EQ(p->GetPlayerPrice(), c.price) << c.what;
    }
    // An international contract is checked apart from the table because its flag is set on the
    // contract after construction.
    auto international = Pitcher(9, 3);
    international->CurrentContract = std::make_shared<SportsContract>(1, 1.0, false, false);
    international->CurrentContract->isInternational = true;
    EXPECT_EQ(international->GetPlayerPrice(), 6) << "rated 83";
}

// Every ratio of a pitcher who never recorded an out or played a game.
TEST_F(PitcherTest, APitcherWithoutInningsGetsTheFallbacks) {
    // Four runs without a recorded out is the awkward case: a plain 9 * runs / innings would
    // divide by zero and give infinity.
    auto p = Pitcher(0, 4);
    p->initialHits = 5;
    p->initialBaseOnBall = 2;
    p->InitialGames = 0;
    // The lambdas hold p by reference and run only in the loop below, so p must outlive the list
    // and its fields must be set before the loop. Returning double lets readers of different
    // numeric types share one table.
    const std::vector<std::pair<const char*, std::function<double()>>> readers{
        {"Era", [&] { return p->Era(); }},
        {"SeasonEra", [&] { return p->SeasonEra(); }},
        {"Whip", [&] { return p->Whip(); }},
        {"SeasonWhip", [&] { return p->SeasonWhip(); }},
        {"SeasonK9", [&] { return p->SeasonK9(); }},
        {"SeasonBb9", [&] { return p->SeasonBb9(); }},
        {"SeasonHr9", [&] { return p->SeasonHr9(); }},
        {"CareerK9", [&] { return p->CareerK9(); }},
        {"CareerBb9", [&] { return p->CareerBb9(); }},
        {"StrikeoutsPerNine", [&] { return p->StrikeoutsPerNine(); }},
        {"WalksPerNine", [&] { return p->WalksPerNine(); }},
        {"SeasonFip", [&] { return p->SeasonFip(); }},
        {"CareerFip", [&] { return p->CareerFip(); }},
        {"CareerVorp", [&] { return p->CareerVorp(); }},
        {"WinningPercentage", [&] { return p->WinningPercentage(); }},
        {"GetSeasonVorp", [&] { return p->GetSeasonVorp(4.5); }},
        {"GetSeasonWar", [&] { return p->GetSeasonWar(4.5); }},
        {"GetSeasonQuickWar", [&] { return p->GetSeasonQuickWar(); }},
        {"GetCareerQuickWar", [&] { return p->GetCareerQuickWar(); }},
        {"GetCareerVorpOnSeasonBase", [&] { return p->GetCareerVorpOnSeasonBase(); }},
        {"GetProjectedWar", [&] { return p->GetProjectedWar(); }},
        {"GetBestPitcherWorldScore", [&] { return p->GetBestPitcherWorldScore(); }},
    };
    // The exact comparison is deliberate: NaN equals nothing and infinity is not 0, so an
    // unguarded division in any reader fails here under its name.
    for (const auto& [name, read] : readers) EXPECT_EQ(read(), 0.0) << name;
    EXPECT_NEAR(p->OppAverage(), 5.0 / 7, 1e-15) << "hits over batters faced, who are only hits and walks";
    EXPECT_EQ(p->GetPlayerRating(), 0);
    EXPECT_EQ(p->GetPlayerPrice(), 2);
    EXPECT_FALSE(p->ShouldRetireBecauseOfPerformance());
    EXPECT_FALSE(p->IsCloser());
    // The first IsCloser check is on a starter; switching the role makes the second one reach the
    // save rate, where zero attempts must not count as a perfect record.
    p->IsStarter = false;
    EXPECT_FALSE(p->IsCloser()) << "no save attempts at all";
    EXPECT_EQ(p->GetPlayerArchetype(), BaseballPlayer::PlayerArchetype::None);
    // With no hits and no walks there are no batters faced either, so this ratio needs its own
    // zero fallback.
    EXPECT_EQ(Pitcher(0, 0)->OppAverage(), 0);
}

TEST_F(PitcherTest, RelieversTireTwiceAsFast) {
    auto starter = Pitcher(100, 40);
    auto reliever = Pitcher(100, 40, 1, false);
    // Fifteen pitches cost the starter 15 energy and the reliever 30. The later 60 would cost the
    // reliever 120 of his remaining 70, so the result also proves that energy stops at 0 instead
    // of going negative.
    starter->IncreasePitchesInGame(15);
    reliever->IncreasePitchesInGame(15);
    EXPECT_EQ(starter->Energy, 85);
    EXPECT_EQ(reliever->Energy, 70);
    reliever->IncreasePitchesInGame(60);
    EXPECT_EQ(reliever->Energy, 0);
}

TEST_F(PitcherTest, CloserByDesignationOrRate) {
    struct Case {
        bool starter, designated;
        int seasonAttempts, seasonSaves, initialAttempts, initialSaves;
        bool closer;
    };
    // A starter is never a closer, even when designated, and a designated reliever needs no saves.
    // Otherwise six season attempts are enough to judge by the season alone: 5/6 passes, while 4/6
    // fails despite a 20/20 career. With only five attempts the earlier record matters too, so 5/5
    // fails beside 5/10 and passes beside 5/5.
    for (Case c : {Case{true, true, 10, 10, 0, 0, false}, Case{false, true, 0, 0, 0, 0, true},
                   Case{false, false, 6, 5, 0, 0, true}, Case{false, false, 6, 4, 20, 20, false},
                   Case{false, false, 5, 5, 10, 5, false}, Case{false, false, 5, 5, 5, 5, true},
                   Case{false, false, 0, 0, 0, 0, false}}) {
        auto p = Pitcher(100, 40, 1, c.starter);
        p->IsSetAsCloser = c.designated;
        p->SeasonSavesAttempts = c.seasonAttempts;
        p->SeasonSaves = c.seasonSaves;
        p->InitialSavesAttempts = c.initialAttempts;
        p->InitialSaves = c.initialSaves;
        EXPECT_EQ(p->IsCloser(), c.closer) << c.seasonSaves << "/" << c.seasonAttempts << " then "
                                           << c.initialSaves << "/" << c.initialAttempts;
    }
}

TEST_F(PitcherTest, GameEndDecisionsAndSaves) {
    struct Case {
        bool won, isStarter, isCloser, credited;
        int wins, losses, saves, attempts;
    };
    // The role passed to FinishGame steers the bookkeeping. A starter gets a win or loss only when
    // credited. A closer gets a save attempt either way and a save when the team wins, but no loss
    // even when credited with one. A credited pitcher in neither role changes only the games
    // count.
    for (Case c : {Case{true, true, false, true, 1, 0, 0, 0}, Case{true, true, false, false, 0, 0, 0, 0},
                   Case{false, true, false, true, 0, 1, 0, 0}, Case{false, false, true, true, 0, 0, 0, 1},
                   Case{true, false, true, false, 0, 0, 1, 1}, Case{true, false, false, true, 0, 0, 0, 0}}) {
        auto p = Pitcher(100, 40);
        // Scripted inside the loop because each case finishes a game and so needs its own roll.
        RandomSource::ScriptInts({60}); // the recovery roll of a player who played
        p->FinishGame(c.won, true, c.isStarter, c.isCloser, c.credited);
        EXPECT_EQ(p->SeasonGames, 1);
        EXPECT_EQ(p->SeasonWins, c.wins);
        EXPECT_EQ(p->SeasonLoses, c.losses);
        EXPECT_EQ(p->SeasonSaves, c.saves);
        EXPECT_EQ(p->SeasonSavesAttempts, c.attempts);
    }
}

TEST_F(PitcherTest, GameScoresAndQualityStarts) {
    auto p = Pitcher(100, 40);
    // The order matters: 60 is neither first nor last, so reading back 60 shows that the kept
    // score is the highest since the last reset, not the most recent one.
    for (int score : {45, 60, 50}) p->AddGameScore(score);
    EXPECT_EQ(p->LastGameScore(), 60);
    EXPECT_EQ(p->SeasonQualityStartsCount, 1) << "exactly 60 is a quality start";
    p->AddGameScore(0);
    EXPECT_EQ(p->LastGameScore(), 0) << "0 resets the kept score";
    // The setter still counts a quality start, taking the total from 1 to 2, although it leaves
    // the season list alone.
    p->SetLastGameScore(70);
    EXPECT_EQ(p->LastGameScore(), 70);
    EXPECT_EQ(p->SeasonQualityStartsCount, 2);
    EXPECT_EQ(p->GetListSeasonGameScore(), (std::vector<int32_t>{45, 60, 50, 0})) << "the setter appends nothing";
}

TEST_F(PitcherTest, Evolution) {
    struct Case {
        int level;
        bool starter;
        double innings;
        int runs, wins, newLevel;
    };
    // Innings limits are exclusive, with pairs on both sides: 16.3 promotes a level 0 reliever and
    // 16 does not, 80.3 promotes a level 1 starter and 80 does not. Level 0 ignores the ERA, as 30
    // runs in 32 innings still promotes. At level 1 eight wins can replace the innings, but an ERA
    // of 2.8 (28 runs in 90 innings) blocks even nine wins. Level 2 does not rise here however
    // good the season.
    for (Case c : {Case{0, true, 32, 30, 0, 1}, Case{0, true, 31.6, 0, 0, 0}, Case{0, false, 16.3, 20, 0, 1},
                   Case{0, false, 16, 0, 0, 0}, Case{1, true, 80.3, 20, 0, 2}, Case{1, true, 80, 20, 0, 1},
                   Case{1, true, 50, 10, 8, 2}, Case{1, false, 24.3, 5, 0, 2}, Case{1, false, 24, 5, 0, 1},
                   Case{1, true, 90, 28, 9, 1}, Case{1, true, 0, 0, 8, 2}, Case{2, true, 200, 10, 20, 2}}) {
        auto p = Pitcher(300, 100, c.level, c.starter);
        p->SeasonInningsPlayed = c.innings;
        p->seasonRuns = c.runs;
        p->SeasonWins = c.wins;
        p->EvolvePlayerIfNeeded();
        EXPECT_EQ(p->PlayerLevel, c.newLevel) << c.level << " " << c.innings << " IP " << c.runs << " R " << c.wins << " W";
    }
}

TEST_F(PitcherTest, SeasonEndFoldsAndKeepsTheBestSeason) {
    auto p = Pitcher(300, 100);
    p->Age = 25;
    p->SeasonInningsPlayed = 150.6;
    p->seasonStrikeouts = 140;
    p->SeasonWins = 12;
    p->SeasonLoses = 7;
    p->SeasonSaves = 1;
    p->SeasonSavesAttempts = 2;
    p->SeasonNotEarnedRuns = 6;
    p->seasonRuns = 60;
    p->SeasonQualityStartsCount = 14;
    p->SeasonCompleteGames = 2;
    p->SeasonShutouts = 1;
    // The earlier best of 200 strikeouts beats this season's 140, so it must survive, while the
    // other maxima are taken from this season.
    p->MaxKs = 200;
    p->ListTitles = {BaseballPitcher::PITCHER_TITLE_ALL_STAR};
    for (int score : {55, 81, 40}) p->AddGameScore(score);
    // Read before the update so it can be compared afterwards. The career ERA already includes the
    // running season, so moving those numbers into the initial fields must neither drop them nor
    // count them twice.
    const double era = p->Era();

    p->UpdatePlayerAfterSeason(false);

    // The best-innings record keeps whole innings only, so 150.6 becomes 150, whereas the career
    // total below keeps its two outs: 300 + 150.6 = 450.6.
    EXPECT_EQ(p->MaxIps, 150);
    EXPECT_EQ(p->MaxKs, 200);
    EXPECT_EQ(p->MaxWins, 12);
    EXPECT_EQ(p->MaxSaves, 1);
    EXPECT_EQ(p->MaxGamescore, 81);
    EXPECT_NEAR(p->InitialInningsPlayed, 450.6, 1e-9);
    EXPECT_EQ(p->SeasonInningsPlayed, 0);
    EXPECT_EQ(p->InitialWins, 12);
    EXPECT_EQ(p->InitialSavesAttempts, 2);
    EXPECT_EQ(p->InitialNotEarnedRuns, 6);
    EXPECT_DOUBLE_EQ(p->Era(), era);
    EXPECT_EQ(p->SeasonQualityStartsCount + p->SeasonCompleteGames + p->SeasonShutouts + p->LastGameScore(), 0);
    EXPECT_TRUE(p->ListSeasonGameScores.empty());
    EXPECT_EQ(p->PlayerLevel, 3) << "an all-star";
}

TEST_F(PitcherTest, RetirementReadiness) {
    struct Case {
        int age;
        bool starter;
        double innings;
        bool ready;
    };
    // Both conditions must hold: an age of 33 and a workload above a limit that depends on the
    // role, more than 600 innings for starters and more than 160 for relievers. Age 32 fails even
    // with 900 innings.
    for (Case c : {Case{33, true, 601, true}, Case{32, true, 900, false}, Case{33, true, 600, false},
                   Case{33, false, 161, true}, Case{33, false, 160, false}}) {
        auto p = Pitcher(c.innings, 0, 1, c.starter);
        p->Age = c.age;
        EXPECT_EQ(p->IsReadyForRetirement(), c.ready) << c.age << " " << c.innings;
    }
    EXPECT_TRUE(Pitcher(90, 56)->ShouldRetireBecauseOfPerformance()) << "ERA 5.6";
    EXPECT_FALSE(Pitcher(90, 55)->ShouldRetireBecauseOfPerformance()) << "ERA 5.5";
}

TEST_F(PitcherTest, ComparatorsOrderRotationAndBullpen) {
    auto rotationSlow = Pitcher(100, 40);
    rotationSlow->Name = "A";
    rotationSlow->SeasonInningsPlayed = 90;
    rotationSlow->seasonRuns = 40; // 4.0
    auto rotationAce = Pitcher(100, 40);
    rotationAce->Name = "B";
    rotationAce->SeasonInningsPlayed = 90;
    rotationAce->seasonRuns = 20; // 2.0
    auto reliever = Pitcher(100, 40, 1, false);
    reliever->Name = "C";
    reliever->SeasonInningsPlayed = 9;
    reliever->seasonRuns = 1; // 1.0, but too few innings for the all-star key
    // A starter by role who has been moved to the bullpen. The ERA comparators have to place him
    // among the relievers.
    auto moved = Pitcher(100, 40);
    moved->Name = "D";
    moved->IsSetAsReliever = true;
    moved->SeasonInningsPlayed = 30;
    moved->seasonRuns = 10; // 3.0
    // Takes the list by value, so every comparator starts from the same staff order, and the
    // stable sort makes ties predictable. The result is the names joined in sorted order.
    auto names = [](std::vector<std::shared_ptr<BaseballPitcher>> list, auto comparator) {
        std::stable_sort(list.begin(), list.end(), comparator);
        std::string out;
        for (const auto& p : list) out += p->Name;
        return out;
    };
    // The starting order C, A, D, B matches none of the expected strings, so a comparator that
    // treats everyone as equal would fail.
    const std::vector<std::shared_ptr<BaseballPitcher>> staff{reliever, rotationSlow, moved, rotationAce};
    // Rotation members come first by rising ERA, B at 2.0 and A at 4.0, then the bullpen by the
    // same rule. The next comparator swaps the two groups. The all-star one puts C behind D
    // despite the better ERA, because of his nine innings.
    EXPECT_EQ(names(staff, BaseballPitcher::STARTERS_ERA_COMPARATOR), "BACD");
    EXPECT_EQ(names(staff, BaseballPitcher::BULLPEN_ERA_COMPARATOR), "CDBA");
    EXPECT_EQ(names(staff, BaseballPitcher::BULLPEN_ALL_STAR_COMPARATOR), "DCBA");
    EXPECT_EQ(names(staff, BaseballPitcher::BULLPEN_COMPARATOR), "ABCD");
}

TEST_F(PitcherTest, TextForms) {
    auto p = Pitcher(100, 40);
    p->InitialWins = 3;
    p->SeasonWins = 5;
    p->SeasonLoses = 3;
    p->SeasonInningsPlayed = 12.3;
    p->seasonHits = 10;
    p->seasonRuns = 4;
    p->seasonStrikeouts = 45;
    // The wins shown are career plus season, 3 + 5, while innings, hits and runs are the season's
    // own.
    EXPECT_EQ(p->ToString(), "Lanza 8 wins 12.3IP 10H 4R");
    // Whole innings make the ERA exact: 4 * 9 / 12 = 3.000. With 12.3, meaning twelve and a third,
    // it would print as 2.919.
    p->SeasonInningsPlayed = 12;
    EXPECT_EQ(p->GetNotableFactsAboutPlayer(), "5-3 45K 3.000ERA");
    // The role picks the leading figure: win-loss for a starter, saves out of attempts for a
    // reliever. A title is appended after a dash.
    p->IsStarter = false;
    p->SeasonSaves = 7;
    p->SeasonSavesAttempts = 9;
    p->ListTitles = {BaseballPitcher::PITCHER_TITLE_MVP};
    EXPECT_EQ(p->GetNotableFactsAboutPlayer(), "7/9 SV 45K 3.000ERA - MVP");
    EXPECT_EQ(p->GetPositionLetter(), "RP");
    EXPECT_TRUE(p->IsPlayingAtPosition("RP"));
}

TEST_F(PitcherTest, TitlesOfAPitcher) {
    auto p = Pitcher(100, 40);
    p->AddTitle(0);
    EXPECT_TRUE(p->ListTitles.empty()) << "ids of 0 or less are ignored";
    // Being a candidate lifts level and popularity at once but must not make IsMvp true.
    p->AddTitle(BaseballPitcher::PITCHER_TITLE_MVP_CANDIDATE);
    EXPECT_EQ(p->PlayerLevel, 3);
    EXPECT_EQ(p->Popularity, 2);
    EXPECT_FALSE(p->IsMvp());
    p->BecomesAllStar();
    EXPECT_EQ(p->ListTitles.back(), BaseballPitcher::PITCHER_TITLE_ALL_STAR);
}

TEST_F(PitcherTest, GeneratedPitchersLieWithinTheirRanges) {
    for (int level = 0; level <= 3; ++level) {
        // Expected career innings by level, before the 10 percent spread either way and the 0.55
        // share for relievers. A level 0 starter lies between 99 and 121, a level 0 reliever
        // between 54.45 and 66.55.
        const double base = level == 0 ? 110 : (level == 2 ? 660 : (level == 3 ? 770 : 220));
        for (bool starter : {true, false}) {
            for (int i = 0; i < 100; ++i) {
                auto p = BaseballPitcher::GeneratePitcher("Gen", level, starter, 0);
                const std::string at = "level " + std::to_string(level) + (starter ? " SP #" : " RP #") + std::to_string(i);
                const double share = starter ? 1.0 : 0.55;
                EXPECT_EQ(p->IsStarter, starter) << at;
                EXPECT_GE(p->InitialInningsPlayed, share * base * 0.9 - 1e-9) << at;
                EXPECT_LE(p->InitialInningsPlayed, share * base * 1.1 + 1e-9) << at;
                if (starter) {
                    EXPECT_NEAR(p->InitialGames, p->InitialInningsPlayed / 7, p->InitialInningsPlayed / 7 * 0.1 + 1e-9) << at;
                    // The cast drops the fraction because games can be fractional here, being
                    // about a seventh of the innings; the wins are taken off before truncating,
                    // not after.
                    EXPECT_EQ(p->InitialLoses, static_cast<int>(p->InitialGames - p->InitialWins)) << at;
                } else {
                    EXPECT_DOUBLE_EQ(p->InitialGames, 0.5 * p->InitialInningsPlayed) << at;
                    EXPECT_LE(p->InitialSaves, p->InitialSavesAttempts) << at;
                }
                EXPECT_GT(p->initialHits, 0) << at;
                // Runs are bounded by hits, with 100 hits allowing at most 45.1 runs; level 3 is
                // given ten more.
                EXPECT_LE(p->initialRuns, p->initialHits * 0.41 * 1.1 + (level == 3 ? 10 : 0)) << at;
                EXPECT_TRUE(std::isfinite(p->Era())) << at;
                EXPECT_DOUBLE_EQ(p->BaseCareerEra, p->Era()) << at;
                EXPECT_GE(p->GetPlayerRating(), 0) << at;
                EXPECT_LE(p->GetPlayerRating(), 99) << at;
                EXPECT_GE(p->GetPlayerPrice(), 0) << at;
                if (level == 0) {
                    EXPECT_GE(p->Potential, 1) << at;
                    EXPECT_LE(p->GetPlayerPrice(), 20) << at;
                }
            }
        }
    }
    // Reseeding before both calls must give identical JSON, which would show any generated and
    // serialized field that draws on something other than RandomSource.
    RandomSource::Seed(3);
    const std::string first = Platform::Json::Write(*BaseballPitcher::GeneratePitcher("Gen", 0, true, 0));
    RandomSource::Seed(3);
    EXPECT_EQ(Platform::Json::Write(*BaseballPitcher::GeneratePitcher("Gen", 0, true, 0)), first);
}

TEST_F(PitcherTest, TheFillInCoefficientWeakensAndRaisesPotential) {
    // The same seed before each of the three calls gives them the same random draws, so
    // differences come from the last argument alone. Forty seeds vary the plain potential, which
    // matters for the cap: 2 becomes 4, but 4 becomes 5.
    for (uint64_t s = 1; s <= 40; ++s) {
        RandomSource::Seed(s);
        const auto plain = BaseballPitcher::GeneratePitcher("Gen", 0, true, 0.95); // hits coefficient 0.95
        RandomSource::Seed(s);
        const auto fillIn = BaseballPitcher::GeneratePitcher("Gen", 0, true, 0.85); // 1.3 with the fill-in extra
        RandomSource::Seed(s);
        // 0.85f widened to double is about 0.85000002, not equal to the double 0.85. An exact
        // comparison inside the generator would miss the fill-in case for callers that pass a
        // float.
        const auto fromFloat = BaseballPitcher::GeneratePitcher("Gen", 0, true, static_cast<double>(0.85f));
        EXPECT_EQ(fillIn->Potential, std::min(plain->Potential + 2, 5)) << s;
        EXPECT_EQ(fromFloat->Potential, fillIn->Potential) << s;
        EXPECT_GT(fillIn->initialHits, plain->initialHits) << s;
    }
}

} // namespace
