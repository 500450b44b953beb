/*
 * Checks the state that a team carries through a season: its streak and last results, money,
 * popularity and Elo, names, coach, rivalry, awards and roster. Results enter through
 * UpdateStreak, whose flags are win, playoffs and tie, and come out as short strings and overall
 * counters. The damaged-streak and money tests push stored values to their limits, and the roster
 * test relies on TestTeam's payroll sums to work out the money left to spend.
 */
#include <gtest/gtest.h>

#include "TestLeague.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;
using Platform::RandomSource;

namespace {

struct TeamTest : ::testing::Test {
    static void SetUpTestSuite() { Testing::RegisterRecords(); }
    Platform::ScopedRandomSeed seed{99};
};

// A streak is a letter and a count, and L10 holds a letter and a # for each of the last ten
// decided games. In the eleven-game row the opening W drops out of L10. Twelve wins show that the
// streak keeps counting past ten, and WWT that a tie leaves both strings alone.
TEST_F(TeamTest, StreaksAndLastTen) {
    struct Case {
        const char* results; // W, L, T (tie)
        const char* streak;
        const char* l10;
    };
    const Case cases[] = {
        {"", "/", ""},
        {"W", "W1", "W#"},
        {"L", "L1", "L#"},
        {"WWWWWL", "L1", "W#W#W#W#W#L#"},
        {"LLW", "W1", "L#L#W#"},
        {"LLL", "L3", "L#L#L#"},
        {"WWT", "W2", "W#W#"},
        {"WLLLLLLLLLW", "W1", "L#L#L#L#L#L#L#L#L#W#"},
        {"WWWWWWWWWWWW", "W12", "W#W#W#W#W#W#W#W#W#W#"},
    };
    for (const Case& c : cases) {
        TestTeam team;
        for (const char* r = c.results; *r; ++r) team.UpdateStreak(*r == 'W', false, *r == 'T');
        EXPECT_EQ(team.Streak, c.streak) << c.results;
        EXPECT_EQ(team.L10, c.l10) << c.results;
    }
}

// Playoff games count in the overall totals as well as in their own. The two wins are the playoff
// win and the won tie, and that last one changes neither the streak nor L10.
TEST_F(TeamTest, OverallRecordCountsTiesAndPlayoffs) {
    TestTeam team;
    team.UpdateStreak(true, true, false);
    team.UpdateStreak(false, true, false);
    team.UpdateStreak(false, false, true);
    team.UpdateStreak(true, false, true); // a "won" tie counts as a win and stops there
    EXPECT_EQ(team.OverallWins, 2);
    EXPECT_EQ(team.OverallPlayoffsWins, 1);
    EXPECT_EQ(team.OverallLosses, 1);
    EXPECT_EQ(team.OverallPlayoffsLosses, 1);
    EXPECT_EQ(team.OverallTies, 1);
    EXPECT_EQ(team.Streak, "L1");
    EXPECT_EQ(team.L10, "W#L#");
}

// The count is read back from the stored text, so a value that is not a number, or does not fit an
// int, must not break the update; it starts again at 1.
TEST_F(TeamTest, DamagedStreakRestartsItsCount) {
    struct Case {
        const char* stored;
        bool win;
        const char* streak;
    } cases[] = {
        {"Wxx", true, "W1"},
        {"W2147483647", true, "W2147483647"}, // at the int limit: stays, never wraps
        {"W2147483648", true, "W1"},          // past it: damaged, restarts
        {"L2147483647", false, "L2147483647"},
    };
    for (const auto& c : cases) {
        TestTeam team;
        team.Streak = c.stored;
        team.UpdateStreak(c.win, false, false);
        EXPECT_EQ(team.Streak, c.streak) << c.stored;
    }
}

TEST_F(TeamTest, MoneyPopularityPointsAndElo) {
    TestTeam team;
    EXPECT_EQ(team.Id.size(), 7u);
    EXPECT_DOUBLE_EQ(team.TeamMoney(), 180);
    // Setting a negative amount gives 0, but a negative bonus may take the balance below it, as
    // the next step shows.
    team.SetTeamMoney(-10);
    EXPECT_DOUBLE_EQ(team.TeamMoney(), 0);
    team.AddMoneyBonus(-25.5);
    EXPECT_DOUBLE_EQ(team.TeamMoney(), -25.5);

    team.AddPopularity(-100);
    EXPECT_EQ(team.Popularity(), 1);
    team.AddPopularity(20000);
    EXPECT_EQ(team.Popularity(), 10000);
    team.SetPopularity(0);
    EXPECT_EQ(team.Popularity(), 1);

    team.AddTrainingPoints(-1000);
    EXPECT_EQ(team.TrainingPoints, 0);
    team.AddTrainingPoints(75);
    EXPECT_EQ(team.TrainingPoints, 75);

    // Elo is a whole number fed by fractional bonuses. With a start of 1200, cutting the running
    // sum down after each call would give 1212 and then 1211, and fail.
    team.addElo(12.9);
    team.addElo(-0.9);
    EXPECT_EQ(team.Elo, 1212);
    team.addElo(1e300); // a runaway bonus stops at the limit instead of wrapping
    EXPECT_EQ(team.Elo, INT32_MAX);
    // Called twice because a bonus held to the int range takes the maximum only to -1 the first
    // time.
    team.addElo(-1e300);
    team.addElo(-1e300);
    EXPECT_EQ(team.Elo, INT32_MIN);
}

// The trigram counts characters, not bytes: the accented first letter takes two bytes in UTF-8 but
// is one of the three, and is upper-cased too. Shorter city names are returned whole.
TEST_F(TeamTest, NamesAndTrigram) {
    using Case = std::pair<const char*, const char*>;
    for (auto [city, trigram] : {Case{"Seattle", "SEA"}, Case{"LA", "LA"}, Case{"", ""}, Case{"\xc3\xa9vora", "\xc3\x89VO"}}) {
        TestTeam team(city, "Owls");
        EXPECT_EQ(team.Trigram(), trigram) << city;
    }
    TestTeam team("Seattle", "Owls");
    EXPECT_EQ(team.getTeamCompleteName(false), "The Seattle Owls");
    EXPECT_EQ(team.getTeamCompleteName(true), "the Seattle Owls");
    EXPECT_EQ(team.ToString(), "Seattle Owls");
    EXPECT_EQ(team.GetId(), team.Id);
}

// A row with no games must give a percentage of 0 instead of dividing by zero. Resetting the
// playoffs leaves the regular wins in place, while the full reset also puts the streak back to
// "-".
TEST_F(TeamTest, StandingsRow) {
    SportsTeamStats row("T");
    EXPECT_EQ(row.Streak, "-");
    EXPECT_DOUBLE_EQ(row.Percentage(), 0);
    row.Wins = 3;
    row.Loses = 1;
    row.PlayoffsWins = 2;
    EXPECT_DOUBLE_EQ(row.Percentage(), 0.75);
    row.ReinitPlayoffsStats();
    EXPECT_EQ(row.PlayoffsWins, 0);
    EXPECT_EQ(row.Wins, 3);
    row.Streak = "W3";
    row.ReinitStats();
    EXPECT_EQ(row.Wins + row.Loses, 0);
    EXPECT_EQ(row.Streak, "-");
}

// The rows mark the ends of the roll bands: 1-60 gives strategy 0, 61-70 gives 5, 71-80 gives 4,
// 81-90 gives 3, 91-96 gives 2 and 97-100 gives 1.
TEST_F(TeamTest, ChangeCoachDrawsAStrategy) {
    struct Case {
        int roll, strategy;
    };
    for (Case c : {Case{1, 0}, {60, 0}, {61, 5}, {70, 5}, {71, 4}, {80, 4}, {81, 3}, {90, 3}, {91, 2}, {96, 2},
                   {97, 1}, {100, 1}}) {
        TestTeam team;
        RandomSource::ScriptInts({c.roll});
        team.ChangeCoach("Ada");
        EXPECT_EQ(team.EconomyStrategy, c.strategy) << c.roll;
        EXPECT_EQ(team.CoachName, "Ada");
        EXPECT_TRUE(team.EconomyIsRebuilding);
    }
    // The coach name set here survives the change, yet the strategy is still drawn and the
    // rebuilding flag still set.
    TestTeam team;
    team.CoachName = "Old Vantrel";
    RandomSource::ScriptInts({62});
    team.ChangeCoach("Ada");
    EXPECT_EQ(team.CoachName, "Old Vantrel");
    EXPECT_EQ(team.EconomyStrategy, SportsTeam::ECONOMY_STRATEGY_NEGOTIATE);
    EXPECT_TRUE(team.EconomyIsRebuilding);
}

TEST_F(TeamTest, RivalryAwardsAndRoster) {
    TestTeam team;
    team.createNewRival("R");
    team.HasPlayedAgainstRival(true, true);
    team.HasPlayedAgainstRival(true, false);
    EXPECT_EQ(team.HasRecentlyWonAgainstRival, std::optional<bool>(false));
    // With false as the first argument the win is not counted and the recent result goes back to
    // unknown.
    team.HasPlayedAgainstRival(false, true);
    EXPECT_FALSE(team.HasRecentlyWonAgainstRival.has_value());
    EXPECT_EQ(team.RivalryWins, 1);
    EXPECT_EQ(team.RivalryLosses, 1);

    team.AddAwardTitle(SportsTeam::AWARD_WORLD_CUP);
    // Added twice on purpose: a repeated title is stored again, so the list has two entries.
    team.AddAwardTitle(SportsTeam::AWARD_WORLD_CUP);
    EXPECT_TRUE(team.hasAward(SportsTeam::AWARD_WORLD_CUP));
    EXPECT_FALSE(team.hasAward(SportsTeam::AWARD_COACH_YEAR));
    EXPECT_EQ(team.ListTeamTitles.size(), 2u);

    auto restricted = std::make_shared<TestPlayer>();
    restricted->CurrentContract = std::make_shared<SportsContract>(2, 10, false, false);
    restricted->CurrentContract->IsRestrictedByFa = true;
    auto free = std::make_shared<TestPlayer>();
    free->CurrentContract = std::make_shared<SportsContract>(1, 5, false, false);
    team.AddNewPlayer(restricted, false);
    team.AddNewPlayer(free, false);
    team.AddNewPlayer(std::make_shared<TestPlayer>(), false);
    EXPECT_TRUE(team.HasPlayer(*free));
    // The payroll is 10 + 5, plus nothing for the player without a contract, which leaves 180 - 15
    // = 165. For extensions next year's payroll counts, and only the two-year contract reaches it:
    // 180 - 10 = 170.
    EXPECT_DOUBLE_EQ(team.currentPayroll(), 15);
    EXPECT_DOUBLE_EQ(team.moneyForFreeAgents(), 165);
    EXPECT_DOUBLE_EQ(team.moneyForExtension(), 170);
    // Returns how many restrictions it lifted, so a second call finds none.
    EXPECT_EQ(team.ResetFaContracts(), 1);
    EXPECT_EQ(team.ResetFaContracts(), 0);

    team.RemoveGivenPlayers({free});
    EXPECT_FALSE(team.HasPlayer(*free));
    EXPECT_EQ(team.ListPlayers.size(), 2u);
}

} // namespace
