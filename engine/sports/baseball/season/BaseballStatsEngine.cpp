/*
 * Turns the players' season and career numbers into team figures, advice levels, rankings,
 * leaders, award picks and similarity scores. Most queries follow one path: copy a list from the
 * season, drop its null entries, filter it, sort the copy by a key and take the front or the first
 * few. The season is only read, and nothing is kept between calls, so a result reflects the
 * numbers at the moment of the call. Queries based on WAR or VORP need a league-wide rate first,
 * which they compute themselves or take from the caller. The asynchronous variants run the
 * matching Sync query on another thread.
 */
#include "engine/sports/baseball/season/BaseballStatsEngine.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/sports/baseball/season/BaseballSeason.h"

namespace VexoEngine20 {

namespace {

using Batters = BaseballStatsEngine::Batters;
using Pitchers = BaseballStatsEngine::Pitchers;
using Teams = BaseballStatsEngine::Teams;

// The mean of the values above 0; 0 when none is.
template <class List, class F>
double PositiveMean(const List& players, F&& value) {
    // A zero means no figure yet, so it must not pull the mean down: 0.300, 0 and 0.200 give
    // 0.250, not 0.167. Players weigh the same however much they have played.
    double sum = 0;
    int count = 0;
    for (const auto& p : players) {
        if (!p) continue;
        const double v = value(*p);
        if (v > 0) {
            sum += v;
            ++count;
        }
    }
    return count == 0 ? 0.0 : sum / count;
}

// Unlike PositiveMean, zeros need no special care here; null entries are skipped and an empty list
// gives 0.
template <class List, class F>
double Sum(const List& players, F&& value) {
    double sum = 0;
    for (const auto& p : players)
        if (p) sum += value(*p);
    return sum;
}

// A stable ranking of a copy: highest first unless `lowestFirst`.
template <class List, class F>
List Ranked(List players, F&& key, bool lowestFirst = false) {
    // Stability makes ties predictable: equal keys keep the order of the incoming list. The key is
    // evaluated again in each comparison, so it must be cheap and return the same value throughout
    // the sort. Entries are dereferenced unchecked, so nulls have to be removed beforehand.
    std::stable_sort(players.begin(), players.end(), [&](const auto& a, const auto& b) {
        return lowestFirst ? key(*a) < key(*b) : key(*a) > key(*b);
    });
    return players;
}

// The first entry of the ranking, or null for an empty list. On a tie the player who came first in
// the list wins, which lets callers chain rankings or rely on the league's order.
template <class List, class F>
typename List::value_type Leader(List players, F&& key, bool lowestFirst = false) {
    if (players.empty()) return nullptr;
    return Ranked(std::move(players), key, lowestFirst).front();
}

// Run before Ranked or Leader on a list that may hold nulls, because their keys dereference the
// pointers. It works on its own copy, so the caller's list keeps its nulls.
template <class List>
List WithoutNulls(List players) {
    players.erase(std::remove(players.begin(), players.end(), nullptr), players.end());
    return players;
}

// The coach's view of a team figure: a coach of 98 or less sees it up to 20 % off.
double Distorted(double value, int coachSkill, bool isPositive) {
    if (coachSkill > 98) return value;
    // The error grows as skill falls: skill 80 gives 0.04 and skill 0 gives 0.2. The direction
    // comes from isPositive, so a true 0.260 is seen as 0.2704 or 0.2496 at skill 80.
    const float d = static_cast<float>(100 - coachSkill) / 100.0f / 5.0f;
    const float factor = isPositive ? 1.0f + d : 1.0f - d;
    return value * factor;
}

// Higher is better: below `weak` 2, below `good` 1, else 0.
int LevelHigherBetter(double value, double weak, double good) { return value < weak ? 2 : value < good ? 1 : 0; }
// Lower is better: from `weak` on 2, from `average` on 1, else 0.
int LevelLowerBetter(double value, double average, double weak) { return value >= weak ? 2 : value >= average ? 1 : 0; }

// Cuts the distance to whole units, so 3.10 against 4.90 counts as 1 and a gap below 1 counts as
// nothing.
int Diff(double a, double b) { return static_cast<int>(std::fabs(a - b)); }
// One point for each full step of d: 45 games apart with a step of 20 costs 2 points. The divisor
// must not be 0.
int Per(double a, double b, int d) { return Diff(a, b) / d; }

// The cast to unsigned char is required, since std::tolower is undefined for negative char values
// such as the bytes of accented letters in UTF-8.
std::string Lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Tests one player against the level and name filters. A level of -1 accepts all levels, and a
// missing query accepts all names.
template <class Player>
bool MatchesQuery(const Player& p, int playerLevel, const std::optional<std::string>& searchQuery) {
    if (playerLevel != -1 && p.PlayerLevel != playerLevel) return false;
    // Only the name is lowered here, so the query has to arrive in lower case. The match may lie
    // anywhere in the name, and an empty query matches.
    return !searchQuery || Lower(p.Name).find(*searchQuery) != std::string::npos;
}

template <class T, class F>
std::future<T> OnWorker(F query) {
    // The async policy forces a separate thread instead of a deferred call. The destructor of a
    // future made this way waits for the query, so dropping the result at once makes the call
    // block.
    return std::async(std::launch::async, std::move(query));
}

} // namespace

// ---- Team figures ----

double BaseballStatsEngine::GetAverageOnList(const Batters& listBatters,
                                             const std::function<double(const BaseballBatter&)>& mapper) {
    // The mapper sees only non-null batters, and its results of 0 or less are left out of the
    // mean.
    return PositiveMean(listBatters, mapper);
}

// The mean of the batters' own averages, not the club's hits over its at-bats: a bench player with
// few at-bats weighs as much as a regular.
double BaseballStatsEngine::GetTeamCareerBattingAverageAverage(const BaseballTeam& team) {
    return PositiveMean(team.listBatters, [](const BaseballBatter& b) { return b.Average(); });
}
double BaseballStatsEngine::GetTeamSeasonBattingAverageAverage(const BaseballTeam& team) {
    return PositiveMean(team.listBatters, [](const BaseballBatter& b) { return b.SeasonAverage(); });
}
// Looks at the batting lineup alone, whereas GetSeasonOps takes the whole roster. The advice level
// uses this one and the team ranking uses the other.
double BaseballStatsEngine::GetLineupSeasonOps(const BaseballTeam& team) {
    return PositiveMean(team.BattingLineup(), [](const BaseballBatter& b) { return b.SeasonOps(); });
}
double BaseballStatsEngine::GetSeasonOps(const BaseballTeam& team) {
    return PositiveMean(team.listBatters, [](const BaseballBatter& b) { return b.SeasonOps(); });
}
double BaseballStatsEngine::GetTeamCareerOpsAverage(const BaseballTeam& team) {
    return PositiveMean(team.listBatters, [](const BaseballBatter& b) { return b.CareerOps(); });
}
// Pitchers weigh equally whatever their innings. An ERA of exactly 0 is left out like a missing
// one, so 0, 3.00 and 5.00 give 4.00.
double BaseballStatsEngine::GetTeamSeasonEraAverage(const BaseballTeam& team, bool onlyForStarters) {
    const auto era = [](const BaseballPitcher& p) { return p.SeasonEra(); };
    return onlyForStarters ? PositiveMean(team.ListStarters(), era) : PositiveMean(team.listPitchers, era);
}
double BaseballStatsEngine::GetTeamCareerEraAverage(const BaseballTeam& team) {
    return PositiveMean(team.listPitchers, [](const BaseballPitcher& p) { return p.Era(); });
}
double BaseballStatsEngine::GetTeamSeasonBullpenEraAverage(const BaseballTeam& team) {
    return PositiveMean(team.ListRelievers(), [](const BaseballPitcher& p) { return p.SeasonEra(); });
}
double BaseballStatsEngine::GetTeamDefenseAverage(const BaseballTeam& team) { return team.TeamDefenseRating(); }
// The totals from here on add up the current roster's season counters, so a player's numbers count
// for the club he is on now.
double BaseballStatsEngine::GetTeamTotalRuns(const BaseballTeam& team) {
    return Sum(team.listBatters, [](const BaseballBatter& b) { return b.seasonRuns; });
}
double BaseballStatsEngine::GetTeamTotalSteals(const BaseballTeam& team) {
    return Sum(team.listBatters, [](const BaseballBatter& b) { return b.seasonSteals; });
}
double BaseballStatsEngine::GetTeamTotalHomeruns(const BaseballTeam& team) {
    return Sum(team.listBatters, [](const BaseballBatter& b) { return b.seasonHomeruns; });
}
double BaseballStatsEngine::GetTeamRunsAllowed(const BaseballTeam& team) {
    return Sum(team.listPitchers, [](const BaseballPitcher& p) { return p.seasonRuns; });
}

// ---- League rates ----

double BaseballStatsEngine::GetAverageRunsPerOut(const BaseballSeason& season) {
    // Both sums run over the whole league before the division, so regulars weigh more than bench
    // players. 4500 runs created over 20000 outs give 0.225.
    double runsCreated = 0;
    double outs = 0;
    for (const auto& b : season.AllListBatters()) {
        if (!b) continue;
        runsCreated += b->SeasonRunsCreated();
        // Outs are taken as at-bats without a hit. Widening to double first keeps the subtraction
        // out of integer arithmetic.
        outs += static_cast<double>(b->seasonAtBat) - b->seasonHits;
    }
    // Before the league's first out there is no rate yet: the replacement level is then 0.
    return outs <= 0 ? 0.0 : runsCreated / outs;
}

// The league's runs allowed per nine innings, pooled like the rate above: 450 runs in 900 innings
// give 4.5. It serves as the baseline for the pitchers' WAR and VORP.
double BaseballStatsEngine::GetAverageRuns9Average(const BaseballSeason& season) {
    double runs = 0;
    double innings = 0;
    for (const auto& p : season.AllListPitchers()) {
        if (!p) continue;
        runs += p->seasonRuns;
        innings += p->SeasonInningsPlayed;
    }
    // Before the first inning is played the rate is 0, which avoids a division by zero.
    return innings <= 0 ? 0.0 : 9.0 * runs / innings;
}

// ---- Levels ----

int BaseballStatsEngine::GetBattingTeamLevel(const BaseballTeam& team, int coachSkill, bool isPositive) {
    // Eight batters or fewer cannot fill a lineup of nine, so the club is rated weak whatever its
    // averages.
    if (team.listBatters.size() <= 8) return 2;
    // Levels run from 0 for no concern to 2 for weak. A true 0.260 is level 1, but a coach of
    // skill 80 may report 0 or 2, since his view crosses either limit.
    return LevelHigherBetter(Distorted(GetTeamCareerBattingAverageAverage(team), coachSkill, isPositive), 0.250, 0.270);
}
int BaseballStatsEngine::GetPitchingTeamLevel(const BaseballTeam& team, int coachSkill, bool isPositive) {
    // Starters only; the relievers have their own level below. With no positive ERA among them the
    // mean is 0, which falls in level 0.
    return LevelLowerBetter(Distorted(GetTeamSeasonEraAverage(team, true), coachSkill, isPositive), 3.2, 4.6);
}
int BaseballStatsEngine::GetBullpenTeamLevel(const BaseballTeam& team, int coachSkill, bool isPositive) {
    return LevelLowerBetter(Distorted(GetTeamSeasonBullpenEraAverage(team), coachSkill, isPositive), 3.2, 4.6);
}
int BaseballStatsEngine::GetOpsTeamLevel(const BaseballTeam& team, int coachSkill, bool isPositive) {
    // The mean is 0 until someone in the lineup has a season OPS above 0, so a club that has not
    // yet played is rated 2 here.
    return LevelHigherBetter(Distorted(GetLineupSeasonOps(team), coachSkill, isPositive), 0.700, 0.780);
}
int BaseballStatsEngine::GetDefenseTeamLevel(const BaseballTeam& team, int coachSkill, bool isPositive) {
    int rating = team.TeamDefenseRating();
    if (coachSkill <= 98) {
        // Dividing by 2.5 instead of 5 doubles the error used for the other levels, up to 40 % at
        // skill 0. At skill 50 a rating of 60 seen from the low side becomes 48, which moves it
        // from level 1 to level 2.
        const float d = static_cast<float>(100 - coachSkill) / 100.0f / 2.5f;
        const float factor = isPositive ? 1.0f + d : 1.0f - d;
        rating = static_cast<int>(static_cast<float>(rating) * factor);
    }
    return LevelHigherBetter(rating, 50, 70);
}

// Warns when at least seven in the lineup bat from the same side as the pitcher throws; switch
// hitters do not count, as they can change sides. There is no middle level, and no pitcher means
// no warning.
int BaseballStatsEngine::GetPlatoonAdviceLevel(const BaseballTeam& team, const BaseballPitcher* pitcher) {
    if (!pitcher) return 0;
    int sameHand = 0;
    for (const auto& b : team.BattingLineup())
        if (b && b->hand == pitcher->hand && !b->IsSwitchHitter) ++sameHand;
    return sameHand > 6 ? 2 : 0;
}

// Names the area that needs work most. Skill 100 switches the distortion off in these calls, so
// the advice rests on the true figures.
int BaseballStatsEngine::GetAdviceType(const BaseballTeam& team, bool doesCoaching) {
    const int batting = GetBattingTeamLevel(team, 100, true);
    // Weak batting ends the search at once, even when other areas are just as weak.
    if (batting == 2) return ADVICE_TYPE_AVG;
    int worst = batting;
    int advice = ADVICE_TYPE_AVG;
    // In this order; a later area replaces the advice only when strictly worse.
    const std::pair<int, int> areas[] = {{GetPitchingTeamLevel(team, 100, true), ADVICE_TYPE_ERA},
                                         {GetBullpenTeamLevel(team, 100, true), ADVICE_TYPE_BULLPEN},
                                         {GetOpsTeamLevel(team, 100, true), ADVICE_TYPE_OPS}};
    // With batting 1, pitching 1, bullpen 2 and OPS 2 the advice is the bullpen: pitching is no
    // worse than batting, and OPS is no worse than the bullpen.
    for (const auto& [level, type] : areas)
        if (level > worst) {
            worst = level;
            advice = type;
        }
    // Coaching is suggested only when no area stands above level 0. Without that option a club in
    // good order still gets the batting advice, the starting value.
    if (doesCoaching && worst == 0) return ADVICE_TYPE_COACHING;
    return advice;
}

// ---- Team rankings ----

namespace {
// Sorts a copy of the season's team list, so the season's own order is untouched and tied clubs
// keep it. The key is recomputed from the roster in each comparison.
template <class F>
Teams RankTeams(const BaseballSeason& season, F&& key, bool lowestFirst = false) {
    return Ranked(WithoutNulls(season.ListTeams), key, lowestFirst);
}
} // namespace

Teams BaseballStatsEngine::GetSortedTeamsByBattingAverage(const BaseballSeason& s) {
    return RankTeams(s, [](const BaseballTeam& t) { return GetTeamSeasonBattingAverageAverage(t); });
}
Teams BaseballStatsEngine::GetSortedTeamsByRuns(const BaseballSeason& s) {
    return RankTeams(s, [](const BaseballTeam& t) { return GetTeamTotalRuns(t); });
}
Teams BaseballStatsEngine::GetSortedTeamsBySteals(const BaseballSeason& s) {
    return RankTeams(s, [](const BaseballTeam& t) { return GetTeamTotalSteals(t); });
}
Teams BaseballStatsEngine::GetSortedTeamsByHomeruns(const BaseballSeason& s) {
    return RankTeams(s, [](const BaseballTeam& t) { return GetTeamTotalHomeruns(t); });
}
// Ranks by the whole roster's mean, not by the lineup's that GetOpsTeamLevel judges, so the two
// can disagree about a club.
Teams BaseballStatsEngine::GetSortedTeamsByOps(const BaseballSeason& s) {
    return RankTeams(s, [](const BaseballTeam& t) { return GetSeasonOps(t); });
}
Teams BaseballStatsEngine::GetSortedTeamsByDefense(const BaseballSeason& s) {
    return RankTeams(s, [](const BaseballTeam& t) { return GetTeamDefenseAverage(t); });
}
Teams BaseballStatsEngine::GetSortedTeamsByPopularity(const BaseballSeason& s) {
    return RankTeams(s, [](const BaseballTeam& t) { return t.Popularity(); });
}
// Lowest first, as are the two rankings after it, and based on the starters alone; the bullpen has
// its own ranking.
Teams BaseballStatsEngine::GetSortedTeamsByEra(const BaseballSeason& s) {
    return RankTeams(s, [](const BaseballTeam& t) { return GetTeamSeasonEraAverage(t, true); }, true);
}
Teams BaseballStatsEngine::GetSortedTeamsByBullpenEra(const BaseballSeason& s) {
    return RankTeams(s, [](const BaseballTeam& t) { return GetTeamSeasonBullpenEraAverage(t); }, true);
}
Teams BaseballStatsEngine::GetSortedTeamsByRunsAllowed(const BaseballSeason& s) {
    return RankTeams(s, [](const BaseballTeam& t) { return GetTeamRunsAllowed(t); }, true);
}

// ---- Leader boards ----

Batters BaseballStatsEngine::GetListEligibleBatters(const BaseballSeason& season) {
    auto all = WithoutNulls(season.AllListBatters());
    // In the first days nobody has enough at-bats to be measured, so the minimum starts on day 10,
    // where it is 30.
    if (season.CurrentDay < 10) return all;
    // Three at-bats for each day so far, so day 40 asks for 120. The 64-bit product cannot
    // overflow for a 32-bit day.
    const int64_t minAtBats = 3 * int64_t{season.CurrentDay};
    std::erase_if(all, [&](const BatterPtr& b) { return b->seasonAtBat < minAtBats; });
    return all;
}

// Pitchers need half an inning for each day from day 10 on, rounded down: day 15 asks for 7. The
// flag lets boards for plain counts skip the minimum, which matters for rates, where a few good
// innings could otherwise lead the league.
Pitchers BaseballStatsEngine::GetListEligiblePitchers(const BaseballSeason& season, bool shouldFilter) {
    auto all = WithoutNulls(season.AllListPitchers());
    const int minInnings = season.CurrentDay > 9 ? static_cast<int>(season.CurrentDay * 0.5) : 0;
    if (minInnings == 0 || !shouldFilter) return all;
    std::erase_if(all, [&](const PitcherPtr& p) { return p->SeasonInningsPlayed < minInnings; });
    return all;
}

using BatterPtr = BaseballStatsEngine::BatterPtr;
using PitcherPtr = BaseballStatsEngine::PitcherPtr;

// The batting boards share one pattern: eligible batters, one season key, highest first. The
// result is null when nobody is eligible, so callers must check it.
BatterPtr BaseballStatsEngine::GetBestBattingAveragePlayerSync(const BaseballSeason& s) {
    return Leader(GetListEligibleBatters(s), [](const BaseballBatter& b) { return b.SeasonAverage(); });
}
BatterPtr BaseballStatsEngine::GetBestRunsPlayerSync(const BaseballSeason& s) {
    return Leader(GetListEligibleBatters(s), [](const BaseballBatter& b) { return b.seasonRuns; });
}
BatterPtr BaseballStatsEngine::GetBestHrPlayerSync(const BaseballSeason& s) {
    return Leader(GetListEligibleBatters(s), [](const BaseballBatter& b) { return b.seasonHomeruns; });
}
BatterPtr BaseballStatsEngine::GetBestRbiPlayerSync(const BaseballSeason& s) {
    return Leader(GetListEligibleBatters(s), [](const BaseballBatter& b) { return b.seasonRbi; });
}
BatterPtr BaseballStatsEngine::GetBestStealsPlayerSync(const BaseballSeason& s) {
    return Leader(GetListEligibleBatters(s), [](const BaseballBatter& b) { return b.seasonSteals; });
}
BatterPtr BaseballStatsEngine::GetBestObpSync(const BaseballSeason& s) {
    return Leader(GetListEligibleBatters(s), [](const BaseballBatter& b) { return b.SeasonObp(); });
}
BatterPtr BaseballStatsEngine::GetBestOpsSync(const BaseballSeason& s) {
    return Leader(GetListEligibleBatters(s), [](const BaseballBatter& b) { return b.SeasonOps(); });
}
BatterPtr BaseballStatsEngine::GetBestBatterWarSync(const BaseballSeason& s) {
    // The rate is computed once outside the key. Inside it, the whole league would be walked again
    // for each comparison of the sort.
    const double runsPerOut = GetAverageRunsPerOut(s);
    return Leader(GetListEligibleBatters(s), [&](const BaseballBatter& b) { return b.GetSeasonWar(runsPerOut); });
}
// Lower is better, so the order is reversed, and the innings minimum applies because this is a
// rate.
PitcherPtr BaseballStatsEngine::GetBestEraPlayerSync(const BaseballSeason& s) {
    return Leader(GetListEligiblePitchers(s, true), [](const BaseballPitcher& p) { return p.SeasonEra(); }, true);
}
// Strikeouts only grow with work, so a pitcher with few innings gains nothing and the minimum is
// left off. Wins and saves follow the same rule.
PitcherPtr BaseballStatsEngine::GetBestStrikeoutsPlayerSync(const BaseballSeason& s) {
    return Leader(GetListEligiblePitchers(s, false), [](const BaseballPitcher& p) { return p.seasonStrikeouts; });
}
PitcherPtr BaseballStatsEngine::GetBestWhipPlayerSync(const BaseballSeason& s) {
    return Leader(GetListEligiblePitchers(s, true), [](const BaseballPitcher& p) { return p.SeasonWhip(); }, true);
}
PitcherPtr BaseballStatsEngine::GetBestBb9PlayerSync(const BaseballSeason& s) {
    return Leader(GetListEligiblePitchers(s, true), [](const BaseballPitcher& p) { return p.SeasonBb9(); }, true);
}
PitcherPtr BaseballStatsEngine::GetBestWinsPlayerSync(const BaseballSeason& s) {
    return Leader(GetListEligiblePitchers(s, false), [](const BaseballPitcher& p) { return p.SeasonWins; });
}
PitcherPtr BaseballStatsEngine::GetBestSavesPlayerSync(const BaseballSeason& s) {
    return Leader(GetListEligiblePitchers(s, false), [](const BaseballPitcher& p) { return p.SeasonSaves; });
}
// Fewest walks wins. This count needs the innings minimum, because a pitcher who hardly played
// would have the fewest.
PitcherPtr BaseballStatsEngine::GetBestWalksPlayerSync(const BaseballSeason& s) {
    return Leader(GetListEligiblePitchers(s, true), [](const BaseballPitcher& p) { return p.seasonWalks; }, true);
}
PitcherPtr BaseballStatsEngine::GetBestPitcherWarSync(const BaseballSeason& s) {
    const double runs9 = GetAverageRuns9Average(s);
    return Leader(GetListEligiblePitchers(s, true), [&](const BaseballPitcher& p) { return p.GetSeasonWar(runs9); });
}
PitcherPtr BaseballStatsEngine::GetBestPitcherGamescoreSync(const BaseballSeason& s) {
    auto pool = GetListEligiblePitchers(s, true);
    // Pitchers without a recorded score have to go first: max_element on an empty list returns its
    // end, which must not be dereferenced.
    std::erase_if(pool, [](const PitcherPtr& p) { return p->ListSeasonGameScores.empty(); });
    return Leader(std::move(pool), [](const BaseballPitcher& p) {
        // The key is the single best game of the season, not an average.
        return *std::max_element(p.ListSeasonGameScores.begin(), p.ListSeasonGameScores.end());
    });
}
// Differs from GetBestWinsPlayerSync only in the innings minimum, so a pitcher with many wins in
// little work can lead that board but not this one.
PitcherPtr BaseballStatsEngine::GetBestPitcherWinsSync(const BaseballSeason& s) {
    return Leader(GetListEligiblePitchers(s, true), [](const BaseballPitcher& p) { return p.SeasonWins; });
}

// Name is pasted together with Sync to find the query to run, so each entry below needs a Sync
// function of that exact name. The task holds the season by reference: it must outlive the
// future's work and must not be changed meanwhile. An exception from the query surfaces at get().
#define VEXO_ON_WORKER(Name, Ptr)                                                             \
    std::future<Ptr> BaseballStatsEngine::Name(const BaseballSeason& season) {               \
        return OnWorker<Ptr>([&season] { return Name##Sync(season); });                       \
    }
VEXO_ON_WORKER(GetBestBattingAveragePlayer, BatterPtr)
VEXO_ON_WORKER(GetBestRunsPlayer, BatterPtr)
VEXO_ON_WORKER(GetBestHrPlayer, BatterPtr)
VEXO_ON_WORKER(GetBestRbiPlayer, BatterPtr)
VEXO_ON_WORKER(GetBestStealsPlayer, BatterPtr)
VEXO_ON_WORKER(GetBestObp, BatterPtr)
VEXO_ON_WORKER(GetBestOps, BatterPtr)
VEXO_ON_WORKER(GetBestBatterWar, BatterPtr)
VEXO_ON_WORKER(GetBestEraPlayer, PitcherPtr)
VEXO_ON_WORKER(GetBestStrikeoutsPlayer, PitcherPtr)
VEXO_ON_WORKER(GetBestWhipPlayer, PitcherPtr)
VEXO_ON_WORKER(GetBestBb9Player, PitcherPtr)
VEXO_ON_WORKER(GetBestWinsPlayer, PitcherPtr)
VEXO_ON_WORKER(GetBestSavesPlayer, PitcherPtr)
VEXO_ON_WORKER(GetBestWalksPlayer, PitcherPtr)
VEXO_ON_WORKER(GetBestPitcherWar, PitcherPtr)
VEXO_ON_WORKER(GetBestPitcherGamescore, PitcherPtr)
VEXO_ON_WORKER(GetBestPitcherWins, PitcherPtr)
#undef VEXO_ON_WORKER

BatterPtr BaseballStatsEngine::GetBestBatterDoubles(const Batters& list) {
    // These boards rank the list handed in instead of the season's players and apply no minimum of
    // playing time; any narrowing is up to the caller.
    return Leader(WithoutNulls(list), [](const BaseballBatter& b) { return b.seasonDoubleHits; });
}
BatterPtr BaseballStatsEngine::GetBestBatterTriples(const Batters& list) {
    return Leader(WithoutNulls(list), [](const BaseballBatter& b) { return b.seasonTripleHits; });
}
BatterPtr BaseballStatsEngine::GetBestBatterCareerHr(const Batters& list) {
    return Leader(WithoutNulls(list), [](const BaseballBatter& b) { return b.Homeruns(); });
}
BatterPtr BaseballStatsEngine::GetBestBatterCareerHits(const Batters& list) {
    return Leader(WithoutNulls(list), [](const BaseballBatter& b) { return b.Hits(); });
}
PitcherPtr BaseballStatsEngine::GetBestPitcherCareerK(const Pitchers& list) {
    return Leader(WithoutNulls(list), [](const BaseballPitcher& p) { return p.Strikeouts(); });
}
PitcherPtr BaseballStatsEngine::GetBestPitcherCareerWins(const Pitchers& list) {
    return Leader(WithoutNulls(list), [](const BaseballPitcher& p) { return p.CareerWins(); });
}

// ---- Award candidates ----

namespace {

// Pairs a winner with his club, looked up by player id. Without a winner both halves are null, so
// callers can test either before use.
template <class Ptr>
Pair<BaseballStatsEngine::TeamPtr, Ptr> WithTeam(const BaseballSeason& season, const Ptr& player) {
    if (!player) return {nullptr, nullptr};
    return {season.GetPlayerTeamById(player->Id), player};
}

// On a ranked list this gives the best player who meets the condition, or null when none does.
// Entries are dereferenced, so the list must be free of nulls.
template <class List, class Pred>
typename List::value_type FirstWhere(const List& players, Pred&& pred) {
    for (const auto& p : players)
        if (pred(*p)) return p;
    return nullptr;
}

// Places 2 to 4 of a ranking.
template <class List>
List Runners(const List& ranked) {
    // The first place is skipped, so a list of one has no runners. Five players yield places 2 to
    // 4, and two players yield just the second.
    if (ranked.size() <= 1) return {};
    return List(ranked.begin() + 1, ranked.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(ranked.size(), 4)));
}

// The league's players of one kind with their clubs, kept by age.
template <class Ptr, class Get>
std::vector<Pair<BaseballStatsEngine::TeamPtr, Ptr>> AgePool(const BaseballSeason& season, bool forYoungPlayers, Get&& players) {
    std::vector<Pair<BaseballStatsEngine::TeamPtr, Ptr>> pool;
    // Walking club by club gives each player his team without a lookup by id. The two age groups
    // split at 25 and do not overlap: 24 is young, 25 is not.
    for (const auto& team : season.ListTeams) {
        if (!team) continue;
        for (const auto& p : players(*team))
            if (p && (forYoungPlayers ? p->Age < 25 : p->Age > 24)) pool.push_back({team, p});
    }
    return pool;
}

} // namespace

// Ranks by the score of the last game alone, with no minimum of games or innings.
Pair<BaseballStatsEngine::TeamPtr, BatterPtr> BaseballStatsEngine::GetBestBatterPlayerWeek(const BaseballSeason& s) {
    return WithTeam(s, Leader(WithoutNulls(s.AllListBatters()), [](const BaseballBatter& b) { return b.lastGameScore; }));
}
Pair<BaseballStatsEngine::TeamPtr, PitcherPtr> BaseballStatsEngine::GetBestPitcherPlayerWeek(const BaseballSeason& s) {
    return WithTeam(s, Leader(WithoutNulls(s.AllListPitchers()), [](const BaseballPitcher& p) { return p.lastGameScore; }));
}
Pair<BaseballStatsEngine::TeamPtr, BatterPtr> BaseballStatsEngine::GetBatterOfMonth(const BaseballSeason& s) {
    // Ranks on the season's figures so far, not on the month's own. The best OPS goes through only
    // with at least 11 games, otherwise the next in line is tried.
    const auto ranked = Ranked(WithoutNulls(s.AllListBatters()), [](const BaseballBatter& b) { return b.SeasonOps(); });
    return WithTeam(s, FirstWhere(ranked, [](const BaseballBatter& b) { return b.SeasonGames > 10; }));
}
Pair<BaseballStatsEngine::TeamPtr, PitcherPtr> BaseballStatsEngine::GetPitcherOfMonth(const BaseballSeason& s) {
    const double runs9 = GetAverageRuns9Average(s);
    const auto ranked = Ranked(WithoutNulls(s.AllListPitchers()), [&](const BaseballPitcher& p) { return p.GetSeasonVorp(runs9); });
    // The ranking holds all pitchers, and the first starter in it wins even if a reliever stands
    // higher.
    return WithTeam(s, FirstWhere(ranked, [](const BaseballPitcher& p) { return p.IsStarter; }));
}

// The nine best of the age group by runs created, regardless of position; fewer when the group is
// smaller.
std::vector<Pair<BaseballStatsEngine::TeamPtr, BatterPtr>> BaseballStatsEngine::GetAllStarBatters(const BaseballSeason& s,
                                                                                                 bool forYoungPlayers) {
    auto pool = AgePool<BatterPtr>(s, forYoungPlayers, [](const BaseballTeam& t) { return t.listBatters; });
    std::stable_sort(pool.begin(), pool.end(),
                     [](const auto& a, const auto& b) { return a.Item2->SeasonRunsCreated() > b.Item2->SeasonRunsCreated(); });
    if (pool.size() > 9) pool.resize(9);
    return pool;
}

std::vector<Pair<BaseballStatsEngine::TeamPtr, PitcherPtr>> BaseballStatsEngine::GetAllStarPitchers(const BaseballSeason& s,
                                                                                                   bool forYoungPlayers) {
    auto pool = AgePool<PitcherPtr>(s, forYoungPlayers, [](const BaseballTeam& t) { return t.listPitchers; });
    std::stable_sort(pool.begin(), pool.end(), [](const auto& a, const auto& b) {
        return a.Item2->SeasonQualityStartsCount > b.Item2->SeasonQualityStartsCount;
    });
    // The five starters' places are copied out before the pool is sorted again, since that sort
    // reorders the pool itself. Taking the minimum with the pool's size keeps the range valid in a
    // small league.
    std::vector<Pair<TeamPtr, PitcherPtr>> stars(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(pool.size(), 5)));
    // The four bullpen places follow the pitcher class's own comparator; pitchers it holds equal
    // stay in order of quality starts.
    std::stable_sort(pool.begin(), pool.end(), [](const auto& a, const auto& b) {
        return BaseballPitcher::BULLPEN_ALL_STAR_COMPARATOR(a.Item2, b.Item2);
    });
    stars.insert(stars.end(), pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(pool.size(), 4)));
    return stars;
}

