#pragma once
#include <memory>
#include <vector>

namespace VexoEngine20 {

class BasketballPlayer;
class BasketballSeason;
class BasketballTeam;
class City;
class SeasonConfig;
class SportsTeam;

// Makes new basketball players and new leagues: the user's team and 29 AI teams in two
// conferences of 15, their rosters, the calendar of 82 game days, the farm team, the universities,
// the stadiums, the first challenge and the welcome mail.
class BasketballGenerator {
public:
    static constexpr int AI_TEAMS_COUNT = 29;
    static constexpr int CONFERENCE_QUOTA = 15;
    // The second conference takes every city left, in practice.
    static constexpr int SECOND_CONFERENCE_QUOTA = 115;
    static inline const char STADIUM_NAME_FORMAT[] = "{0} Stadium";

    // Count players in generation order, each with a family name of the league's list and a
    // position drawn from 0 to 4; rookies (level 0) also get a potential.
    static std::vector<std::shared_ptr<BasketballPlayer>> generateListPlayers(int count, int level);

    // A new league; the user's team comes with its city, name, colour and conference set and is
    // first. The customised teams are accepted and not read. A team catalogue too short for the
    // league is an error (std::runtime_error naming "Data/teams"), found before anything is made.
    // The season is returned, not saved.
    static std::shared_ptr<BasketballSeason> CreateNewSeason(const std::shared_ptr<BasketballTeam>& playerTeam,
                                                             const std::vector<int>& listSelectedCustomizedTeams,
                                                             const std::shared_ptr<SeasonConfig>& seasonConfig);
    // The AI teams' cities: shuffled, grouped by conference (stable), then 15 of conference 0 and
    // the rest of conference 1, one fewer in the user's conference, never the user's city.
    static std::vector<std::shared_ptr<City>> GetShuffledListCities(const std::vector<std::shared_ptr<City>>& listCities,
                                                                    const SportsTeam& playerTeam,
                                                                    const std::vector<int>& listSelectedCustomizedTeams);
    // The 82 game days, each saved as made.
    static void generateDaysForSeason(BasketballSeason& season);
};

} // namespace VexoEngine20
