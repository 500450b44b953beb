#pragma once
#include <memory>
#include <string>
#include <vector>

namespace VexoEngine20 {

class City;
class SeasonConfig;
class SoccerCountry;
class SoccerPlayer;
class SoccerSeason;
class SoccerTeam;
class SportsPlayer;
class SportsTeam;

// Creates a new soccer league and loose players for the offseason's young players.
class SoccerGenerator {
public:
    static constexpr int AI_TEAMS_COUNT = 19;
    static constexpr int GOALKEEPER_ROLL = 85; // a D100 below this draws an outfield line
    static constexpr const char* STADIUM_NAME_FORMAT = "{0} Stadium";

    // The user's team and 19 clubs from the other cities of the country, their rosters, the
    // calendar, universities, stadiums, the first challenge, the tutorial mail and the daily-bonus
    // clock. A country or name catalogue too short for a league is refused before anything is made.
    static std::shared_ptr<SoccerSeason> CreateNewSeason(const std::shared_ptr<SoccerTeam>& playerTeam, const SoccerCountry& country,
                                                         const std::shared_ptr<SeasonConfig>& seasonConfig);
    static void GenerateDaysForSeason(SoccerSeason& season);
    // Loose players off the lineup; rookies get a potential.
    static std::vector<std::shared_ptr<SoccerPlayer>> GenerateListPlayers(int count, int level, bool isWomen);

private:
    static std::vector<std::shared_ptr<City>> GetShuffledListCities(const std::vector<std::shared_ptr<City>>& listCities,
                                                                    const SportsTeam& playerTeam);
};

// Soccer has no draft rating: every call is refused.
class SoccerRatingHelper {
public:
    [[noreturn]] static int GetDraftRating(const SoccerPlayer& soccerPlayer);
};

} // namespace VexoEngine20