// The caller passes the league rate, normally from GetAverageRunsPerOut, so several awards can
// share one walk through the league.
Pair<BaseballStatsEngine::TeamPtr, BatterPtr> BaseballStatsEngine::GetBatterMvp(const BaseballSeason& s, double averageRunsPerOut) {
    return WithTeam(s, Leader(WithoutNulls(s.AllListBatters()),
                              [&](const BaseballBatter& b) { return b.GetSeasonVorp(averageRunsPerOut); }));
}
Pair<BaseballStatsEngine::TeamPtr, PitcherPtr> BaseballStatsEngine::GetMvpPitcher(const BaseballSeason& s, double averageRuns9Average) {
    return WithTeam(s, Leader(WithoutNulls(s.AllListPitchers()),
                              [&](const BaseballPitcher& p) { return p.GetSeasonVorp(averageRuns9Average); }));
}
Batters BaseballStatsEngine::GetBatterMvpCandidates(const BaseballSeason& s) {
    return Runners(Ranked(WithoutNulls(s.AllListBatters()), [](const BaseballBatter& b) { return b.SeasonRunsCreated(); }));
}
Pitchers BaseballStatsEngine::GetPitcherMvpCandidates(const BaseballSeason& s, double averageRuns9Average) {
    return Runners(Ranked(WithoutNulls(s.AllListPitchers()),
                          [&](const BaseballPitcher& p) { return p.GetSeasonVorp(averageRuns9Average); }));
}
// The mirror of GetPitcherOfMonth: the same VORP order, but the first pitcher who is not a starter
// wins.
Pair<BaseballStatsEngine::TeamPtr, PitcherPtr> BaseballStatsEngine::GetCloserYear(const BaseballSeason& s, double averageRuns9Average) {
    const auto ranked = Ranked(WithoutNulls(s.AllListPitchers()),
                               [&](const BaseballPitcher& p) { return p.GetSeasonVorp(averageRuns9Average); });
    return WithTeam(s, FirstWhere(ranked, [](const BaseballPitcher& p) { return !p.IsStarter; }));
}
// Rookies are picked by player level with no minimum of playing time; the key is a running total,
// which already favours those who played more.
BatterPtr BaseballStatsEngine::GetBatterRookieOfTheYear(const BaseballSeason& s) {
    return Leader(GetFilteredListBatters(s, SportsPlayer::PLAYER_LEVEL_ROOKIE, std::nullopt, false),
                  [](const BaseballBatter& b) { return b.SeasonRunsCreated(); });
}
PitcherPtr BaseballStatsEngine::GetPitcherRookieOfTheYear(const BaseballSeason& s) {
    const double runs9 = GetAverageRuns9Average(s);
    // The last argument keeps starters only, so a rookie reliever cannot win.
    return Leader(GetFilteredListPitchers(s, SportsPlayer::PLAYER_LEVEL_ROOKIE, std::nullopt, false, true),
                  [&](const BaseballPitcher& p) { return p.GetSeasonWar(runs9); });
}

