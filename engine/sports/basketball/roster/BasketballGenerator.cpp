/*
 * Builds a complete basketball league from the team catalogue and the shared name lists.
 * CreateNewSeason first picks cities and names and checks that they suffice, then creates the
 * season, fills the user's team and the AI teams, and makes the calendar. Only after that does it
 * set up what lies around the season: farm team, universities, stadiums, challenge and mail. The
 * steps lean on the shared DataContainer and engine singletons, so their order matters.
 */
#include "engine/sports/basketball/roster/BasketballGenerator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/TimeUtils.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/challenges/ChallengesEngine.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "engine/league/SeasonConfig.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/basketball/roster/BasketballMinorTeam.h"
#include "engine/sports/basketball/roster/BasketballPlayer.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"
#include "engine/sports/basketball/season/BasketballDataContainer.h"
#include "engine/sports/basketball/season/BasketballSeason.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

std::vector<std::shared_ptr<BasketballPlayer>> BasketballGenerator::generateListPlayers(int count, int level) {
    const auto& names = DataContainer::Instance().GetListLastNames();
    std::vector<std::shared_ptr<BasketballPlayer>> players;
    for (int i = 0; i < count; ++i) {
        const std::string name = ListExtensions::Sample(names);
        const int position = RandomExtension::NextInt(BasketballPlayer::POSITION_PG, BasketballPlayer::POSITION_CENTER);
        auto player = BasketballPlayer::GeneratePlayer(name, position, level, 0);
        if (level == SportsPlayer::PLAYER_LEVEL_ROOKIE) player->GeneratePotential();
        players.push_back(std::move(player));
    }
    return players;
}

// Walks the cities in conference order and moves to the next conference once the current quota is
// full. Cities left over from a full conference are passed over. If the first conference cannot
// fill its quota, the walk never reaches the second and the list comes back short, which
// CreateNewSeason rejects.
std::vector<std::shared_ptr<City>> BasketballGenerator::GetShuffledListCities(
    const std::vector<std::shared_ptr<City>>& listCities, const SportsTeam& playerTeam, const std::vector<int>&) {
    auto cities = listCities;
    std::erase(cities, nullptr);
    ListExtensions::Shuffle(cities);
    // Sorting after the shuffle groups the conferences, and its stability keeps the random order
    // inside each group. The walk below needs the groups in ascending order.
    std::stable_sort(cities.begin(), cities.end(), [](const auto& a, const auto& b) { return a->conference < b->conference; });
    auto quotaOf = [&](int conference) {
        const int quota = conference == SportsTeam::CONFERENCE_WEST   ? CONFERENCE_QUOTA
                          : conference == SportsTeam::CONFERENCE_EAST ? SECOND_CONFERENCE_QUOTA
                                                                      : 0;
        // The user's team already holds one place in its conference: a western user leaves quotas
        // of 14 and 115, an eastern one 15 and 114.
        return conference == playerTeam.Conference ? quota - 1 : quota;
    };
    std::vector<std::shared_ptr<City>> taken;
    int current = SportsTeam::CONFERENCE_WEST;
    int takenInCurrent = 0;
    for (const auto& city : cities) {
        // Checked before the city is looked at, so the city that finds the quota full can itself
        // be the first one taken for the next conference.
        if (takenInCurrent >= quotaOf(current)) {
            ++current;
            takenInCurrent = 0;
        }
        // The user's city is skipped without counting against the quota, so another city takes its
        // place.
        if (city->conference != current || city->name == playerTeam.City) continue;
        taken.push_back(city);
        ++takenInCurrent;
    }
    return taken;
}

void BasketballGenerator::generateDaysForSeason(BasketballSeason& season) { season.GenerateDaysForSeason(season.DaysInSeason()); }

