/*
 * Turns the players' season counters and ratings into team figures, team rankings and season
 * leaders. The public functions are thin pairings: a pointer to a counter, or a rating function,
 * is handed to one of the shared helpers, which do the walking. Rankings take the team figures as
 * their sort key, so a change to a figure also changes its ranking. No state is kept between
 * calls, and each result is computed afresh from the teams passed in.
 */
#include "engine/sports/football/season/FootballStatsEngine.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/sports/football/roster/FootballPlayer.h"
#include "engine/sports/football/roster/FootballRatingHelper.h"
#include "engine/sports/football/roster/FootballTeam.h"

namespace VexoEngine20 {

namespace {

using Teams = FootballStatsEngine::Teams;
using PlayerPtr = FootballStatsEngine::PlayerPtr;
using SeasonCount = int32_t FootballPlayer::*;

// The counter is chosen by a pointer to member, so one loop serves yardage and field goals alike.
// Adding in double keeps many 32-bit counters from overflowing the total.
double SumOverRoster(const FootballTeam& team, SeasonCount count) {
    double sum = 0;
    for (const auto& p : team.ListPlayers)
        if (p) sum += (*p).*count;
    return sum;
}

// Players without a line rating are not linemen: they neither count nor lower the average.
template <class Rating>
double LineAverage(const FootballTeam& team, Rating rating) {
    int64_t sum = 0, rated = 0;
    for (const auto& p : team.ListPlayers) {
        if (!p) continue;
        const int r = rating(*p);
        if (r <= 0) continue;
        sum += r;
        ++rated;
    }
    // Both operands are integers, so the fraction is lost before the cast: ratings 70, 75 and 0
    // give 145 / 2 = 72, with the 0 left out.
    return rated == 0 ? 0.0 : static_cast<double>(sum / rated);
}

// Unlike LineAverage, a rating of 0 counts here and pulls the average down; null entries alone are
// skipped.
int SquadRating(const FootballTeam::PlayerList& squad) {
    int64_t sum = 0, count = 0;
    for (const auto& p : squad) {
        if (!p) continue;
        sum += p->GetPlayerRating();
        ++count;
    }
    return count == 0 ? 0 : static_cast<int>(sum / count);
}

template <class Figure>
Teams RankBy(const Teams& listTeams, Figure figure) {
    // Each team's figure is worked out once and stored beside it, so sorting does not walk the
    // rosters again for every comparison. Null teams are dropped, which can make the result
    // shorter than the input.
    std::vector<std::pair<double, FootballStatsEngine::TeamPtr>> ranked;
    ranked.reserve(listTeams.size());
    for (const auto& t : listTeams)
        if (t) ranked.emplace_back(static_cast<double>(figure(*t)), t);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    Teams sorted;
    sorted.reserve(ranked.size());
    for (auto& r : ranked) sorted.push_back(std::move(r.second));
    return sorted;
}

PlayerPtr Leader(const Teams& listTeams, SeasonCount count) {
    PlayerPtr best;
    // Starting at 0 with a strict comparison rules out players without a count and keeps the first
    // of equals: 0, 120, 120 returns the second player.
    int32_t bestValue = 0;
    for (const auto& t : listTeams) {
        if (!t) continue;
        for (const auto& p : t->ListPlayers)
            if (p && (*p).*count > bestValue) {
                best = p;
                bestValue = (*p).*count;
            }
    }
    return best;
}

std::future<PlayerPtr> LeaderOnWorker(const Teams& listTeams, SeasonCount count) {
    // The list is captured by value, so the caller's vector may go away while the worker runs and
    // the shared pointers keep the teams alive. The players are still the live ones. A future from
    // std::async waits in its destructor, so discarding it blocks until the search ends.
    return std::async(std::launch::async, [listTeams, count] { return Leader(listTeams, count); });
}

} // namespace

using E = FootballStatsEngine;
using P = FootballPlayer;

double E::GetTeamAveragePassingYards(const FootballTeam& team) { return SumOverRoster(team, &P::seasonPassingTotalYards); }
double E::GetTeamAverageRunningYards(const FootballTeam& team) { return SumOverRoster(team, &P::seasonRushingYards); }
double E::GetTeamTotalReceivingYards(const FootballTeam& team) { return SumOverRoster(team, &P::seasonReceivingYards); }
double E::GetTeamSumFieldGoalsMade(const FootballTeam& team) { return SumOverRoster(team, &P::seasonFgMade); }
// The defensive line is rated by defence and the offensive line by offence; swapping the two
// functions would compile without complaint.
double E::GetTeamAverageDLineRating(const FootballTeam& team) { return LineAverage(team, FootballRatingHelper::getDefenseRating); }
double E::GetTeamAverageOLineRating(const FootballTeam& team) { return LineAverage(team, FootballRatingHelper::getOffenseRating); }
int E::GetTeamOffenseSquadRating(const FootballTeam& team) { return SquadRating(team.GetListPlayersOnOffense(true)); }
int E::GetTeamDefenseSquadRating(const FootballTeam& team) { return SquadRating(team.GetListPlayersOnDefense(true)); }

Teams E::GetTeamAveragePassingRankings(const Teams& t) { return RankBy(t, GetTeamAveragePassingYards); }
Teams E::GetTeamAverageRunningRankings(const Teams& t) { return RankBy(t, GetTeamAverageRunningYards); }
Teams E::GetTeamAverageReceivingRankings(const Teams& t) { return RankBy(t, GetTeamTotalReceivingYards); }
Teams E::GetTeamFieldGoalsMadeRankings(const Teams& t) { return RankBy(t, GetTeamSumFieldGoalsMade); }
Teams E::GetTeamDLineRankings(const Teams& t) { return RankBy(t, GetTeamAverageDLineRating); }
Teams E::GetTeamOLineRankings(const Teams& t) { return RankBy(t, GetTeamAverageOLineRating); }
Teams E::GetTeamOffenseSquadRankings(const Teams& t) { return RankBy(t, GetTeamOffenseSquadRating); }
Teams E::GetTeamDefenseSquadRankings(const Teams& t) { return RankBy(t, GetTeamDefenseSquadRating); }
Teams E::GetSortedTeamsByPopularity(const Teams& t) {
    // Wrapped in a lambda because popularity is read from a member of the team, while RankBy calls
    // its figure with the team as argument.
    return RankBy(t, [](const FootballTeam& team) { return team.Popularity(); });
}

// The Sync forms search on the calling thread; the others run the same Leader search through
// LeaderOnWorker, so both give the same answer for unchanged teams.
PlayerPtr E::GetMostPassingYardsPlayerSync(const Teams& t) { return Leader(t, &P::seasonPassingTotalYards); }
PlayerPtr E::GetMostRunningYardsPlayerSync(const Teams& t) { return Leader(t, &P::seasonRushingYards); }
PlayerPtr E::GetMostReceivingYardsPlayerSync(const Teams& t) { return Leader(t, &P::seasonReceivingYards); }
PlayerPtr E::GetMostFieldGoalsPlayerSync(const Teams& t) { return Leader(t, &P::seasonFgMade); }
std::future<PlayerPtr> E::GetMostPassingYardsPlayer(const Teams& t) { return LeaderOnWorker(t, &P::seasonPassingTotalYards); }
std::future<PlayerPtr> E::GetMostRunningYardsPlayer(const Teams& t) { return LeaderOnWorker(t, &P::seasonRushingYards); }
std::future<PlayerPtr> E::GetMostReceivingYardsPlayer(const Teams& t) { return LeaderOnWorker(t, &P::seasonReceivingYards); }
std::future<PlayerPtr> E::GetMostFieldGoalsPlayer(const Teams& t) { return LeaderOnWorker(t, &P::seasonFgMade); }

} // namespace VexoEngine20