// Gives the leaders in average, RBI and home runs, in that order. One batter can appear up to
// three times, and three entries with the same batter mean a triple crown.
std::vector<Pair<BatterPtr, int>> BaseballStatsEngine::GetTripleCrownBatters(const BaseballSeason& s) {
    auto pool = WithoutNulls(s.AllListBatters());
    // Batters below 246 at-bats are out of all three titles. If nobody qualifies the result is
    // empty, so callers must not assume three entries.
    std::erase_if(pool, [](const BatterPtr& b) { return b->seasonAtBat < 246; });
    if (pool.empty()) return {};
    // Each ranking starts from the previous one, so ties go to the earlier titles' order.
    pool = Ranked(std::move(pool), [](const BaseballBatter& b) { return b.SeasonAverage(); });
    std::vector<Pair<BatterPtr, int>> crowns{{pool.front(), BaseballBatter::BATTER_TITLE_BATTING_TITLE}};
    pool = Ranked(std::move(pool), [](const BaseballBatter& b) { return b.seasonRbi; });
    crowns.push_back({pool.front(), BaseballBatter::BATTER_TITLE_RBI_TITLE});
    pool = Ranked(std::move(pool), [](const BaseballBatter& b) { return b.seasonHomeruns; });
    crowns.push_back({pool.front(), BaseballBatter::BATTER_TITLE_HR_TITLE});
    return crowns;
}

