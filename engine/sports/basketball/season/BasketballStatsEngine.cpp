/*
 * Computes team figures, team rankings and season leaders on demand from the players' season
 * counters, keeping no state of its own. A small function gives one player's figure; the roster
 * helpers sum or average it, RankBy orders teams by the result, and Leader searches the league for
 * the highest single value. The public methods just pair a figure with one of these helpers. The
 * leader searches come in a direct form and a form on a worker thread, and both use the same
 * figure functions, so they agree on the same data.
 */
#include "engine/sports/basketball/season/BasketballStatsEngine.h"

#include <algorithm>
#include <utility>

#include "engine/sports/basketball/roster/BasketballPlayer.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"

namespace VexoEngine20 {

namespace {

using Teams = BasketballStatsEngine::Teams;
using PlayerPtr = BasketballStatsEngine::PlayerPtr;
using TeamFigure = double (*)(const BasketballTeam&);
using PlayerFigure = double (*)(const BasketballPlayer&);

// Empty roster slots are skipped, and an empty roster gives 0.
template <class F>
double SumOverRoster(const BasketballTeam& team, F figure) {
    double sum = 0;
    for (const auto& p : team.ListPlayers)
        if (p) sum += figure(*p);
    return sum;
}

template <class F>
double AverageOverRoster(const BasketballTeam& team, F figure) {
    // Returns early because an empty roster would otherwise mean dividing 0 by 0.
    if (team.ListPlayers.empty()) return 0;
    // This is the mean of the players' rates, not made shots over attempts: rates of 50, 40 and 0
    // give 30, however many shots each player took.
    return SumOverRoster(team, figure) / static_cast<double>(team.ListPlayers.size());
}

// Computes each team's figure once and sorts the stored values, so comparisons do not walk the
// rosters again. The input list stays untouched, and null teams are left out of the result.
Teams RankBy(const Teams& listTeams, TeamFigure figure) {
    struct Ranked {
        BasketballStatsEngine::TeamPtr team;
        double value;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(listTeams.size());
    for (const auto& t : listTeams)
        if (t) ranked.push_back({t, figure(*t)});
    // The stable sort keeps ties in league order: figures of 30, 45 and 30 for A, B and C give B,
    // A, C.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.value > b.value; });
    Teams sorted;
    sorted.reserve(ranked.size());
    for (auto& r : ranked) sorted.push_back(std::move(r.team));
    return sorted;
}

PlayerPtr Leader(const Teams& listTeams, PlayerFigure figure) {
    PlayerPtr best;
    // Starting from 0 with a strict comparison means a figure of 0 cannot lead and the first of
    // equals stays. Figures of 12, 15 and 15 give the second player; if nobody is above 0, the
    // result is null.
    double bestValue = 0;
    for (const auto& t : listTeams) {
        if (!t) continue;
        for (const auto& p : t->ListPlayers) {
            if (!p) continue;
            const double value = figure(*p);
            if (value > bestValue) {
                best = p;
                bestValue = value;
            }
        }
    }
    return best;
}

std::future<PlayerPtr> LeaderOnWorker(const Teams& listTeams, PlayerFigure figure) {
    // The team list is captured by value, so the caller's vector may go away and the teams stay
    // alive, but the rosters are still read live. The launch policy forces a separate thread.
    // Destroying the returned future waits for the search to end, so ignoring the result turns the
    // call into a blocking one.
    return std::async(std::launch::async, [listTeams, figure] { return Leader(listTeams, figure); });
}

// Plain functions rather than capturing lambdas, since PlayerFigure is a function pointer. They
// also bring the counters to the common type double.
double Points(const BasketballPlayer& p) { return p.GetSeasonPointsMade(); }
double ThreeRate(const BasketballPlayer& p) { return p.Get3SeasonFieldGoalPercentage(); }
double Rebounds(const BasketballPlayer& p) { return p.GetSeasonRebounds(); }
double Assists(const BasketballPlayer& p) { return p.SeasonAssists; }
double StealsPerGame(const BasketballPlayer& p) { return p.GetSeasonStealsPerGame(); }
double BlocksPerGame(const BasketballPlayer& p) { return p.GetSeasonBlocksPerGame(); }

} // namespace

double BasketballStatsEngine::GetTeamFieldGoalPercentage(const BasketballTeam& team) {
    return AverageOverRoster(team, [](const BasketballPlayer& p) { return p.GetSeasonFieldGoalPercentage(); });
}

double BasketballStatsEngine::GetTeam3FieldGoalPercentage(const BasketballTeam& team) {
    // Uses the same figure as the three-point leader search, so the team value and the leader rest
    // on one definition.
    return AverageOverRoster(team, ThreeRate);
}

double BasketballStatsEngine::GetTeamTotalRebounds(const BasketballTeam& team) { return SumOverRoster(team, Rebounds); }
double BasketballStatsEngine::GetTeamTotalAssists(const BasketballTeam& team) { return SumOverRoster(team, Assists); }
// Adds up season totals, while the leader search for steals compares per-game values. The player
// with the most steals is therefore not necessarily the leader.
double BasketballStatsEngine::GetTeamTotalSteals(const BasketballTeam& team) {
    return SumOverRoster(team, [](const BasketballPlayer& p) { return double(p.SeasonSteals); });
}
// Totals here too, against a per-game figure for the leading blocker.
double BasketballStatsEngine::GetTeamTotalBlocks(const BasketballTeam& team) {
    return SumOverRoster(team, [](const BasketballPlayer& p) { return double(p.SeasonBlocks); });
}

// The ranking takes the public team method as its figure, so a team's place matches the value
// shown for it.
Teams BasketballStatsEngine::GetFieldGoalPercentageRank(const Teams& listTeams) {
    return RankBy(listTeams, GetTeamFieldGoalPercentage);
}
Teams BasketballStatsEngine::Get3FieldGoalPercentageRank(const Teams& listTeams) {
    return RankBy(listTeams, GetTeam3FieldGoalPercentage);
}
Teams BasketballStatsEngine::GetReboundsRank(const Teams& listTeams) { return RankBy(listTeams, GetTeamTotalRebounds); }
Teams BasketballStatsEngine::GetAssistsRank(const Teams& listTeams) { return RankBy(listTeams, GetTeamTotalAssists); }
Teams BasketballStatsEngine::GetStealsRank(const Teams& listTeams) { return RankBy(listTeams, GetTeamTotalSteals); }
Teams BasketballStatsEngine::GetBlocksRank(const Teams& listTeams) { return RankBy(listTeams, GetTeamTotalBlocks); }

// Runs on the calling thread and returns when the whole league has been searched.
PlayerPtr BasketballStatsEngine::GetBestScorerSync(const Teams& listTeams) { return Leader(listTeams, Points); }
PlayerPtr BasketballStatsEngine::GetBest3ShooterSync(const Teams& listTeams) { return Leader(listTeams, ThreeRate); }
PlayerPtr BasketballStatsEngine::GetBestRebounderSync(const Teams& listTeams) { return Leader(listTeams, Rebounds); }
PlayerPtr BasketballStatsEngine::GetBestAssisterSync(const Teams& listTeams) { return Leader(listTeams, Assists); }
PlayerPtr BasketballStatsEngine::GetBestStealerSync(const Teams& listTeams) { return Leader(listTeams, StealsPerGame); }
PlayerPtr BasketballStatsEngine::GetBestBlockerSync(const Teams& listTeams) { return Leader(listTeams, BlocksPerGame); }

// Returns at once; calling get() on the future waits for the result and rethrows an exception
// raised during the search.
std::future<PlayerPtr> BasketballStatsEngine::GetBestScorer(const Teams& listTeams) {
    return LeaderOnWorker(listTeams, Points);
}
std::future<PlayerPtr> BasketballStatsEngine::GetBest3Shooter(const Teams& listTeams) {
    return LeaderOnWorker(listTeams, ThreeRate);
}
std::future<PlayerPtr> BasketballStatsEngine::GetBestRebounder(const Teams& listTeams) {
    return LeaderOnWorker(listTeams, Rebounds);
}
std::future<PlayerPtr> BasketballStatsEngine::GetBestAssister(const Teams& listTeams) {
    return LeaderOnWorker(listTeams, Assists);
}
std::future<PlayerPtr> BasketballStatsEngine::GetBestStealer(const Teams& listTeams) {
    return LeaderOnWorker(listTeams, StealsPerGame);
}
std::future<PlayerPtr> BasketballStatsEngine::GetBestBlocker(const Teams& listTeams) {
    return LeaderOnWorker(listTeams, BlocksPerGame);
}

} // namespace VexoEngine20
