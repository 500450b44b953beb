#pragma once
#include <memory>
#include <string>
#include <vector>

namespace VexoEngine20 {

class City;
class HockeyPlayer;
class HockeySeason;
class HockeyTeam;
class SeasonConfig;

// Makes the hockey league around the user's club, and new players for it.
class HockeyGenerator {
public:
    static constexpr int AI_TEAMS_COUNT = 31;
    static constexpr int CONFERENCE_QUOTA = 16;
    static constexpr int USER_MONEY_IN_GOD_MODE = 250;
    static inline const std::string STADIUM_NAME_FORMAT = "{0} Stadium";

    // A new league: the user's club and 31 generated ones in two conferences of 16, rosters, the
    // calendar and the first day of the career features; returned unsaved. A catalogue that cannot
    // fill the conferences, or a user's club outside conferences 0 and 1, is refused before
    // anything is made (std::runtime_error, std::invalid_argument).
    static std::shared_ptr<HockeySeason> CreateNewSeason(const std::shared_ptr<HockeyTeam>& userTeam,
                                                         const std::vector<int>& selectedCustomTeams,
                                                         const std::shared_ptr<SeasonConfig>& settings);
    // 15 or 16 cities of conference 0, then 16 or 15 of conference 1, none named as the user's
    // city, each conference in random order.
    static std::vector<std::shared_ptr<City>> GetShuffledListCities(const std::vector<std::shared_ptr<City>>& cities,
                                                                    const HockeyTeam& userTeam,
                                                                    const std::vector<int>& selectedCustomTeams);
    static void GenerateDaysForSeason(HockeySeason& season);
    // Count players in generation order, each with a family name of the league's list, a position
    // drawn from 0 to 4 and a coefficient of 1; rookies (level 0) also get a potential.
    static std::vector<std::shared_ptr<HockeyPlayer>> GenerateListPlayers(int count, int level);
};

} // namespace VexoEngine20