std::vector<Pair<PitcherPtr, int>> BaseballStatsEngine::GetTripleCrownPitchers(const BaseballSeason& s) {
    auto pool = WithoutNulls(s.AllListPitchers());
    std::erase_if(pool, [](const PitcherPtr& p) { return p->SeasonInningsPlayed < 82; });
    if (pool.empty()) return {};
    pool = Ranked(std::move(pool), [](const BaseballPitcher& p) { return p.SeasonEra(); }, true);
    std::vector<Pair<PitcherPtr, int>> crowns{{pool.front(), BaseballPitcher::PITCHER_TITLE_ERA_TITLE}};
    // This sort starts from the ERA order, so of two pitchers with 15 wins the one with the lower
    // ERA takes the title.
    pool = Ranked(std::move(pool), [](const BaseballPitcher& p) { return p.SeasonWins; });
    crowns.push_back({pool.front(), BaseballPitcher::PITCHER_TITLE_WINS_TITLE});
    pool = Ranked(std::move(pool), [](const BaseballPitcher& p) { return p.seasonStrikeouts; });
    crowns.push_back({pool.front(), BaseballPitcher::PITCHER_TITLE_K_TITLE});
    return crowns;
}

// Level and name are checked first, then the extra filters run in the order given, each on the
// list the one before it left. A null filter list means none.
Batters BaseballStatsEngine::GetFilteredListBatters(const BaseballSeason& s, int playerLevel,
                                                    const std::optional<std::string>& searchQuery, bool isFreeAgents,
                                                    const std::vector<BatterFilter>* listPredicates) {
    const Batters source = isFreeAgents ? s.GetFreeAgentsTeam()->listBatters : s.AllListBatters();
    Batters kept;
    for (const auto& b : source)
        if (b && MatchesQuery(*b, playerLevel, searchQuery)) kept.push_back(b);
    if (listPredicates)
        for (const auto& f : *listPredicates) kept = f(kept);
    return kept;
}

