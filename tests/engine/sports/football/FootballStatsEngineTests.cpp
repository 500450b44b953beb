// The league's statistics: team totals, line and squad averages, rankings and season leaders.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FootballFixtures.h"
#include "engine/sports/football/roster/FootballPlayer.h"
#include "engine/sports/football/roster/FootballTeam.h"
#include "engine/sports/football/season/FootballStatsEngine.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using E = FootballStatsEngine;
using P = FootballPlayer;

namespace {

// Sets just the id and the position, so each test writes the ratings or season counts its own
// check reads.
std::shared_ptr<P> Player(const std::string& id, int position) {
    auto p = std::make_shared<P>(Platform::LoadTag{});
    p->Id = id;
    p->playerPosition = position;
    return p;
}

// The team holds the same shared objects as the caller, so a player can still be changed through
// either handle after the team is built.
std::shared_ptr<FootballTeam> TeamOf(const std::string& id, std::vector<std::shared_ptr<P>> players) {
    auto team = std::make_shared<FootballTeam>();
    team->Id = id;
    team->ListPlayers = std::move(players);
    return team;
}

TEST(FootballStats, LineAveragesCountOnlyTheRatedLinemen) {
    auto a = Player("a", P::POSITION_GUARD);
    a->offensiveLinePassingRating = a->offensiveLineRunningRating = 70;
    auto b = Player("b", P::POSITION_TACKLE);
    b->offensiveLinePassingRating = 71;
    b->offensiveLineRunningRating = 72; // 35 + 36
    auto d = Player("d", P::POSITION_LINEBACKER);
    d->defensiveLinePassingRating = d->defensiveLineRunningRating = 66;
    // The linebacker belongs to the defensive average alone and the kicker to neither, so the
    // offensive divisor is 2 and the defensive one 1. Counting all four players would pull both
    // averages down.
    const auto team = TeamOf("T", {a, b, d, Player("k", P::POSITION_KICKER)});
    EXPECT_EQ(E::GetTeamAverageOLineRating(*team), 70.0) << "141 / 2, truncated";
    EXPECT_EQ(E::GetTeamAverageDLineRating(*team), 66.0);
    // A squad without a rated lineman must give 0 instead of dividing by a count of zero; the
    // empty squad below checks the same for the offence rating.
    EXPECT_EQ(E::GetTeamAverageDLineRating(*TeamOf("E", {Player("x", P::POSITION_KICKER)})), 0.0);
    EXPECT_EQ(E::GetTeamOffenseSquadRating(*TeamOf("N", {})), 0);
}

TEST(FootballStats, TotalsRankingsAndLeaders) {
    // The columns hold ties on purpose (100 passing yards twice, 50 rushing yards twice, 80
    // receiving yards twice, popularity 40 twice), so the rankings test the order of equal teams
    // as well as the sort.
    struct Row {
        int passing, rushing, receiving, fieldGoals, popularity;
    } rows[] = {{100, 50, 80, 2, 40}, {300, 50, 10, 0, 60}, {100, 90, 80, 5, 40}};
    FootballStatsEngine::Teams league;
    for (int i = 0; i < 3; ++i) {
        auto qb = Player("qb" + std::to_string(i), P::POSITION_QUATERBACK);
        auto wr = Player("wr" + std::to_string(i), P::POSITION_WIDE_RECEIVER);
        qb->seasonPassingTotalYards = rows[i].passing;
        // The rushing yards are split over two players to prove that a team figure adds up its
        // whole squad. For 50 the quarterback gets 16 and the receiver the remaining 34, so
        // integer division loses nothing.
        qb->seasonRushingYards = rows[i].rushing / 3;
        wr->seasonRushingYards = rows[i].rushing - rows[i].rushing / 3;
        wr->seasonReceivingYards = rows[i].receiving;
        wr->seasonFgMade = rows[i].fieldGoals;
        league.push_back(TeamOf("T" + std::to_string(i), {qb, wr}));
        league.back()->SetPopularity(rows[i].popularity);
    }
    // The quarterback's 30 and the receiver's 60 come back as 90, so the yards are summed and not
    // averaged over the two players, which would give 45.
    EXPECT_EQ(E::GetTeamAverageRunningYards(*league[2]), 90.0);
    // Reduces a ranking to its team ids, so one comparison checks both the order and that no team
    // is lost or repeated.
    const auto ids = [](const FootballStatsEngine::Teams& teams) {
        std::vector<std::string> out;
        for (const auto& t : teams) out.push_back(t->Id);
        return out;
    };
    using V = std::vector<std::string>;
    // Equal values keep the league's order.
    EXPECT_EQ(ids(E::GetTeamAveragePassingRankings(league)), (V{"T1", "T0", "T2"}));
    // T2 leads with 90; T0 and T1 share 50 and stay in league order.
    EXPECT_EQ(ids(E::GetTeamAverageRunningRankings(league)), (V{"T2", "T0", "T1"}));
    EXPECT_EQ(ids(E::GetTeamAverageReceivingRankings(league)), (V{"T0", "T2", "T1"}));
    EXPECT_EQ(ids(E::GetTeamFieldGoalsMadeRankings(league)), (V{"T2", "T0", "T1"}));
    EXPECT_EQ(ids(E::GetSortedTeamsByPopularity(league)), (V{"T1", "T0", "T2"}));

    EXPECT_EQ(E::GetMostPassingYardsPlayer(league).get()->Id, "qb1");
    EXPECT_EQ(E::GetMostReceivingYardsPlayerSync(league)->Id, "wr0") << "the first met on a tie";
    // This ranks single players, not teams: wr2 has 60 of his team's 90 yards, ahead of wr0 and
    // wr1 with 34 each.
    EXPECT_EQ(E::GetMostRunningYardsPlayerSync(league)->Id, "wr2");
    EXPECT_EQ(E::GetMostFieldGoalsPlayer(league).get()->Id, "wr2");
    // Clearing the counts through the shared players changes the league itself, so this has to
    // come after the field goal checks above.
    for (const auto& t : league)
        for (const auto& p : t->ListPlayers) p->seasonFgMade = 0;
    EXPECT_EQ(E::GetMostFieldGoalsPlayerSync(league), nullptr) << "nobody with a count above 0";
}

TEST(FootballStats, SquadRatingsUseTheElevenOnTheField) {
    // The seed has to be set before the squad is generated, because the generated players depend
    // on the random draws.
    Platform::ScopedRandomSeed seed(3);
    auto team = FootballTest::Generated("G");
    const auto onField = team->GetListPlayersOnOffense(true);
    // The expected value divides by a fixed 11, so the test stops here if the selection has
    // another size.
    ASSERT_EQ(onField.size(), 11u);
    int sum = 0;
    for (const auto& p : onField) sum += p->GetPlayerRating();
    // Integer division on both sides: a sum of 800, for example, gives 72 and not 72.7.
    EXPECT_EQ(E::GetTeamOffenseSquadRating(*team), sum / 11);
    // A reserve's rating changes nothing.
    auto reserve = Player("reserve", P::POSITION_QUATERBACK);
    // The new quarterback has no ratings set, so he should not displace a starter. An average over
    // the whole list would shift, since both its sum and its divisor change.
    team->ListPlayers.push_back(reserve);
    EXPECT_EQ(E::GetTeamOffenseSquadRating(*team), sum / 11);
}

} // namespace
