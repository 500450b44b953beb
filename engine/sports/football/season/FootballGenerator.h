#pragma once
#include <memory>
#include <vector>

namespace VexoEngine20 {

class City;
class FootballPlayer;
class FootballSeason;
class FootballSeasonConfig;
class FootballTeam;

// A new football league around the user's team: 31 teams from the team catalogue in two
// conferences, their rosters, the free-agent pool, the 17 regular-season days, universities,
// stadiums, the first challenge and the tutorial mail.
class FootballGenerator {
public:
    static constexpr int AI_TEAMS = 31;
    static constexpr int TEAMS_PER_CONFERENCE = 16;

    // The user's team joins first. A catalogue without 16 cities of each conference besides the
    // user's city, or 31 team names besides the user's, is refused (std::invalid_argument) before
    // anything is made; so is a user's team outside conferences 0 and 1.
    static std::shared_ptr<FootballSeason> CreateNewSeason(const std::shared_ptr<FootballTeam>& playerTeam,
                                                           const std::shared_ptr<FootballSeasonConfig>& seasonConfig);
    // 31 cities: 15 of the user's conference and 16 of the other, the user's own city left out;
    // the shuffle decides which, each conference in a row.
    static std::vector<std::shared_ptr<City>> GetShuffledListCities(const std::vector<std::shared_ptr<City>>& listCities,
                                                                    const FootballTeam& playerTeam);
    static void generateDaysForSeason(FootballSeason& season);
    // Random players for a draft class: position codes 0 to 16, the two codes no position has (8
    // and 9) drawn again from the offence's 0 to 7; a rookie draws its potential.
    static std::vector<std::shared_ptr<FootballPlayer>> GenerateListPlayers(int count, int level);
};

} // namespace VexoEngine20
