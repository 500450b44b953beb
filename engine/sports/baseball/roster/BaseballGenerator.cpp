/*
 * Builds a baseball league for a new game and the invented players other code can draw from.
 * CreateNewSeason runs the whole sequence: it picks the prepared rosters, generates the user's
 * team, then gives 29 computer teams a city and a name, and finally sets up the calendar, farm
 * team, universities and stadiums. GetShuffledListCities supplies the cities in conference order,
 * and PlayFantasyDraftClass optionally redistributes the players before the calendar is made.
 * Family names for the invented lists come from one process-wide slot, with the data container's
 * pool as the fallback.
 */
#include "engine/sports/baseball/roster/BaseballGenerator.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/TimeUtils.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/challenges/ChallengesEngine.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "engine/league/scenarios/Scenario.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballCustomRoster.h"
#include "engine/sports/baseball/roster/BaseballExistingPlayers.h"
#include "engine/sports/baseball/roster/BaseballMinorTeam.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "platform/serialization/Json.h"
#include "platform/system/Resources.h"

namespace VexoEngine20 {
namespace {

// Returned by reference so that SetLastNames can replace the pointer in place. The slot has no
// lock, so names should not be swapped while another thread draws.
std::shared_ptr<const std::vector<std::string>>& LastNamesSlot() {
    static std::shared_ptr<const std::vector<std::string>> names;
    return names;
}

} // namespace

std::shared_ptr<const TeamData> BaseballGenerator::LoadTeamData(std::string_view resourcePath) {
    auto catalogue = Platform::Json::LoadAsset<TeamData>(resourcePath).Value;
    if (!catalogue) return catalogue;
    // The second asset is optional. Without it the catalogue is returned as read, and all three
    // conferences must then come from its own cities.
    if (Platform::Resources::Exists(CENTRAL_CITIES_RESOURCE))
        if (const auto central = Platform::Json::LoadAsset<TeamData>(CENTRAL_CITIES_RESOURCE).Value)
            for (const auto& city : central->listCities)
                if (city) catalogue->listCities.push_back(city);
    return catalogue;
}

void BaseballGenerator::SetLastNames(std::shared_ptr<const std::vector<std::string>> lastNames) {
    LastNamesSlot() = std::move(lastNames);
}

std::string BaseballGenerator::DrawLastName() {
    const auto& names = LastNamesSlot();
    return ListExtensions::Sample(names ? *names : DataContainer::Instance().GetListLastNames());
}

std::vector<std::shared_ptr<BaseballBatter>> BaseballGenerator::GenerateListBatters(int battersCount, int level) {
    std::vector<std::shared_ptr<BaseballBatter>> list;
    for (int i = 0; i < battersCount; ++i) {
        const std::string name = DrawLastName();
        const std::string position(ListExtensions::Sample(BaseballBatter::POSITIONS));
        list.push_back(BaseballBatter::GenerateBatter(name, position, level, 0));
    }
    return list;
}

std::vector<std::shared_ptr<BaseballPitcher>> BaseballGenerator::GenerateListPitchers(int pitchersCount, int level) {
    std::vector<std::shared_ptr<BaseballPitcher>> list;
    // The test is strict and i starts at 0, so lists of one or two get no starter: for two the
    // threshold is 1.32 and the highest i is 1. For three it is 1.98, and pitcher 2 starts.
    const float starterThreshold = static_cast<float>(pitchersCount) * 0.66f;
    for (int i = 0; i < pitchersCount; ++i) {
        const std::string name = DrawLastName();
        list.push_back(BaseballPitcher::GeneratePitcher(name, level, starterThreshold < static_cast<float>(i), 0));
    }
    return list;
}

std::vector<std::shared_ptr<City>> BaseballGenerator::GetShuffledListCities(const std::vector<std::shared_ptr<City>>& listCities,
                                                                          const SportsTeam& playerTeam, const std::vector<int>&) {
    // The user's team already fills one place of its conference. For a user in conference 1 the
    // quotas are 10, 9 and 10, which makes 29. A conference outside 0..2 lowers none of them, so
    // up to 30 cities come back.
    int quotas[CONFERENCES_COUNT] = {CONFERENCE_QUOTA, CONFERENCE_QUOTA, CONFERENCE_QUOTA};
    if (playerTeam.Conference >= 0 && playerTeam.Conference < CONFERENCES_COUNT) --quotas[playerTeam.Conference];
    auto cities = listCities;
    // Empty entries must go before the sort, whose comparison reads both cities.
    std::erase(cities, nullptr);
    ListExtensions::Shuffle(cities);
    // Stability keeps the shuffled order inside each conference; an unstable sort would give no
    // such promise.
    std::stable_sort(cities.begin(), cities.end(), [](const auto& a, const auto& b) { return a->conference < b->conference; });
    std::vector<std::shared_ptr<City>> taken;
    int conference = 0;
    int takenInConference = 0;
    for (const auto& city : cities) {
        if (conference >= CONFERENCES_COUNT) break;
        // Cities left over from a conference that is already full are passed over here, since the
        // walk has moved on to the next number.
        if (city->name == playerTeam.City || city->conference != conference) continue;
        taken.push_back(city);
        // Reaching the quota moves the walk on by one conference. The sort makes this single pass
        // enough, because the next conference's cities all lie further on.
        if (++takenInConference == quotas[conference]) {
            ++conference;
            takenInConference = 0;
        }
    }
    return taken;
}

void BaseballGenerator::GenerateDaysForSeason(BaseballSeason& season) { season.GenerateDaysForSeason(season.DaysInSeason()); }

void BaseballGenerator::PlayFantasyDraftClass(BaseballSeason& season) {
    // The league's teams (only those short of a full roster when asked), shuffled.
    auto shuffledTeams = [&season](bool onlyShort) {
        std::vector<std::shared_ptr<BaseballTeam>> teams;
        for (const auto& t : season.ListTeams)
            if (t && (!onlyShort || t->listBatters.size() + t->listPitchers.size() < static_cast<size_t>(FANTASY_DRAFT_FULL_ROSTER)))
                teams.push_back(t);
        ListExtensions::Shuffle(teams);
        return std::deque<std::shared_ptr<BaseballTeam>>(teams.begin(), teams.end());
    };
    auto queue = shuffledTeams(false);
    for (const auto& team : season.ListTeams) {
        if (!team) continue;
        // Taken when the team's turn comes: what it received from earlier teams is dealt again.
        const auto players = team->GetListAllPlayers();
        // Walks a copy, because the loop takes players off the very team it is reading.
        for (const auto& player : players) {
            if (!player) continue;
            if (!queue.empty()) {
                const auto next = queue.front();
                // A team that draws its own player keeps him, and the turn is used up all the
                // same.
                if (next != team) {
                    team->RemovePlayerById(player->Id);
                    next->AddNewPlayer(player, false);
                }
                queue.pop_front();
                if (!queue.empty()) continue;
            }
            // Reached when a round has just ended or when no team was short. With 30 teams the
            // first 30 players go one to each team, and the 31st opens a round among teams below
            // 26 players. Once no team is short the queue stays empty, and players remain where
            // they are until a team drops below 26 again.
            queue = shuffledTeams(true);
        }
    }
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    for (const auto& team : season.ListTeams)
        if (team) team->FillEmptyPlayerSpots(lastNames);
    // A separate pass after the filling, so positions are arranged with the added players
    // included.
    for (const auto& team : season.ListTeams)
        if (team) team->OrganizePositions();
}

std::shared_ptr<BaseballSeason> BaseballGenerator::CreateNewSeason(const std::shared_ptr<BaseballTeam>& playerTeam,
                                                                   const std::vector<int>& listSelectedCustomizedTeams,
                                                                   const std::shared_ptr<BaseballSeasonConfig>& seasonConfig,
                                                                   const std::shared_ptr<const BaseballCustomRoster>& scenarioModData) {
    if (!playerTeam) throw std::invalid_argument("BaseballGenerator::CreateNewSeason: no team for the user");
    auto& data = DataContainer::Instance();
    auto season = std::make_shared<BaseballSeason>();
    // The config may be none; the later reads of it in this function test for that first.
    season->SetConfig(seasonConfig);
    season->StartSeason();

    // The prepared rosters: the league's own, or those a scenario names.
    std::shared_ptr<const BaseballTeam::ExistingBatters> batters = BaseballExistingPlayers::GetExistingBatters();
    std::shared_ptr<const BaseballTeam::ExistingPitchers> pitchers = BaseballExistingPlayers::GetExistingPitchers();
    // Without a scenario id, or with one the metadata does not know, the league's own rosters stay
    // in place.
    const bool hasScenario = seasonConfig && !seasonConfig->ScenarioId.empty();
    if (hasScenario) {
        const auto scenarios = std::dynamic_pointer_cast<const ScenarioMetadatas>(data.ScenarioMetadatas);
        const auto scenario = scenarios ? scenarios->GetScenarioById(seasonConfig->ScenarioId) : nullptr;
        // A roster named by the scenario wins over the user's own document, which is looked at
        // only when RosterToUse is empty.
        if (scenario && !scenario->RosterToUse.empty()) {
            batters = BaseballExistingPlayers::GetExistingBatters(scenario->RosterToUse);
            pitchers = BaseballExistingPlayers::GetExistingPitchers(scenario->RosterToUse);
        } else if (scenario && scenarioModData && scenario->SeasonConfig && scenario->SeasonConfig->IsModdedConfig) {
            batters = BaseballCustomRoster::TransformModDataIntoListExistingBatters(*scenarioModData);
            pitchers = BaseballCustomRoster::TransformModDataIntoListExistingPitchers(*scenarioModData);
        }
    }

    const auto& lastNames = data.GetListLastNames();
    // The rosters are passed as raw pointers, so the shared pointers above must stay in scope
    // until the last team is generated.
    playerTeam->generateTeam(lastNames, batters.get(), pitchers.get(), season->IsUsingRandomRosters());
    season->AddNewTeam(playerTeam);
    if (seasonConfig && seasonConfig->HasLimitedPayroll && seasonConfig->MaxPayroll > 0) playerTeam->SetTeamMoney(seasonConfig->MaxPayroll);
    // Comes after the payroll limit so that the floor has the last word: a limit of 120 ends as
    // 300 in this mode, while 400 stays 400.
    if (seasonConfig && seasonConfig->IsGodMode && playerTeam->TeamMoney() < GOD_MODE_MIN_MONEY) playerTeam->SetTeamMoney(GOD_MODE_MIN_MONEY);

    const auto teamData = data.GetTeamData();
    if (!teamData) throw std::runtime_error(TeamData::RESOURCE_PATH + ": no team catalogue");
    const auto cities = GetShuffledListCities(teamData->listCities, *playerTeam, listSelectedCustomizedTeams);
    std::vector<std::string> teamNames;
    // The user's team name is left out, so no computer team draws it from the catalogue.
    for (const auto& name : teamData->getListTeamNames())
        if (name != playerTeam->Name) teamNames.push_back(name);
    ListExtensions::Shuffle(teamNames);
    // Protects the indexing in the loop below. For a user in one of the three conferences the
    // quotas add up to exactly 29, so a single missing city in any conference is enough to end
    // here.
    if (cities.size() < static_cast<size_t>(AI_TEAMS_COUNT) || teamNames.size() < static_cast<size_t>(AI_TEAMS_COUNT))
        throw std::runtime_error(TeamData::RESOURCE_PATH + ": a baseball league needs 10 cities of each of the three conferences "
                                 "besides the user's and 29 team names besides his; found " +
                                 std::to_string(cities.size()) + " cities and " + std::to_string(teamNames.size()) + " names");
    for (int i = 0; i < AI_TEAMS_COUNT; ++i) {
        const auto& city = cities[static_cast<size_t>(i)];
        const auto& teamName = teamNames[static_cast<size_t>(i)];
        auto team = std::make_shared<BaseballTeam>(city->name, teamName, city->color);
        team->Conference = city->conference;
        // Looked up by the catalogue name, before a custom roster can rename the team below.
        team->Logo = teamData->getLogoFromTeamName(teamName);
        team->generateTeam(lastNames, batters.get(), pitchers.get(), season->IsUsingRandomRosters());
        team->CoachName = ListExtensions::Sample(lastNames);
        // Renaming waits until the roster is generated, because the custom lists are keyed by the
        // catalogue's city name and the team must still carry it then. An empty name in the
        // document keeps the drawn one, and a city the document does not list is left as it is.
        if (scenarioModData && hasScenario) {
            if (const auto listed = scenarioModData->GetTeamFromCity(city->name)) {
                if (!listed->Name.empty()) team->Name = listed->Name;
                if (!listed->OverrideCityName.empty()) team->City = listed->OverrideCityName;
            }
        }
        season->AddNewTeam(team);
    }
    if (!season->freeAgentsTeam) season->GenerateNewFreeAgentsTeam();
    // Runs after generation, so it also overrides the gender that prepared players brought with
    // them.
    if (season->IsWomenLeague())
        for (const auto& team : season->ListTeams)
            for (const auto& player : team->GetListAllPlayers()) player->Gender = Npc::GENDER_FEMALE;
    // Trades players between finished rosters, so it needs all 30 teams in the season first.
    if (seasonConfig && seasonConfig->IsUsingFantasyDraft) PlayFantasyDraftClass(*season);
    GenerateDaysForSeason(*season);

    data.GetMinorTeam<BaseballMinorTeam>();
    data.SaveMinorTeam<BaseballMinorTeam>();
    UniversityEngine::GetInstance().GenerateUniversitiesForTeams(lastNames);
    // Placed after the loop above so that the stadiums are made for teams already under their
    // final names.
    StadiumEngine::GetInstance().GenerateStadiumsForTeams(season->ListTeams, lastNames, STADIUM_NAME_FORMATS);
    ChallengesEngine::GetInstance().InitFirstStarterChallenge();
    // Starts the daily bonus clock at the creation of the league; without a profile there is
    // nothing to stamp.
    if (const auto profile = data.GetPlayer()) profile->LastDailyBonus = TimeUtils::GetCurrentTimestamp();
    return season;
}

} // namespace VexoEngine20
