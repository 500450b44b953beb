#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sports/hockey/season/HockeySeason.h"

namespace VexoEngine20 {

// The league's leader boards and team comparisons, on the caller's thread. Every ranking is a
// stable sort, highest first: equal values keep the league order.
class HockeyStatsEngine {
public:
    enum class HockeyStatsDisplay : int32_t {
        Goals = 0, Assists = 1, Points = 2, Blocks = 3, Hits = 4, Dps = 5, Saves = 6, SavePercentages = 7,
        GradeShooting = 8, GradeAssists = 9, GradeBlocks = 10, GradeDefense = 11
    };
    static constexpr int ADVICE_IMPORTANCE_OPTIMIZATION = 0;
    static constexpr int ADVICE_IMPORTANCE_LOW = 1;
    static constexpr int ADVICE_IMPORTANCE_HIGH = 2;

    using PlayerPtr = std::shared_ptr<HockeyPlayer>;
    using PlayerList = std::vector<PlayerPtr>;
    using TeamList = std::vector<std::shared_ptr<HockeyTeam>>;
    using ListTransform = std::function<PlayerList(const PlayerList&)>;

    // The games a player needs for the boards: none up to day 9, then half the current day.
    static int MinimumGames(const HockeySeason& season);
    static PlayerList GetEligiblePlayersForRankings(const HockeySeason& season, bool shouldFilter);
    static PlayerPtr GetBestGoalsPlayer(const HockeySeason& season);
    static PlayerPtr GetBestAssistsPlayer(const HockeySeason& season);
    static PlayerPtr GetBestHitsPlayer(const HockeySeason& season);
    static PlayerPtr GetBestBlocksPlayer(const HockeySeason& season);
    static PlayerPtr GetBestSavesPercentagePlayer(const HockeySeason& season);

    static TeamList GetSortedTeamsByGoals(const HockeySeason& season);
    static TeamList GetSortedTeamsByAssists(const HockeySeason& season);
    static TeamList GetSortedTeamsByShots(const HockeySeason& season);
    static TeamList GetSortedTeamsByBlocks(const HockeySeason& season);
    static TeamList GetSortedTeamsByHits(const HockeySeason& season);
    // Teams without a goalie come last.
    static TeamList GetSortedTeamsBySaves(const HockeySeason& season);
    static TeamList GetSortedTeamsByPopularity(const HockeySeason& season);
    // None for a team without goalies.
    static std::optional<double> GetAverageSavesPercentageInTeam(const HockeyTeam& team);

    static int GetOffenseTeamLevel(const HockeyTeam& team);
    static int GetDefenseTeamLevel(const HockeyTeam& team);
    static int GetGoalieTeamLevel(const HockeyTeam& team);

    // From every club (or the free-agent pool, created when missing), by level (-1: any) and a
    // query the lower-cased name must contain as given; then each transform in turn.
    static PlayerList GetFilteredListPlayers(HockeySeason& season, int playerLevel, const std::optional<std::string>& searchQuery,
                                             bool isFreeAgents, const std::vector<ListTransform>* listPredicates);

private:
    static double GetAverageOnListPlayers(const PlayerList& players, const std::function<double(const HockeyPlayer&)>& mapper);
    static int LevelOf(double average);
};

} // namespace VexoEngine20
