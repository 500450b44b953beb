// League statistics: the team figures over whole rosters, the rankings' order and the leaders'
// measures (totals, rates without a minimum, per-game figures).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/sports/basketball/roster/BasketballTeam.h"
#include "engine/sports/basketball/season/BasketballStatsEngine.h"

using namespace VexoEngine20;
using Stats = BasketballStatsEngine;

namespace {

// Both ids and names come from the one string, so a failed check is easy to trace. Counters that a
// test leaves alone have to start at zero: the null leaders below depend on it.
std::shared_ptr<BasketballPlayer> Player(const std::string& id) {
    auto p = std::make_shared<BasketballPlayer>(Platform::LoadTag{});
    p->Id = id;
    p->Name = id;
    return p;
}

// The list is taken by value and moved in, so the team shares the very player objects the test
// holds. That is why the leader checks can compare pointers instead of ids.
std::shared_ptr<BasketballTeam> Team(const std::string& id, BasketballTeam::PlayerList players) {
    auto t = std::make_shared<BasketballTeam>(Platform::LoadTag{});
    t->Id = id;
    t->SetListPlayers(std::move(players));
    return t;
}

std::vector<std::string> Ids(const Stats::Teams& teams) {
    std::vector<std::string> ids;
    for (const auto& t : teams) ids.push_back(t->Id);
    return ids;
}

TEST(BasketballStatsEngineTest, TeamAveragesCountEveryRosterPlayerAndTotalsSum) {
    auto shooter = Player("s");
    shooter->SeasonFieldGoalsAttempts = 10;
    shooter->SeasonFieldGoalsMade = 5;
    shooter->Season3FieldGoalsAttempts = 4;
    shooter->Season3FieldGoalsMade = 3;
    shooter->SeasonOffensiveRebounds = 2;
    shooter->SeasonDefensiveRebounds = 5;
    shooter->SeasonAssists = 4;
    shooter->SeasonSteals = 1;
    shooter->SeasonBlocks = 2;
    auto bench = Player("b"); // never shot
    bench->SeasonDefensiveRebounds = 3;
    bench->SeasonSteals = 2;
    const auto team = Team("T", {shooter, bench});
    // The rate is a mean of the players' own rates, not makes over attempts: (5/10 + 0) / 2 =
    // 0.25, where pooled shots would give 0.5. Threes go the same way: (3/4 + 0) / 2 = 0.375.
    EXPECT_DOUBLE_EQ(Stats::GetTeamFieldGoalPercentage(*team), 0.25);
    EXPECT_DOUBLE_EQ(Stats::GetTeam3FieldGoalPercentage(*team), 0.375);
    // Offensive and defensive rebounds of both players are added: 2 + 5 + 3 = 10.
    EXPECT_DOUBLE_EQ(Stats::GetTeamTotalRebounds(*team), 10);
    EXPECT_DOUBLE_EQ(Stats::GetTeamTotalAssists(*team), 4);
    EXPECT_DOUBLE_EQ(Stats::GetTeamTotalSteals(*team), 3);
    EXPECT_DOUBLE_EQ(Stats::GetTeamTotalBlocks(*team), 2);

    // With nobody to average over, the mean must come out as 0 and not as 0 / 0, which would be
    // NaN and fail the comparison.
    const auto empty = Team("E", {});
    EXPECT_DOUBLE_EQ(Stats::GetTeamFieldGoalPercentage(*empty), 0);
    EXPECT_DOUBLE_EQ(Stats::GetTeam3FieldGoalPercentage(*empty), 0);
}

TEST(BasketballStatsEngineTest, RankingsPutTheHighestFirstAndKeepTheLeagueOrderOnTies) {
    // One player per team makes the team total equal to his own figure, so the assists passed in
    // decide the ranking directly.
    auto withAssists = [](const std::string& id, int assists) {
        auto p = Player(id + "p");
        p->SeasonAssists = assists;
        p->SeasonBlocks = 1; // equal blocks everywhere
        return Team(id, {p});
    };
    const Stats::Teams league{withAssists("A", 10), withAssists("B", 30), withAssists("C", 10), withAssists("D", 20)};
    // A and C tie on 10 assists and must stay in league order behind B and D; a sort that isn't
    // stable could swap them.
    EXPECT_EQ(Ids(Stats::GetAssistsRank(league)), (std::vector<std::string>{"B", "D", "A", "C"}));
    EXPECT_EQ(Ids(Stats::GetBlocksRank(league)), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(Ids(league), (std::vector<std::string>{"A", "B", "C", "D"})) << "the league is left as it was";
}

TEST(BasketballStatsEngineTest, LeadersByTheirMeasure) {
    // Three-point rate without a minimum of attempts: 1 of 1 beats 60 of 150.
    auto perfect = Player("perfect");
    perfect->Season3FieldGoalsAttempts = 1;
    perfect->Season3FieldGoalsMade = 1;
    perfect->SeasonGames = 1;
    // Volume has 100 steals in 80 games, 1.25 a game, so ranking by totals would pick the wrong
    // man here.
    perfect->SeasonSteals = 2; // 2 a game
    auto volume = Player("volume");
    volume->Season3FieldGoalsAttempts = 150;
    volume->Season3FieldGoalsMade = 60;
    // 200 baskets in 80 games is 2.5 a game against 10 a game for the efficient player, so a
    // per-game ranking would turn this result around.
    volume->SeasonFieldGoalsMade = 200;
    volume->SeasonGames = 80;
    volume->SeasonSteals = 100; // more steals, fewer a game
    volume->SeasonBlocks = 40;
    // Fewer points in all, more a game: the scorer is ranked by the season's total.
    auto efficient = Player("efficient");
    efficient->SeasonFieldGoalsMade = 100;
    efficient->SeasonGames = 10;
    efficient->SeasonBlocks = 5; // 0.5 a game
    efficient->SeasonAssists = 7;
    auto tiedAssists = Player("tied");
    tiedAssists->SeasonAssists = 7;
    const Stats::Teams league{Team("A", {perfect, volume}), Team("B", {efficient, tiedAssists})};

    EXPECT_EQ(Stats::GetBest3ShooterSync(league), perfect);
    EXPECT_EQ(Stats::GetBestScorerSync(league), volume);
    EXPECT_EQ(Stats::GetBestStealerSync(league), perfect);
    EXPECT_EQ(Stats::GetBestBlockerSync(league), volume); // 0.5 a game against 0.5: the first met
    EXPECT_EQ(Stats::GetBestAssisterSync(league), efficient) << "equal totals: the first met";
    // Nobody in this league has a rebound, and a best value of zero gives no leader rather than
    // the first player met.
    EXPECT_EQ(Stats::GetBestRebounderSync(league), nullptr);
    EXPECT_EQ(Stats::GetBestScorer(league).get(), volume) << "the worker's search is the same";
}

// Covers players whose counters are all zero and a team without players in the same league;
// neither may yield a leader or break the search.
TEST(BasketballStatsEngineTest, BeforeTheFirstGameEveryLeaderIsNone) {
    const Stats::Teams league{Team("A", {Player("a"), Player("b")}), Team("B", {})};
    EXPECT_EQ(Stats::GetBestScorer(league).get(), nullptr);
    EXPECT_EQ(Stats::GetBest3Shooter(league).get(), nullptr);
    EXPECT_EQ(Stats::GetBestRebounder(league).get(), nullptr);
    EXPECT_EQ(Stats::GetBestAssister(league).get(), nullptr);
    EXPECT_EQ(Stats::GetBestStealer(league).get(), nullptr);
    EXPECT_EQ(Stats::GetBestBlocker(league).get(), nullptr);
}

} // namespace
