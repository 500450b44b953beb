#pragma once
// The baseball playoffs: ten teams (the best two of each conference and four wildcards), a
// wildcard day of two single games, then a first round of best-of-five series, a second round
// and a final of best-of-seven series. Stateless: the bracket lives in the season, and every game
// day made here is handed to the season as its next day.
#include <memory>
#include <string>
#include <vector>

namespace VexoEngine20 {

class BaseballGameDay;
class BaseballSeason;
class BaseballTeam;
class SportsTeam;

class BaseballPlayoffsEngine {
public:
    static constexpr int QUALIFIERS_PER_CONFERENCE = 2;
    static constexpr int WILDCARD_TEAMS = 4;
    static constexpr int FIRST_ROUND_WINS = 3;
    static constexpr int SERIES_WINS = 4;

    // Seeds the ten teams and schedules the wildcard day. A league without two teams in each of
    // the three conferences and four more teams for the wildcards is refused
    // (std::invalid_argument) before anything changes.
    static void StartPlayoffs(BaseballSeason& season);
    // Throws std::invalid_argument naming what the bracket lacks.
    static void CheckLeagueCanBeSeeded(const BaseballSeason& season);
    // The first two teams of that conference in the ranked list; none where it has fewer.
    static void GetBestTeamsInConference(const std::vector<std::shared_ptr<BaseballTeam>>& listSortedTeams, int conference,
                                         std::shared_ptr<SportsTeam>& firstTeam, std::shared_ptr<SportsTeam>& secondTeam);
    static void GenerateGameDaysForPlayoffs(BaseballSeason& season);
    // Moves the bracket on after a playoff day: the next step's teams, the next day's games, or
    // the end of the playoffs once the final is decided.
    static void CheckIfPlayoffsDayIsNeeded(BaseballSeason& season);
    static void AddTeamForNextPlayoffsRound(BaseballSeason& season);
    // The series' next game added to `gameDay` (a new day when none), or `gameDay` unchanged when
    // either team has its wins.
    static std::shared_ptr<BaseballGameDay> CreatePlayoffsSeriesGameIfNeeded(BaseballSeason& season,
                                                                             const std::string& firstTeamId,
                                                                             const std::string& secondTeamId, int winsRequired,
                                                                             std::shared_ptr<BaseballGameDay> gameDay,
                                                                             bool isFirstHome);
    // One final game, finalist 0 at home.
    static void GeneratePlayoffsFinale(BaseballSeason& season);

private:
    static int PlayoffsWins(const BaseballSeason& season, const std::string& teamId);
    // One game a day for every series of the round still undecided; true when one was scheduled.
    static bool ScheduleRound(BaseballSeason& season, const std::vector<std::string>& teamIds, int winsRequired);
};

} // namespace VexoEngine20
