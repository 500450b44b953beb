#pragma once
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Pair.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"

namespace VexoEngine20 {

class BaseballSeason;
class SportsTeam;

// The baseball league's statistics: team figures and league rates, coaching levels and advice,
// team rankings, leader boards, award candidates and career similarity. It keeps no state and
// only reads the season; every ranking is a stable sort, so ties keep the league's order (team
// order, then roster order).
class BaseballStatsEngine {
public:
    using BatterPtr = std::shared_ptr<BaseballBatter>;
    using PitcherPtr = std::shared_ptr<BaseballPitcher>;
    using TeamPtr = std::shared_ptr<BaseballTeam>;
    using Batters = std::vector<BatterPtr>;
    using Pitchers = std::vector<PitcherPtr>;
    using Teams = std::vector<TeamPtr>;

    static constexpr int32_t ADVICE_IMPORTANCE_OPTIMIZATION = 0;
    static constexpr int32_t ADVICE_IMPORTANCE_LOW = 1;
    static constexpr int32_t ADVICE_IMPORTANCE_HIGH = 2;
    static constexpr int32_t ADVICE_TYPE_AVG = 0;
    static constexpr int32_t ADVICE_TYPE_ERA = 1;
    static constexpr int32_t ADVICE_TYPE_OPS = 2;
    static constexpr int32_t ADVICE_TYPE_COACHING = 3;
    static constexpr int32_t ADVICE_TYPE_BULLPEN = 4;

    enum class BaseballStatsDisplay : int32_t { Avg = 0, Ops, Woba, Obp, Slg, Hr, Steals, Defense, Ab, Hits, Runs, Hand };
    enum class BaseballPitcherStatsDisplay : int32_t { Era = 0, K, Whip, K9, BB9, FIP };

    // ---- Team figures (means skip values of 0 or below and are 0 when none is left) ----
    static double GetAverageOnList(const Batters& listBatters, const std::function<double(const BaseballBatter&)>& mapper);
    static double GetTeamCareerBattingAverageAverage(const BaseballTeam& team);
    static double GetTeamSeasonBattingAverageAverage(const BaseballTeam& team);
    static double GetLineupSeasonOps(const BaseballTeam& team);
    static double GetSeasonOps(const BaseballTeam& team);
    static double GetTeamCareerOpsAverage(const BaseballTeam& team);
    static double GetTeamSeasonEraAverage(const BaseballTeam& team, bool onlyForStarters);
    static double GetTeamCareerEraAverage(const BaseballTeam& team);
    static double GetTeamSeasonBullpenEraAverage(const BaseballTeam& team);
    static double GetTeamDefenseAverage(const BaseballTeam& team);
    static double GetTeamTotalRuns(const BaseballTeam& team);
    static double GetTeamTotalSteals(const BaseballTeam& team);
    static double GetTeamTotalHomeruns(const BaseballTeam& team);
    static double GetTeamRunsAllowed(const BaseballTeam& team);

    // ---- League rates ----
    // Season runs created per out made (at-bats minus hits); 0 before the league's first out.
    static double GetAverageRunsPerOut(const BaseballSeason& season);
    // Season runs allowed per nine innings; 0 before the league's first inning.
    static double GetAverageRuns9Average(const BaseballSeason& season);

    // ---- Levels: 0 good, 1 average, 2 weak, as a coach of that skill sees it ----
    static int GetBattingTeamLevel(const BaseballTeam& team, int coachSkill, bool isPositive);
    static int GetPitchingTeamLevel(const BaseballTeam& team, int coachSkill, bool isPositive);
    static int GetBullpenTeamLevel(const BaseballTeam& team, int coachSkill, bool isPositive);
    static int GetOpsTeamLevel(const BaseballTeam& team, int coachSkill, bool isPositive);
    static int GetDefenseTeamLevel(const BaseballTeam& team, int coachSkill, bool isPositive);
    static int GetPlatoonAdviceLevel(const BaseballTeam& team, const BaseballPitcher* pitcher);
    static int GetAdviceType(const BaseballTeam& team, bool doesCoaching);

