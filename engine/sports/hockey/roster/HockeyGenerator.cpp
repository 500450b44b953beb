/*
 * Builds a whole league around the user's club. CreateNewSeason first checks the catalogue of
 * cities and names, then makes the season, the user's club and 31 computer clubs, and after them
 * the calendar, farm team, universities, stadiums and challenges. GetShuffledListCities settles
 * which cities fill which conference; its list may come out short, and CreateNewSeason turns that
 * into a refusal. GenerateListPlayers stands apart from this path and makes loose players who
 * belong to no club yet.
 */
#include "engine/sports/hockey/roster/HockeyGenerator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/TimeUtils.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/persons/Npc.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/challenges/ChallengesEngine.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "engine/league/SeasonConfig.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/sports/hockey/roster/HockeyMinorTeam.h"
#include "engine/sports/hockey/roster/HockeyPlayer.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"
#include "engine/sports/hockey/season/HockeyDataContainer.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

std::vector<std::shared_ptr<City>> HockeyGenerator::GetShuffledListCities(const std::vector<std::shared_ptr<City>>& cities,
                                                                          const HockeyTeam& userTeam, const std::vector<int>&) {
    // The quota below takes one place away in the user's conference. With any other value no place
    // would be taken and the two conferences would ask for 32 cities instead of 31.
    if (userTeam.Conference != SportsTeam::CONFERENCE_WEST && userTeam.Conference != SportsTeam::CONFERENCE_EAST)
        throw std::invalid_argument("HockeyGenerator: the user's club plays in conference " + std::to_string(userTeam.Conference) +
                                    "; the league has conferences 0 and 1");
    std::vector<std::shared_ptr<City>> shuffled;
    // Null cities are dropped here because the sort and the loop below dereference each entry.
    for (const auto& city : cities)
        if (city) shuffled.push_back(city);
    ListExtensions::Shuffle(shuffled);
    // A stable sort keeps the shuffled order inside each conference, and the single pass below
    // needs conference 0 to come before conference 1.
    std::stable_sort(shuffled.begin(), shuffled.end(), [](const auto& a, const auto& b) { return a->conference < b->conference; });
    // The user's club fills one place itself: with the user in conference 0 the quotas are 15 and
    // 16.
    const auto quota = [&](int conference) { return CONFERENCE_QUOTA - (conference == userTeam.Conference ? 1 : 0); };
    std::vector<std::shared_ptr<City>> chosen;
    int conference = 0, count = 0;
    for (const auto& city : shuffled) {
        if (conference > SportsTeam::CONFERENCE_EAST) break;
        // The pass moves on to conference 1 only when the quota of conference 0 is full. If
        // conference 0 offers just 14 cities, those 14 are the whole result, and the size check in
        // CreateNewSeason rejects it.
        if (city->name == userTeam.City || city->conference != conference) continue;
        chosen.push_back(city);
        if (++count == quota(conference)) {
            ++conference;
            count = 0;
        }
    }
    return chosen;
}

void HockeyGenerator::GenerateDaysForSeason(HockeySeason& season) { season.GenerateDaysForSeason(season.DaysInSeason()); }