Pitchers BaseballStatsEngine::GetFilteredListPitchers(const BaseballSeason& s, int playerLevel,
                                                      const std::optional<std::string>& searchQuery, bool isFreeAgents,
                                                      bool isStarter, const std::vector<PitcherFilter>* listPredicates) {
    const Pitchers source = isFreeAgents ? s.GetFreeAgentsTeam()->listPitchers : s.AllListPitchers();
    Pitchers kept;
    for (const auto& p : source)
        if (p && MatchesQuery(*p, playerLevel, searchQuery) && p->IsStarter == isStarter) kept.push_back(p);
    if (listPredicates)
        for (const auto& f : *listPredicates) kept = f(kept);
    return kept;
}

// ---- Similarity ----

int BaseballStatsEngine::GetPositionSimilarityScore(const BaseballBatter& batter) {
    // Only the gap between two positions counts: a catcher against a first baseman costs 240 - 12
    // = 228 points, while two outfielders cost nothing whichever field they play. A position not
    // listed here counts as 0.
    const std::string& pos = batter.preferedPosition;
    if (pos == "C") return 240;
    if (pos == "SS") return 168;
    if (pos == "2B") return 132;
    if (pos == "3B") return 84;
    if (pos == "LF" || pos == "CF" || pos == "RF" || pos == "OF") return 48;
    if (pos == "1B") return 12;
    return 0;
}