    // ---- Team rankings ----
    static Teams GetSortedTeamsByBattingAverage(const BaseballSeason& season);
    static Teams GetSortedTeamsByRuns(const BaseballSeason& season);
    static Teams GetSortedTeamsBySteals(const BaseballSeason& season);
    static Teams GetSortedTeamsByHomeruns(const BaseballSeason& season);
    static Teams GetSortedTeamsByOps(const BaseballSeason& season);
    static Teams GetSortedTeamsByDefense(const BaseballSeason& season);
    static Teams GetSortedTeamsByPopularity(const BaseballSeason& season);
    static Teams GetSortedTeamsByEra(const BaseballSeason& season);
    static Teams GetSortedTeamsByBullpenEra(const BaseballSeason& season);
    static Teams GetSortedTeamsByRunsAllowed(const BaseballSeason& season);

    // ---- Leader boards ----
    // Before day 10 every batter; then those with at least 3 at-bats per day played.
    static Batters GetListEligibleBatters(const BaseballSeason& season);
    // From day 10 on, when filtering, those with at least half an inning per day (whole innings).
    static Pitchers GetListEligiblePitchers(const BaseballSeason& season, bool shouldFilter);

    // Season leaders; none when nobody qualifies. The asynchronous forms run the same query on a
    // worker; a failure reaches the caller through the future.
    static BatterPtr GetBestBattingAveragePlayerSync(const BaseballSeason& season);
    static BatterPtr GetBestRunsPlayerSync(const BaseballSeason& season);
    static BatterPtr GetBestHrPlayerSync(const BaseballSeason& season);
    static BatterPtr GetBestRbiPlayerSync(const BaseballSeason& season);
    static BatterPtr GetBestStealsPlayerSync(const BaseballSeason& season);
    static BatterPtr GetBestObpSync(const BaseballSeason& season);
    static BatterPtr GetBestOpsSync(const BaseballSeason& season);
    static BatterPtr GetBestBatterWarSync(const BaseballSeason& season);
    static PitcherPtr GetBestEraPlayerSync(const BaseballSeason& season);
    static PitcherPtr GetBestStrikeoutsPlayerSync(const BaseballSeason& season);
    static PitcherPtr GetBestWhipPlayerSync(const BaseballSeason& season);
    static PitcherPtr GetBestBb9PlayerSync(const BaseballSeason& season);
    static PitcherPtr GetBestWinsPlayerSync(const BaseballSeason& season);
    static PitcherPtr GetBestSavesPlayerSync(const BaseballSeason& season);
    static PitcherPtr GetBestWalksPlayerSync(const BaseballSeason& season);
    static PitcherPtr GetBestPitcherWarSync(const BaseballSeason& season);
    static PitcherPtr GetBestPitcherGamescoreSync(const BaseballSeason& season);
    static PitcherPtr GetBestPitcherWinsSync(const BaseballSeason& season);

    static std::future<BatterPtr> GetBestBattingAveragePlayer(const BaseballSeason& season);
    static std::future<BatterPtr> GetBestRunsPlayer(const BaseballSeason& season);
    static std::future<BatterPtr> GetBestHrPlayer(const BaseballSeason& season);
    static std::future<BatterPtr> GetBestRbiPlayer(const BaseballSeason& season);
    static std::future<BatterPtr> GetBestStealsPlayer(const BaseballSeason& season);
    static std::future<BatterPtr> GetBestObp(const BaseballSeason& season);
    static std::future<BatterPtr> GetBestOps(const BaseballSeason& season);
    static std::future<BatterPtr> GetBestBatterWar(const BaseballSeason& season);
    static std::future<PitcherPtr> GetBestEraPlayer(const BaseballSeason& season);
    static std::future<PitcherPtr> GetBestStrikeoutsPlayer(const BaseballSeason& season);
    static std::future<PitcherPtr> GetBestWhipPlayer(const BaseballSeason& season);
    static std::future<PitcherPtr> GetBestBb9Player(const BaseballSeason& season);
    static std::future<PitcherPtr> GetBestWinsPlayer(const BaseballSeason& season);
    static std::future<PitcherPtr> GetBestSavesPlayer(const BaseballSeason& season);
    static std::future<PitcherPtr> GetBestWalksPlayer(const BaseballSeason& season);
    static std::future<PitcherPtr> GetBestPitcherWar(const BaseballSeason& season);
    static std::future<PitcherPtr> GetBestPitcherGamescore(const BaseballSeason& season);
    static std::future<PitcherPtr> GetBestPitcherWins(const BaseballSeason& season);

