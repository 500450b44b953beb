/*
 * Computes player leaders, club rankings, line levels and filtered player lists from the season's
 * current rosters, keeping no state between calls. The leader functions take the eligible players
 * and pass a value function to Leader; the club rankings pass theirs to SortedTeams, through
 * SortedBySum when the value is a roster total. The line levels average the ratings of one group
 * of players and turn the average into an advice importance. Results share the season's player and
 * club records, while the lists themselves are new.
 */
#include "engine/sports/hockey/season/HockeyStatsEngine.h"

#include <algorithm>
#include <cctype>

namespace VexoEngine20 {

namespace {

using PlayerPtr = HockeyStatsEngine::PlayerPtr;
using PlayerList = HockeyStatsEngine::PlayerList;
using TeamList = HockeyStatsEngine::TeamList;

// The strict comparison leaves the first player in front on a tie. A lone player leads even with a
// value of 0; the result is null when the list holds no player.
template <class Value>
PlayerPtr Leader(const PlayerList& players, Value value) {
    PlayerPtr best;
    for (const auto& p : players)
        if (p && (!best || value(*p) > value(*best))) best = p;
    return best;
}

// Null clubs are dropped first because the comparison dereferences both sides. The value is worked
// out anew at each comparison, so it must stay the same for a club while the sort runs.
template <class Value>
TeamList SortedTeams(const HockeySeason& season, Value value) {
    TeamList teams;
    for (const auto& t : season.ListTeams)
        if (t) teams.push_back(t);
    std::stable_sort(teams.begin(), teams.end(), [&](const auto& a, const auto& b) { return value(*a) > value(*b); });
    return teams;
}

template <class Field>
TeamList SortedBySum(const HockeySeason& season, Field field) {
    return SortedTeams(season, [&](const HockeyTeam& team) {
        int64_t sum = 0;
        for (const auto& p : team.ListPlayers)
            if (p) sum += field(*p);
        return sum;
    });
}

} // namespace

int HockeyStatsEngine::MinimumGames(const HockeySeason& season) {
    // The half is cut to a whole number: day 10 asks for 5 games, day 15 for 7.
    return season.CurrentDay < 10 ? 0 : static_cast<int>(season.CurrentDay * 0.5);
}

PlayerList HockeyStatsEngine::GetEligiblePlayersForRankings(const HockeySeason& season, bool shouldFilter) {
    const int minimum = MinimumGames(season);
    PlayerList players = season.GetAllListPlayers();
    // This path returns the list as the season gave it, so callers must test for null entries
    // themselves, as Leader does. The filtered path below drops nulls along with players short of
    // games; exactly the minimum is enough.
    if (minimum == 0 || !shouldFilter) return players;
    std::erase_if(players, [&](const PlayerPtr& p) { return !p || p->SeasonGames < minimum; });
    return players;
}

PlayerPtr HockeyStatsEngine::GetBestGoalsPlayer(const HockeySeason& season) {
    return Leader(GetEligiblePlayersForRankings(season, true), [](const HockeyPlayer& p) { return p.SeasonGoals; });
}
PlayerPtr HockeyStatsEngine::GetBestAssistsPlayer(const HockeySeason& season) {
    return Leader(GetEligiblePlayersForRankings(season, true), [](const HockeyPlayer& p) { return p.SeasonAssists; });
}
PlayerPtr HockeyStatsEngine::GetBestHitsPlayer(const HockeySeason& season) {
    return Leader(GetEligiblePlayersForRankings(season, true), [](const HockeyPlayer& p) { return p.SeasonHits; });
}
PlayerPtr HockeyStatsEngine::GetBestBlocksPlayer(const HockeySeason& season) {
    return Leader(GetEligiblePlayersForRankings(season, true), [](const HockeyPlayer& p) { return p.SeasonBlocks; });
}
PlayerPtr HockeyStatsEngine::GetBestSavesPercentagePlayer(const HockeySeason& season) {
    return Leader(GetEligiblePlayersForRankings(season, true),
                  [](const HockeyPlayer& p) { return p.GetSeasonSavingPercentage(); });
}

TeamList HockeyStatsEngine::GetSortedTeamsByGoals(const HockeySeason& season) {
    return SortedBySum(season, [](const HockeyPlayer& p) { return p.SeasonGoals; });
}
TeamList HockeyStatsEngine::GetSortedTeamsByAssists(const HockeySeason& season) {
    return SortedBySum(season, [](const HockeyPlayer& p) { return p.SeasonAssists; });
}
TeamList HockeyStatsEngine::GetSortedTeamsByShots(const HockeySeason& season) {
    return SortedBySum(season, [](const HockeyPlayer& p) { return p.SeasonShotsOnGoal; });
}
TeamList HockeyStatsEngine::GetSortedTeamsByBlocks(const HockeySeason& season) {
    return SortedBySum(season, [](const HockeyPlayer& p) { return p.SeasonBlocks; });
}
TeamList HockeyStatsEngine::GetSortedTeamsByHits(const HockeySeason& season) {
    return SortedBySum(season, [](const HockeyPlayer& p) { return p.SeasonHits; });
}
TeamList HockeyStatsEngine::GetSortedTeamsBySaves(const HockeySeason& season) {
    // A team without goalies ranks after every team with a value.
    return SortedTeams(season, [](const HockeyTeam& team) {
        const auto average = GetAverageSavesPercentageInTeam(team);
        return average ? *average : -1.0;
    });
}
TeamList HockeyStatsEngine::GetSortedTeamsByPopularity(const HockeySeason& season) {
    return SortedTeams(season, [](const HockeyTeam& team) { return team.Popularity(); });
}

std::optional<double> HockeyStatsEngine::GetAverageSavesPercentageInTeam(const HockeyTeam& team) {
    const PlayerList goalies = team.GetGoaliePlayers();
    // Leaving here keeps the division below from dividing by zero, and lets the caller tell a club
    // without goalies from one whose average is 0.
    if (goalies.empty()) return std::nullopt;
    double sum = 0;
    for (const auto& g : goalies) sum += g->GetSavingPercentageForGoalie();
    return sum / static_cast<double>(goalies.size());
}

double HockeyStatsEngine::GetAverageOnListPlayers(const PlayerList& players,
                                                  const std::function<double(const HockeyPlayer&)>& mapper) {
    double sum = 0;
    int count = 0;
    for (const auto& p : players) {
        if (!p) continue;
        const double value = mapper(*p);
        // Values of 0 or less count neither in the sum nor in the divisor: 80, 0 and 70 average
        // 75, not 50. With nothing left to count the result is 0.
        if (value <= 0) continue;
        sum += value;
        ++count;
    }
    return count == 0 ? 0.0 : sum / count;
}

// The bounds belong to the better level: 69.9 gives HIGH, 70 gives LOW and 80 gives OPTIMIZATION.
// An empty group averages 0 and so comes out as HIGH.
int HockeyStatsEngine::LevelOf(double average) {
    if (average < 70) return ADVICE_IMPORTANCE_HIGH;
    if (average < 80) return ADVICE_IMPORTANCE_LOW;
    return ADVICE_IMPORTANCE_OPTIMIZATION;
}

namespace {
double Rating(const HockeyPlayer& p) { return p.GetPlayerRating(); }
} // namespace

int HockeyStatsEngine::GetOffenseTeamLevel(const HockeyTeam& team) {
    return LevelOf(GetAverageOnListPlayers(team.GetOffensePlayers(), Rating));
}
int HockeyStatsEngine::GetDefenseTeamLevel(const HockeyTeam& team) {
    return LevelOf(GetAverageOnListPlayers(team.GetDefensePlayers(), Rating));
}
int HockeyStatsEngine::GetGoalieTeamLevel(const HockeyTeam& team) {
    return LevelOf(GetAverageOnListPlayers(team.GetGoaliePlayers(), Rating));
}

PlayerList HockeyStatsEngine::GetFilteredListPlayers(HockeySeason& season, int playerLevel,
                                                     const std::optional<std::string>& searchQuery, bool isFreeAgents,
                                                     const std::vector<ListTransform>* listPredicates) {
    // Copying the list leaves the roster untouched by the filtering. The season is not const
    // because asking for the free agents may create their team.
    PlayerList source = isFreeAgents ? season.GetFreeAgentsTeam()->ListPlayers : season.GetAllListPlayers();
    PlayerList kept;
    for (const auto& p : source) {
        if (!p) continue;
        if (playerLevel != -1 && p->PlayerLevel != playerLevel) continue;
        if (searchQuery) {
            std::string lower = p->Name;
            // The unsigned char parameter matters: std::tolower is undefined for negative values
            // other than EOF, which a plain char can hold for non-ASCII bytes. Lowering goes byte
            // by byte, on a copy of the name.
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            // The query is taken as given: an upper-case letter in it matches nothing.
            if (lower.find(*searchQuery) == std::string::npos) continue;
        }
        kept.push_back(p);
    }
    // The transforms run after the level and name filters, each on the previous one's result, so
    // their order counts. Empty functions are skipped, since calling one would throw
    // std::bad_function_call.
    if (listPredicates)
        for (const auto& transform : *listPredicates)
            if (transform) kept = transform(kept);
    return kept;
}

} // namespace VexoEngine20