// Starts from 1000 and takes points off for each difference, so a higher score means more alike.
// Only the other player's career length is checked: below 250 at-bats he scores 0, because a short
// career says too little.
int BaseballStatsEngine::GetSimilarityScore(const BaseballBatter& t, const BaseballBatter* o) {
    if (!o || o->AtBat() < 250) return 0;
    int score = 1000;
    score -= Per(t.PlayedGames(), o->PlayedGames(), 20);
    score -= Per(t.AtBat(), o->AtBat(), 75);
    score -= Per(t.Runs(), o->Runs(), 10);
    score -= Per(t.Hits(), o->Hits(), 15);
    score -= Per(t.DoubleHits(), o->DoubleHits(), 5);
    score -= Per(t.TripleHits(), o->TripleHits(), 4);
    // The step sets the weight: 30 home runs against 25 cost 2 points, while the same gap of 5 in
    // runs costs none.
    score -= Per(t.Homeruns(), o->Homeruns(), 2);
    score -= Per(t.Rbi(), o->Rbi(), 10);
    score -= Per(t.Walks(), o->Walks(), 25);
    score -= Per(t.Strikeouts(), o->Strikeouts(), 150);
    score -= Per(t.Steals(), o->Steals(), 20);
    // Averages differ by fractions, so they are scaled up before the cut to whole points: 0.300
    // against 0.275 costs 2.
    score -= static_cast<int>(std::fabs(t.Average() - o->Average()) * 100);
    score -= std::abs(GetPositionSimilarityScore(t) - GetPositionSimilarityScore(*o));
    score -= std::abs(t.DefenseRating - o->DefenseRating);
    score -= static_cast<int>(std::fabs(t.SluggingAverage() - o->SluggingAverage()) * 200);
    return score;
}

