#pragma once
#include <future>
#include <memory>
#include <vector>

namespace VexoEngine20 {

class BasketballPlayer;
class BasketballTeam;

// The league's statistics from the players' season counters: six team figures with a ranking for
// each, and six season leaders. The league is the season's team list, in its order.
class BasketballStatsEngine {
public:
    using TeamPtr = std::shared_ptr<BasketballTeam>;
    using Teams = std::vector<TeamPtr>;
    using PlayerPtr = std::shared_ptr<BasketballPlayer>;

    // Averages over the whole roster (a player who never shot counts his 0); 0 for an empty one.
    static double GetTeamFieldGoalPercentage(const BasketballTeam& team);
    static double GetTeam3FieldGoalPercentage(const BasketballTeam& team);
    static double GetTeamTotalRebounds(const BasketballTeam& team);
    static double GetTeamTotalAssists(const BasketballTeam& team);
    static double GetTeamTotalSteals(const BasketballTeam& team);
    static double GetTeamTotalBlocks(const BasketballTeam& team);

    // Every team, highest figure first; equal figures keep the league's order.
    static Teams GetFieldGoalPercentageRank(const Teams& listTeams);
    static Teams Get3FieldGoalPercentageRank(const Teams& listTeams);
    static Teams GetReboundsRank(const Teams& listTeams);
    static Teams GetAssistsRank(const Teams& listTeams);
    static Teams GetStealsRank(const Teams& listTeams);
    static Teams GetBlocksRank(const Teams& listTeams);

    // Season leaders among the players with a figure above 0, the first met on equal figures;
    // none before anybody has one. Points, rebounds and assists are season totals, the three-point
    // rate has no minimum of attempts, steals and blocks are per game.
    static PlayerPtr GetBestScorerSync(const Teams& listTeams);
    static PlayerPtr GetBest3ShooterSync(const Teams& listTeams);
    static PlayerPtr GetBestRebounderSync(const Teams& listTeams);
    static PlayerPtr GetBestAssisterSync(const Teams& listTeams);
    static PlayerPtr GetBestStealerSync(const Teams& listTeams);
    static PlayerPtr GetBestBlockerSync(const Teams& listTeams);
    // The same searches on a worker. The league is read without locks: start one only while no
    // day is being played.
    static std::future<PlayerPtr> GetBestScorer(const Teams& listTeams);
    static std::future<PlayerPtr> GetBest3Shooter(const Teams& listTeams);
    static std::future<PlayerPtr> GetBestRebounder(const Teams& listTeams);
    static std::future<PlayerPtr> GetBestAssister(const Teams& listTeams);
    static std::future<PlayerPtr> GetBestStealer(const Teams& listTeams);
    static std::future<PlayerPtr> GetBestBlocker(const Teams& listTeams);
};

} // namespace VexoEngine20
