#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace VexoEngine20 {

class BaseballBatter;
class BaseballCustomRoster;
class BaseballPitcher;
class BaseballSeason;
class BaseballSeasonConfig;
class BaseballTeam;
class City;
class SportsTeam;
class TeamData;

// A new baseball league for a new game (the user's team and 29 computer teams in three
// conferences, their rosters, the pool, the calendar, the farm team, the universities and the
// stadiums), and the invented players the yearly draft class takes its prospects from.
class BaseballGenerator {
public:
    static constexpr int AI_TEAMS_COUNT = 29;
    static constexpr int CONFERENCE_QUOTA = 10;
    static constexpr int CONFERENCES_COUNT = 3;
    static constexpr int FANTASY_DRAFT_FULL_ROSTER = 26;
    static constexpr double GOD_MODE_MIN_MONEY = 300;
    static inline const std::vector<std::string> STADIUM_NAME_FORMATS = {"{0} Park", "{0} Stadium", "{0} Field"};

    // Not saved. The team catalogue must hold 10 usable cities of each conference besides the
    // user's and 29 team names besides his: with fewer, std::runtime_error and no season.
    // `listSelectedCustomizedTeams` is not read. `scenarioModData` (may be none), the user's own
    // roster, is played when the config's scenario is a modded one without a roster of its own:
    // its players for the cities it lists, and their team and city names where it gives them.
    static std::shared_ptr<BaseballSeason> CreateNewSeason(const std::shared_ptr<BaseballTeam>& playerTeam,
                                                           const std::vector<int>& listSelectedCustomizedTeams,
                                                           const std::shared_ptr<BaseballSeasonConfig>& seasonConfig,
                                                           const std::shared_ptr<const BaseballCustomRoster>& scenarioModData = nullptr);
    // The 29 computer teams' cities, grouped by conference, shuffled within each; never the
    // user's city. A conference short of cities keeps the walk: the later ones get none.
    static std::vector<std::shared_ptr<City>> GetShuffledListCities(const std::vector<std::shared_ptr<City>>& listCities,
                                                                    const SportsTeam& playerTeam,
                                                                    const std::vector<int>& listSelectedCustomizedTeams);
    // Deals every player of the league out again, one per team in a shuffled round, then tops up
    // and reorganises every team.
    static void PlayFantasyDraftClass(BaseballSeason& season);
    // The two game days of each series: days 1, 3, 5, ... below the season's length.
    static void GenerateDaysForSeason(BaseballSeason& season);

    // Each batter: a family name, then a position drawn from BaseballBatter::POSITIONS, then his
    // invented career at the level's own coefficient.
    static std::vector<std::shared_ptr<BaseballBatter>> GenerateListBatters(int battersCount, int level);
    // Pitcher i (from 0) is a starter when pitchersCount x 0.66 (single precision) < i: of ten,
    // the last three.
    static std::vector<std::shared_ptr<BaseballPitcher>> GenerateListPitchers(int pitchersCount, int level);

    // The team catalogue of baseball mode: the shared one ("Data/teams") whose cities play in two
    // conferences, with the central conference's cities of "Data/BaseballCities" after them, so
    // that a league of three conferences can be drawn. A malformed asset fails naming its file.
    static inline const std::string CENTRAL_CITIES_RESOURCE = "Data/BaseballCities";
    static std::shared_ptr<const TeamData> LoadTeamData(std::string_view resourcePath);

    // Family names to draw from instead of the data container's pool ("Data/lastnames"); none
    // puts the pool back.
    static void SetLastNames(std::shared_ptr<const std::vector<std::string>> lastNames);

private:
    static std::string DrawLastName();
};

} // namespace VexoEngine20
