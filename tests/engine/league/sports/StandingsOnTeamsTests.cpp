// The standings on the sports' own team and row classes: hockey and soccer rank by their season
// points, where the win percentage would give the other order; football by win percentage; and
// each sport's conference size.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/league/standings/StandingsCalculator.h"
#include "engine/sports/football/roster/FootballTeam.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"
#include "engine/sports/hockey/season/HockeyTeamStats.h"
#include "engine/sports/soccer/roster/SoccerTeam.h"
#include "engine/sports/soccer/season/SoccerTeamStats.h"

using namespace VexoEngine20;

namespace {

// Builds a team through the load constructor and sets only its id and conference. Teams made
// without the second argument share conference 0 and so compete with each other.
template <class T>
std::shared_ptr<T> Team(const std::string& id, int32_t conference = 0) {
    auto team = std::make_shared<T>(Platform::LoadTag{});
    team->Id = id;
    team->Conference = conference;
    return team;
}

// A win is worth two points and an overtime loss one. The losses argument must already contain the
// overtime ones: 10 wins and 8 losses, 3 of them in overtime, are 18 games and not 21.
std::shared_ptr<HockeyTeamStats> HockeyRow(const std::string& id, int32_t wins, int32_t losses, int32_t overtimeLosses) {
    auto row = std::make_shared<HockeyTeamStats>(id);
    row->Wins = wins;
    row->Loses = losses; // overtime losses included
    row->OvertimeLoses = overtimeLosses;
    return row;
}

// Unlike the hockey row, ties stay outside the losses. Each adds one point but does not enter the
// win percentage: 8 wins, 6 ties and 8 losses give 8 / 16 = .500.
std::shared_ptr<SoccerTeamStats> SoccerRow(const std::string& id, int32_t wins, int32_t ties, int32_t losses) {
    auto row = std::make_shared<SoccerTeamStats>(id);
    row->Wins = wins;
    row->Ties = ties;
    row->Loses = losses;
    return row;
}

// Reduces a list to its ids in order, so one comparison checks the whole ranking and a failure
// prints names instead of pointers.
template <class T>
std::vector<std::string> Ids(const std::vector<std::shared_ptr<T>>& teams) {
    std::vector<std::string> ids;
    for (const auto& t : teams) ids.push_back(t->Id);
    return ids;
}

TEST(StandingsOnTeamsTest, HockeyRanksByPointsWithOvertimeLosses) {
    // 10 wins and 3 overtime losses (23 points) above 11 wins (22), though .556 is below .786.
    const std::vector<std::shared_ptr<HockeyTeam>> teams = {Team<HockeyTeam>("eleven"), Team<HockeyTeam>("ten"),
                                                            Team<HockeyTeam>("other", 1)};
    const std::vector<std::shared_ptr<HockeyTeamStats>> rows = {HockeyRow("eleven", 11, 3, 0), HockeyRow("ten", 10, 8, 3),
                                                                HockeyRow("other", 1, 0, 0)};
    StandingsCalculator<HockeyTeam> standings(teams, rows);
    EXPECT_EQ(Ids(standings.listTeams), (std::vector<std::string>{"ten", "eleven", "other"}));
    // With three teams in the list, 16 can only come from the team type, not from counting.
    EXPECT_EQ(standings.TeamsPerConference, 16);
    EXPECT_DOUBLE_EQ(standings.GetStatsRankingPoints(*teams[1]), 23);
    EXPECT_DOUBLE_EQ(standings.GetStatsRankingPoints(*teams[0]), 22);
    // The argument is a team id, not a place in the table.
    EXPECT_EQ(standings.GetStatsByPosition("eleven")->Wins, 11);
    EXPECT_EQ(standings.GetItem(0)->Id, "ten");
    // Three teams take indexes 0 to 2; one past the end gives null.
    EXPECT_EQ(standings.GetItem(3), nullptr);
    // Ranks start at 1, count within a conference and come back in the order of the ids asked for.
    // "other" is first despite the fewest points, because it is alone in conference 1.
    EXPECT_EQ(StandingsCalculator<HockeyTeam>::GetRankingOfTeams(teams, rows, {"eleven", "ten", "other"}, 16),
              (std::vector<int32_t>{2, 1, 1}));

    // Rows without points (a caller's mistake) fall back to the win percentage.
    const std::vector<std::shared_ptr<SportsTeamStats>> plain(rows.begin(), rows.end() - 1);
    // New base-class rows are needed, because the pointers in plain still refer to hockey rows
    // that know their points.
    std::vector<std::shared_ptr<SportsTeamStats>> baseRows;
    for (const auto& r : plain) {
        baseRows.push_back(std::make_shared<SportsTeamStats>(r->TeamId));
        baseRows.back()->Wins = r->Wins;
        baseRows.back()->Loses = r->Loses;
    }
    const std::vector<std::shared_ptr<HockeyTeam>> two(teams.begin(), teams.end() - 1);
    EXPECT_EQ(Ids(StandingsCalculator<HockeyTeam>(two, baseRows).listTeams), (std::vector<std::string>{"eleven", "ten"}));
}

TEST(StandingsOnTeamsTest, SoccerRanksByPointsWithTies) {
    // 8 wins and 6 ties (30 points) above 9 wins and 2 ties (29), though .500 is below .643.
    const std::vector<std::shared_ptr<SoccerTeam>> teams = {Team<SoccerTeam>("nine"), Team<SoccerTeam>("eight")};
    const std::vector<std::shared_ptr<SoccerTeamStats>> rows = {SoccerRow("nine", 9, 2, 5), SoccerRow("eight", 8, 6, 8)};
    StandingsCalculator<SoccerTeam> standings(teams, rows);
    EXPECT_EQ(Ids(standings.listTeams), (std::vector<std::string>{"eight", "nine"}));
    EXPECT_EQ(standings.TeamsPerConference, 20);
    EXPECT_DOUBLE_EQ(standings.GetStatsRankingPoints(*teams[1]), 30);
    EXPECT_EQ(StandingsCalculator<SoccerTeam>::GetRankingOfTeams(teams, rows, {"nine", "eight"}, 20),
              (std::vector<int32_t>{2, 1}));
    // The sorting helper reads the soccer points too, and leaves its input as it was.
    EXPECT_EQ(Ids(StandingsCalculator<SoccerTeam>::SortTeamsByWinPoints(teams, rows)),
              (std::vector<std::string>{"eight", "nine"}));
    EXPECT_EQ(Ids(teams), (std::vector<std::string>{"nine", "eight"}));
    // Equal points keep the input order.
    rows[0]->Ties = 3;
    // "nine" now has 9 x 3 + 3 = 30 points, level with "eight". The calculator is built anew to
    // sort by the changed row.
    EXPECT_EQ(Ids(StandingsCalculator<SoccerTeam>(teams, rows).listTeams), (std::vector<std::string>{"nine", "eight"}));
}

// "b" leads with 8 / 11 = .727 against 9 / 17 = .529, although "a" has more wins. Plain base rows
// are enough here, since no season points are read.
TEST(StandingsOnTeamsTest, FootballRanksByWinPercentageInConferencesOfSixteen) {
    const std::vector<std::shared_ptr<FootballTeam>> teams = {Team<FootballTeam>("a"), Team<FootballTeam>("b")};
    std::vector<std::shared_ptr<SportsTeamStats>> rows;
    for (const auto& [id, wins, losses] : std::vector<std::tuple<std::string, int32_t, int32_t>>{{"a", 9, 8}, {"b", 8, 3}}) {
        rows.push_back(std::make_shared<SportsTeamStats>(id));
        rows.back()->Wins = wins;
        rows.back()->Loses = losses;
    }
    StandingsCalculator<FootballTeam> standings(teams, rows);
    EXPECT_EQ(Ids(standings.listTeams), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(standings.TeamsPerConference, 16);
}

} // namespace