// The pitchers' counterpart, again starting from 1000, with a minimum of 50 career innings for the
// other pitcher.
int BaseballStatsEngine::GetSimilarityScore(const BaseballPitcher& t, const BaseballPitcher* o) {
    if (!o || o->inningsPlayed() < 50) return 0;
    int score = 1000;
    score -= std::abs(t.CareerWins() - o->CareerWins());
    score -= std::abs(t.CareerLoses() - o->CareerLoses()) / 2;
    score -= std::min(100, 50 * Diff(t.WinningPercentage(), o->WinningPercentage()));
    // Each full run of ERA apart costs 50 points: 3.10 against 4.90 costs 50. From two runs on the
    // cost stays at 100, so one bad figure cannot outweigh the rest.
    score -= std::min(100, 50 * Diff(t.Era(), o->Era()));
    score -= Per(t.PlayedGames(), o->PlayedGames(), 10);
    score -= Per(t.inningsPlayed(), o->inningsPlayed(), 50);
    score -= Per(t.Hits(), o->Hits(), 50);
    score -= Per(t.Strikeouts(), o->Strikeouts(), 30);
    score -= Per(t.Walks(), o->Walks(), 10);
    score -= Per(t.CareerSaves(), o->CareerSaves(), 3);
    // The throwing hand costs more when the target is a reliever; the other pitcher's role plays
    // no part.
    if (t.hand != o->hand) score -= t.IsStarter ? 10 : 25;
    return score;
}