    // Leaders of a given list.
    static BatterPtr GetBestBatterDoubles(const Batters& listEligibleBatters);
    static BatterPtr GetBestBatterTriples(const Batters& listEligibleBatters);
    static BatterPtr GetBestBatterCareerHr(const Batters& listEligibleBatters);
    static BatterPtr GetBestBatterCareerHits(const Batters& listEligibleBatters);
    static PitcherPtr GetBestPitcherCareerK(const Pitchers& listEligiblePitchers);
    static PitcherPtr GetBestPitcherCareerWins(const Pitchers& listEligiblePitchers);

    // ---- Award candidates (league teams only; a pick with nobody to pick is a pair of nones) ----
    static Pair<TeamPtr, BatterPtr> GetBestBatterPlayerWeek(const BaseballSeason& season);
    static Pair<TeamPtr, PitcherPtr> GetBestPitcherPlayerWeek(const BaseballSeason& season);
    // The best season OPS among batters with more than 10 games.
    static Pair<TeamPtr, BatterPtr> GetBatterOfMonth(const BaseballSeason& season);
    // The best season VORP among starters.
    static Pair<TeamPtr, PitcherPtr> GetPitcherOfMonth(const BaseballSeason& season);
    // Nine by season runs created, from those aged 25 or more (or, young, under 25).
    static std::vector<Pair<TeamPtr, BatterPtr>> GetAllStarBatters(const BaseballSeason& season, bool forYoungPlayers);
    // Five by quality starts, then four by the bullpen all-star order.
    static std::vector<Pair<TeamPtr, PitcherPtr>> GetAllStarPitchers(const BaseballSeason& season, bool forYoungPlayers);
    static Pair<TeamPtr, BatterPtr> GetBatterMvp(const BaseballSeason& season, double averageRunsPerOut);
    static Pair<TeamPtr, PitcherPtr> GetMvpPitcher(const BaseballSeason& season, double averageRuns9Average);
    // Second to fourth by season runs created.
    static Batters GetBatterMvpCandidates(const BaseballSeason& season);
    // Second to fourth by season VORP.
    static Pitchers GetPitcherMvpCandidates(const BaseballSeason& season, double averageRuns9Average);
    static Pair<TeamPtr, PitcherPtr> GetCloserYear(const BaseballSeason& season, double averageRuns9Average);
    static BatterPtr GetBatterRookieOfTheYear(const BaseballSeason& season);
    static PitcherPtr GetPitcherRookieOfTheYear(const BaseballSeason& season);
    // (leader, title): batting average, runs batted in, homeruns among batters with 246 at-bats.
    static std::vector<Pair<BatterPtr, int>> GetTripleCrownBatters(const BaseballSeason& season);
    // (leader, title): ERA, wins, strikeouts among pitchers with 82 innings.
    static std::vector<Pair<PitcherPtr, int>> GetTripleCrownPitchers(const BaseballSeason& season);

    using BatterFilter = std::function<Batters(const Batters&)>;
    using PitcherFilter = std::function<Pitchers(const Pitchers&)>;
    // playerLevel -1: any level. The query is matched, as given, against the lower-cased name.
    static Batters GetFilteredListBatters(const BaseballSeason& season, int playerLevel,
                                          const std::optional<std::string>& searchQuery, bool isFreeAgents,
                                          const std::vector<BatterFilter>* listPredicates = nullptr);
    static Pitchers GetFilteredListPitchers(const BaseballSeason& season, int playerLevel,
                                            const std::optional<std::string>& searchQuery, bool isFreeAgents,
                                            bool isStarter, const std::vector<PitcherFilter>* listPredicates = nullptr);

    // ---- Similarity: 1000 less the differences of two careers ----
    static int GetSimilarityScore(const BaseballBatter& targetPlayer, const BaseballBatter* secondPlayer);
    static int GetSimilarityScore(const BaseballPitcher& targetPlayer, const BaseballPitcher* secondPlayer);
    // The `count` league players most like the target, rookies and the target left out.
    static Batters GetListSimilarPlayers(const BaseballBatter& targetPlayer, const BaseballSeason& season, int count);
    static Pitchers GetListSimilarPlayers(const BaseballPitcher& targetPlayer, const BaseballSeason& season, int count);

private:
    static int GetPositionSimilarityScore(const BaseballBatter& batter);
};

} // namespace VexoEngine20