std::shared_ptr<HockeySeason> HockeyGenerator::CreateNewSeason(const std::shared_ptr<HockeyTeam>& userTeam,
                                                               const std::vector<int>& selectedCustomTeams,
                                                               const std::shared_ptr<SeasonConfig>& settings) {
    if (!userTeam) throw std::invalid_argument("HockeyGenerator::CreateNewSeason: no club for the user");
    auto& data = DataContainer::Instance();
    const auto teamData = data.GetTeamData();
    if (!teamData) throw std::runtime_error(TeamData::RESOURCE_PATH + ": no team catalogue");
    // The catalogue must hold the league before anything is made.
    const auto cities = GetShuffledListCities(teamData->listCities, *userTeam, selectedCustomTeams);
    std::vector<std::string> teamNames;
    // The user's club name is left out so that no computer club can receive it.
    for (const auto& name : teamData->getListTeamNames())
        if (name != userTeam->Name) teamNames.push_back(name);
    // This check is also what makes the indexing by i in the club loop valid for both lists.
    if (cities.size() < size_t(AI_TEAMS_COUNT) || teamNames.size() < size_t(AI_TEAMS_COUNT))
        throw std::runtime_error(TeamData::RESOURCE_PATH + ": the league needs 16 cities of each conference besides the user's and " +
                                 "31 club names besides the user's; found " + std::to_string(cities.size()) + " cities and " +
                                 std::to_string(teamNames.size()) + " names");

    auto season = std::make_shared<HockeySeason>();
    season->SetConfig(settings);
    season->StartSeason();
    const auto& lastNames = data.GetListLastNames();
    const HockeyTeam::ExistingPlayers noPlayers;
    const auto& existingPlayers = season->IsUsingRandomRosters() ? noPlayers : HockeyDataContainer::Instance().GetExistingPlayers();

    userTeam->GenerateTeam(lastNames, existingPlayers);
    season->AddNewTeam(userTeam);
    // Only raises the balance: a club with 100 gets 250, one with 400 keeps 400. Null settings
    // count as no god mode.
    if (settings && settings->IsGodMode && userTeam->TeamMoney() < USER_MONEY_IN_GOD_MODE) userTeam->SetTeamMoney(USER_MONEY_IN_GOD_MODE);

    // Names are paired with cities by index. The cities were shuffled within their conferences
    // already, so shuffling the names makes the pairing random too.
    ListExtensions::Shuffle(teamNames);
    for (int i = 0; i < AI_TEAMS_COUNT; ++i) {
        const auto& city = cities[size_t(i)];
        const auto& teamName = teamNames[size_t(i)];
        auto team = std::make_shared<HockeyTeam>(city->name, teamName, city->color);
        team->Conference = city->conference;
        team->Logo = teamData->getLogoFromTeamName(teamName);
        team->GenerateTeam(lastNames, existingPlayers);
        team->CoachName = ListExtensions::Sample(lastNames);
        season->AddNewTeam(team);
    }
    season->GetFreeAgentsTeam();
    // Has to follow the loop that generates the clubs, or the rosters made there would be missed.
    if (!season->IsWomenLeague())
        for (const auto& team : season->ListTeams)
            for (const auto& p : team->ListPlayers) p->Gender = Npc::GENDER_MALE;
    GenerateDaysForSeason(*season);
    data.GetMinorTeam<HockeyMinorTeam>();
    data.SaveMinorTeam<HockeyMinorTeam>();
    UniversityEngine::GetInstance().GenerateUniversitiesForTeams(lastNames);
    StadiumEngine::GetInstance().GenerateStadiumsForTeams(season->ListTeams, lastNames, {STADIUM_NAME_FORMAT});
    ChallengesEngine::GetInstance().InitFirstStarterChallenge();
    // The postman and the profile are both optional; without them the league is still made.
    if (const auto postman = data.GetPostmanEngine()) postman->SendTutorialMessage(*userTeam, lastNames);
    if (const auto profile = data.GetPlayer()) profile->LastDailyBonus = TimeUtils::GetCurrentTimestamp();
    return season;
}

std::vector<std::shared_ptr<HockeyPlayer>> HockeyGenerator::GenerateListPlayers(int count, int level) {
    const auto& names = DataContainer::Instance().GetListLastNames();
    std::vector<std::shared_ptr<HockeyPlayer>> players;
    for (int i = 0; i < count; ++i) {
        const std::string name = ListExtensions::Sample(names);
        const int position = RandomExtension::NextInt(HockeyPlayer::POSITION_LEFT_WING, HockeyPlayer::POSITION_GOALIE);
        auto player = HockeyPlayer::GeneratePlayer(name, position, level, 1.0);
        if (level == SportsPlayer::PLAYER_LEVEL_ROOKIE) player->GeneratePotential();
        // GeneratePlayer fills only career counts. The ratings read the Base values, which this
        // call derives from those counts, so it must come after generation.
        player->CalculateBaseStats();
        players.push_back(std::move(player));
    }
    return players;
}

} // namespace VexoEngine20
