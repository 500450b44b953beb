#pragma once
#include <memory>
#include <string>
#include <vector>

namespace VexoEngine20 {

class FootballGameDay;
class FootballSeason;
class FootballTeam;
class PlayerProfile;

// The football playoffs: the four best teams of each conference in single-game rounds (1 against 4
// and 2 against 3, then the four winners shuffled, then the finale), one game day a round.
class FootballPlayoffsEngine {
public:
    static constexpr size_t TEAMS_PER_CONFERENCE = 4;
    static constexpr int WINS_REQUIRED = 1;

    // The first four teams of the conference in the ranked list; fewer is refused
    // (std::invalid_argument naming the conference).
    static std::vector<std::shared_ptr<FootballTeam>> GetBestTeamsInConference(const std::vector<std::shared_ptr<FootballTeam>>& listSortedTeams,
                                                                               int conference);
    // The eight seeds in pairing order: W1, W4, W2, W3, E1, E4, E2, E3. Changes nothing.
    static std::vector<std::string> Seeding(const FootballSeason& season);
    static void StartPlayoffs(FootballSeason& season);
    // The step machine: the current round's game day when a game is still needed, else the next
    // round (straight on), and after the finale the champion.
    static void CheckIfPlayoffsDayIsNeeded(FootballSeason& season);
    // A game (first team at home) added to the day (made when none) unless one side already has
    // the wins required; the day, possibly none, is returned.
    static std::shared_ptr<FootballGameDay> CreatePlayoffsSeriesGameIfNeeded(const FootballSeason& season, const std::string& firstTeamId,
                                                                             const std::string& secondTeamId, int winsRequired,
                                                                             std::shared_ptr<FootballGameDay> gameDay);
    // The round's winners, most playoff wins first, into the next round's list, shuffled; the
    // round's playoff records are reset.
    static void AddTeamForNextPlayoffsRound(FootballSeason& season);
    static void GeneratePlayoffsFinale(FootballSeason& season);
};

} // namespace VexoEngine20