namespace {
// Ranks the pool by similarity to the target and keeps the first few; a pool smaller than the
// count comes back whole.
template <class List, class Player>
List SimilarPlayers(const Player& target, List pool, int count) {
    // The target is excluded by address and also by id, since a separate object may stand for the
    // same player; he would otherwise top his own list. Rookies are left out as well.
    std::erase_if(pool, [&](const auto& p) {
        return !p || p.get() == &target || p->Id == target.Id || p->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE;
    });
    pool = Ranked(std::move(pool), [&](const Player& p) { return BaseballStatsEngine::GetSimilarityScore(target, &p); });
    // Must come before the cast below: a negative count turned into size_t would be huge and let
    // the whole pool through.
    if (count < 0) count = 0;
    if (pool.size() > static_cast<size_t>(count)) pool.resize(static_cast<size_t>(count));
    return pool;
}
} // namespace

Batters BaseballStatsEngine::GetListSimilarPlayers(const BaseballBatter& target, const BaseballSeason& s, int count) {
    return SimilarPlayers(target, s.AllListBatters(), count);
}
Pitchers BaseballStatsEngine::GetListSimilarPlayers(const BaseballPitcher& target, const BaseballSeason& s, int count) {
    return SimilarPlayers(target, s.AllListPitchers(), count);
}

} // namespace VexoEngine20