std::shared_ptr<BasketballSeason> BasketballGenerator::CreateNewSeason(const std::shared_ptr<BasketballTeam>& playerTeam,
                                                                       const std::vector<int>& listSelectedCustomizedTeams,
                                                                       const std::shared_ptr<SeasonConfig>& seasonConfig) {
    if (!playerTeam) throw std::invalid_argument("BasketballGenerator::CreateNewSeason: no team for the user");
    auto& data = DataContainer::Instance();
    const auto teamData = data.GetTeamData();
    if (!teamData) throw std::runtime_error(TeamData::RESOURCE_PATH + ": no team catalogue");
    // The catalogue must hold the league before anything is drawn or made.
    const auto cities = GetShuffledListCities(teamData->listCities, *playerTeam, listSelectedCustomizedTeams);
    std::vector<std::string> teamNames;
    // Leaving out the user's team name keeps an AI team from being given it.
    for (const auto& name : teamData->getListTeamNames())
        if (name != playerTeam->Name) teamNames.push_back(name);
    int westCities = 0;
    // Only the first 29 cities become teams, so only those are counted; the list may well be
    // longer.
    for (size_t i = 0; i < cities.size() && i < size_t(AI_TEAMS_COUNT); ++i)
        if (cities[i]->conference == SportsTeam::CONFERENCE_WEST) ++westCities;
    // With a western user, 14 western and 15 eastern AI cities are needed, which together with the
    // user's team makes 15 in each conference.
    const int westWanted = playerTeam->Conference == SportsTeam::CONFERENCE_WEST ? CONFERENCE_QUOTA - 1 : CONFERENCE_QUOTA;
    if (cities.size() < size_t(AI_TEAMS_COUNT) || teamNames.size() < size_t(AI_TEAMS_COUNT) || westCities != westWanted)
        throw std::runtime_error(TeamData::RESOURCE_PATH + ": the league needs 15 cities of each conference besides the "
                                 "user's and 29 team names besides the user's; found " +
                                 std::to_string(cities.size()) + " cities and " + std::to_string(teamNames.size()) +
                                 " names");

    auto season = std::make_shared<BasketballSeason>();
    season->SetConfig(seasonConfig);
    season->StartSeason();

    const auto& lastNames = data.GetListLastNames();
    const BasketballTeam::ExistingPlayers noPlayers;
    // Must stay alive until the last GenerateTeam call, because existingPlayers below is a
    // reference into it rather than a copy. With random rosters it stays null and the empty
    // noPlayers is used.
    std::shared_ptr<const BasketballTeam::ExistingPlayers> existing;
    if (!season->IsUsingRandomRosters()) existing = BasketballDataContainer::Instance().getExistingPlayers();
    const auto& existingPlayers = existing ? *existing : noPlayers;

    playerTeam->GenerateTeam(lastNames, existingPlayers);
    season->AddNewTeam(playerTeam);

    // The cities are already in random order within each conference, so shuffling the names is
    // enough to make the pairs random. Using one index for both means no entry of either list is
    // used twice.
    ListExtensions::Shuffle(teamNames);
    for (int i = 0; i < AI_TEAMS_COUNT; ++i) {
        const auto& city = cities[size_t(i)];
        const auto& teamName = teamNames[size_t(i)];
        auto team = std::make_shared<BasketballTeam>(city->name, teamName, city->color);
        team->Conference = city->conference;
        team->Logo = teamData->getLogoFromTeamName(teamName);
        team->GenerateTeam(lastNames, existingPlayers);
        team->CoachName = ListExtensions::Sample(lastNames);
        season->AddNewTeam(team);
    }
    season->GetFreeAgentsTeam();

    // Runs after the teams have been added, since it walks the season's own list, and overwrites
    // whatever gender the roster generation gave.
    if (!season->IsWomenLeague())
        for (const auto& team : season->ListTeams)
            for (const auto& p : team->ListPlayers) p->Gender = Npc::GENDER_MALE;

    generateDaysForSeason(*season);

    data.GetMinorTeam<BasketballMinorTeam>();
    data.SaveMinorTeam<BasketballMinorTeam>();
    UniversityEngine::GetInstance().GenerateUniversitiesForTeams(lastNames);
    // Takes the season's team list, so it has to follow the last AddNewTeam.
    StadiumEngine::GetInstance().GenerateStadiumsForTeams(season->ListTeams, lastNames, {STADIUM_NAME_FORMAT});
    ChallengesEngine::GetInstance().InitFirstStarterChallenge();
    // The mail and the user profile are optional: when either is absent its step is skipped and
    // the season is still returned.
    if (const auto postman = data.GetPostmanEngine()) postman->SendTutorialMessage(*playerTeam, lastNames);
    // Stamps the current time as the last daily bonus, so the new league starts as if one had just
    // been given.
    if (const auto profile = data.GetPlayer()) profile->LastDailyBonus = TimeUtils::GetCurrentTimestamp();
    return season;
}

} // namespace VexoEngine20
