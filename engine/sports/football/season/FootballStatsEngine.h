#pragma once
#include <future>
#include <memory>
#include <vector>

namespace VexoEngine20 {

class FootballPlayer;
class FootballTeam;

// The league's statistics from the players' season counters and ratings: team yardage and field
// goals, line and squad ratings, a ranking for each and for popularity, and four season leaders.
// The league is the season's team list, in its order.
class FootballStatsEngine {
public:
    using TeamPtr = std::shared_ptr<FootballTeam>;
    using Teams = std::vector<TeamPtr>;
    using PlayerPtr = std::shared_ptr<FootballPlayer>;

    // Season totals over the roster (the "average" names are kept, the values are totals).
    static double GetTeamAveragePassingYards(const FootballTeam& team);
    static double GetTeamAverageRunningYards(const FootballTeam& team);
    static double GetTeamTotalReceivingYards(const FootballTeam& team);
    static double GetTeamSumFieldGoalsMade(const FootballTeam& team);
    // Whole-number averages over the players who have a line rating; 0 when nobody has one.
    static double GetTeamAverageDLineRating(const FootballTeam& team);
    static double GetTeamAverageOLineRating(const FootballTeam& team);
    // Whole-number average rating of the eleven on the field; 0 for an empty squad.
    static int GetTeamOffenseSquadRating(const FootballTeam& team);
    static int GetTeamDefenseSquadRating(const FootballTeam& team);

    // Every team, highest value first; equal values keep the league's order.
    static Teams GetTeamAveragePassingRankings(const Teams& listTeams);
    static Teams GetTeamAverageRunningRankings(const Teams& listTeams);
    static Teams GetTeamAverageReceivingRankings(const Teams& listTeams);
    static Teams GetTeamFieldGoalsMadeRankings(const Teams& listTeams);
    static Teams GetTeamDLineRankings(const Teams& listTeams);
    static Teams GetTeamOLineRankings(const Teams& listTeams);
    static Teams GetTeamOffenseSquadRankings(const Teams& listTeams);
    static Teams GetTeamDefenseSquadRankings(const Teams& listTeams);
    static Teams GetSortedTeamsByPopularity(const Teams& listTeams);

    // Season leaders among the players with a count above 0, team by team in roster order, the
    // first met on equal counts; none before any game.
    static PlayerPtr GetMostPassingYardsPlayerSync(const Teams& listTeams);
    static PlayerPtr GetMostRunningYardsPlayerSync(const Teams& listTeams);
    static PlayerPtr GetMostReceivingYardsPlayerSync(const Teams& listTeams);
    static PlayerPtr GetMostFieldGoalsPlayerSync(const Teams& listTeams);
    // The same searches on a worker. The league is read without locks: start one only while no
    // day is being played.
    static std::future<PlayerPtr> GetMostPassingYardsPlayer(const Teams& listTeams);
    static std::future<PlayerPtr> GetMostRunningYardsPlayer(const Teams& listTeams);
    static std::future<PlayerPtr> GetMostReceivingYardsPlayer(const Teams& listTeams);
    static std::future<PlayerPtr> GetMostFieldGoalsPlayer(const Teams& listTeams);
};

} // namespace VexoEngine20
