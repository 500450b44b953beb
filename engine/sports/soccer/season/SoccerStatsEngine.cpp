/*
 * Ranks a soccer season's players and teams, picks all-star squads and answers player searches.
 * The single-player rankings take the eligible players, then let Best apply a role filter and a
 * value to compare. The team rankings give SortedTeams one number per team, mostly a Sum over the
 * roster. Nothing is kept between calls, and the season's own lists are not reordered: filtering
 * and sorting work on local lists of shared pointers.
 */
#include "engine/sports/soccer/season/SoccerStatsEngine.h"

#include <algorithm>
#include <cctype>

namespace VexoEngine20 {

namespace {
using PlayerPtr = SoccerStatsEngine::PlayerPtr;
using TeamPtr = SoccerStatsEngine::TeamPtr;
using Line = SoccerPlayer::PositionType;

// Takes the list by value because it erases from it. The filter runs before the comparison, so a
// player it rejects can't win however high his value. Null when nobody passes, so callers must
// expect a ranking without a winner.
template <class Keep, class Value>
PlayerPtr Best(std::vector<PlayerPtr> players, Keep keep, Value value) {
    std::erase_if(players, [&](const PlayerPtr& p) { return !keep(*p); });
    if (players.empty()) return nullptr;
    // The first of the highest: a stable ranking's head.
    return *std::max_element(players.begin(), players.end(),
                             [&](const PlayerPtr& a, const PlayerPtr& b) { return value(*a) < value(*b); });
}

// Works out each team's value once, before sorting, so a roster sum isn't repeated for every
// comparison. Integer totals are held as double, which lets counts and fractional values such as
// xG share this code.
template <class Value>
std::vector<TeamPtr> SortedTeams(const SoccerSeason& season, Value value, bool lowestFirst = false) {
    std::vector<std::pair<double, TeamPtr>> rows;
    for (const auto& t : season.ListTeams) rows.emplace_back(value(*t), t);
    std::stable_sort(rows.begin(), rows.end(), [lowestFirst](const auto& a, const auto& b) {
        // Both directions use a strict comparison, so equal teams keep their season order either
        // way. Reversing a finished descending sort instead would also reverse the ties.
        return lowestFirst ? a.first < b.first : a.first > b.first;
    });
    std::vector<TeamPtr> sorted;
    for (auto& [v, t] : rows) sorted.push_back(t);
    return sorted;
}

// Adds up the value over the team's players that pass the filter; 0 when none does.
template <class Keep, class Value>
double Sum(const SoccerTeam& team, Keep keep, Value value) {
    double total = 0;
    for (const auto& p : team.ListPlayers)
        if (keep(*p)) total += value(*p);
    return total;
}

bool Anyone(const SoccerPlayer&) { return true; }
// Goal rankings must split goalies from the rest, because GetSortedTeamsByGoalsAllowed reads a
// goalie's SeasonGoals as goals let in.
bool FieldPlayer(const SoccerPlayer& p) { return !p.IsGoalie(); }
bool Keeper(const SoccerPlayer& p) { return p.IsGoalie(); }
} // namespace

std::vector<PlayerPtr> SoccerStatsEngine::GetEligiblePlayersForRankings(const SoccerSeason& season, bool shouldFilter) {
    // The half is truncated: day 9 gives 0, day 10 gives 5 and day 25 gives 12, so a player with
    // 12 games on day 25 stays in.
    const int minimum = season.CurrentDay < 10 ? 0 : static_cast<int>(season.CurrentDay * 0.5);
    auto players = season.GetAllListPlayers();
    if (minimum == 0 || !shouldFilter) return players;
    std::erase_if(players, [minimum](const PlayerPtr& p) { return p->SeasonGames < minimum; });
    return players;
}

PlayerPtr SoccerStatsEngine::GetBestGoalsPlayer(const SoccerSeason& s) {
    return Best(GetEligiblePlayersForRankings(s, true), FieldPlayer, [](const SoccerPlayer& p) { return p.SeasonGoals; });
}
PlayerPtr SoccerStatsEngine::GetBestAssistsPlayer(const SoccerSeason& s) {
    return Best(GetEligiblePlayersForRankings(s, true), Anyone, [](const SoccerPlayer& p) { return p.SeasonAssists; });
}
PlayerPtr SoccerStatsEngine::GetBestShotPercentage(const SoccerSeason& s) {
    return Best(GetEligiblePlayersForRankings(s, true), Anyone, [](const SoccerPlayer& p) { return p.GetSeasonShootingPercentage(); });
}
PlayerPtr SoccerStatsEngine::GetBestXgPlayer(const SoccerSeason& s) {
    return Best(GetEligiblePlayersForRankings(s, true), Anyone, [](const SoccerPlayer& p) { return p.SeasonXg; });
}
// Compares keepers by save percentage, while the team ranking by saves adds up the number of
// stops.
PlayerPtr SoccerStatsEngine::GetBestSavesPlayer(const SoccerSeason& s) {
    return Best(GetEligiblePlayersForRankings(s, true), Keeper, [](const SoccerPlayer& p) { return p.GetSeasonSavePercentage(); });
}

std::vector<TeamPtr> SoccerStatsEngine::GetSortedTeamsByGoals(const SoccerSeason& s) {
    return SortedTeams(s, [](const SoccerTeam& t) { return Sum(t, FieldPlayer, [](const SoccerPlayer& p) { return p.SeasonGoals; }); });
}
std::vector<TeamPtr> SoccerStatsEngine::GetSortedTeamsByAssists(const SoccerSeason& s) {
    return SortedTeams(s, [](const SoccerTeam& t) { return Sum(t, Anyone, [](const SoccerPlayer& p) { return p.SeasonAssists; }); });
}
std::vector<TeamPtr> SoccerStatsEngine::GetSortedTeamsByXg(const SoccerSeason& s) {
    return SortedTeams(s, [](const SoccerTeam& t) { return Sum(t, Anyone, [](const SoccerPlayer& p) { return p.SeasonXg; }); });
}
std::vector<TeamPtr> SoccerStatsEngine::GetSortedTeamsBySaves(const SoccerSeason& s) {
    return SortedTeams(s, [](const SoccerTeam& t) { return Sum(t, Anyone, [](const SoccerPlayer& p) { return p.SeasonStops; }); });
}
// Lowest total first, so the team that let in the fewest goals leads.
std::vector<TeamPtr> SoccerStatsEngine::GetSortedTeamsByGoalsAllowed(const SoccerSeason& s) {
    return SortedTeams(
        s, [](const SoccerTeam& t) { return Sum(t, Keeper, [](const SoccerPlayer& p) { return p.SeasonGoals; }); }, true);
}
std::vector<TeamPtr> SoccerStatsEngine::GetSortedTeamsByPopularity(const SoccerSeason& s) {
    return SortedTeams(s, [](const SoccerTeam& t) { return t.Popularity(); });
}

// The two age groups meet at 24 and 25 without overlap, so no player fits both squads. The games
// minimum applies from the first days here, unlike in the eligibility filter: day 3 already asks
// for 1 game.
std::vector<Pair<std::shared_ptr<SportsTeam>, PlayerPtr>> SoccerStatsEngine::GetAllStarPlayers(const SoccerSeason& season, bool forYoung) {
    const int minimum = season.CurrentDay / 2;
    std::vector<std::pair<TeamPtr, PlayerPtr>> pool;
    for (const auto& team : season.ListTeams)
        for (const auto& p : team->ListPlayers)
            if ((forYoung ? p->Age <= 24 : p->Age >= 25) && p->SeasonGames >= minimum) pool.emplace_back(team, p);
    // One sort by game score serves all the picks below: walking the pool from the front meets the
    // best player of any position first.
    std::stable_sort(pool.begin(), pool.end(), [](const auto& a, const auto& b) {
        return a.second->GetSeasonGameScore() > b.second->GetSeasonGameScore();
    });
    std::vector<Pair<std::shared_ptr<SportsTeam>, PlayerPtr>> squad;
    // The squad comes out in this order, attack, middle, defense, then the keeper. A line with
    // fewer than five candidates stays short and isn't filled from another.
    for (Line line : {Line::Attack, Line::Middle, Line::Defense}) {
        int taken = 0;
        for (const auto& entry : pool)
            if (taken < 5 && entry.second->Position == line) {
                squad.emplace_back(entry.first, entry.second);
                ++taken;
            }
    }
    for (const auto& entry : pool)
        if (entry.second->IsGoalie()) {
            squad.emplace_back(entry.first, entry.second);
            break;
        }
    return squad;
}

std::vector<SoccerStatsEngine::PlayerPtr> SoccerStatsEngine::GetFilteredListPlayers(
    SoccerSeason& season, int playerLevel, const std::optional<std::string>& searchQuery, bool isFreeAgents,
    const std::vector<PlayerListFilter>& listPredicates) {
    auto matches = [&](const SoccerPlayer& p) {
        if (playerLevel != -1 && p.PlayerLevel != playerLevel) return false;
        if (!searchQuery) return true;
        std::string lowered = p.Name;
        // The character goes in as unsigned char because std::tolower is undefined for negative
        // values, which a plain char can hold for non-ASCII bytes.
        std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return lowered.find(*searchQuery) != std::string::npos;
    };
    std::vector<PlayerPtr> found;
    auto take = [&](const SoccerTeam& team) {
        for (const auto& p : team.ListPlayers)
            if (p && matches(*p)) found.push_back(p);
    };
    if (isFreeAgents) take(*season.GetFreeAgentsTeam());
    else
        for (const auto& team : season.ListTeams)
            if (team) take(*team);
    // An empty std::function is skipped, since calling it would throw. The list is moved into the
    // filter and replaced by what it returns, so a later filter sees only what the earlier ones
    // left, in their order.
    for (const auto& filter : listPredicates)
        if (filter) found = filter(std::move(found));
    return found;
}

} // namespace VexoEngine20
