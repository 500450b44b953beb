/*
 * Builds a new football league around the user's team: AI teams from the catalogue's cities and
 * names, the schedule, and the farm team, universities and stadiums that go with it. The catalogue
 * is checked before the season object is made, so an unusable one throws without leaving a
 * half-built league. The same code also makes batches of random players, which the draft class
 * uses for its rookies.
 */
#include "engine/sports/football/season/FootballGenerator.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/sports/football/roster/FootballMinorTeam.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/TimeUtils.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/challenges/ChallengesEngine.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/football/roster/FootballPlayer.h"
#include "engine/sports/football/roster/FootballTeam.h"
#include "engine/sports/football/season/FootballHistory.h"
#include "engine/sports/football/season/FootballSeason.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

namespace {

const std::vector<std::string> STADIUM_NAME_FORMATS = {"{0} Stadium"};

} // namespace

// Picks random cities for the AI teams, with conference 0's cities first. Throws when the
// catalogue cannot fill both conferences.
std::vector<std::shared_ptr<City>> FootballGenerator::GetShuffledListCities(const std::vector<std::shared_ptr<City>>& listCities,
                                                                            const FootballTeam& playerTeam) {
    // The conference indexes the two-element quota array below, so any other value would write
    // outside it.
    if (playerTeam.Conference != 0 && playerTeam.Conference != 1)
        throw std::invalid_argument("the user's team plays in conference " + std::to_string(playerTeam.Conference) + ", not 0 or 1");
    std::vector<std::shared_ptr<City>> cities;
    for (const auto& c : listCities)
        if (c) cities.push_back(c);
    ListExtensions::Shuffle(cities);
    // Being stable, the sort keeps the shuffled order within each conference, so the pick stays
    // random.
    std::stable_sort(cities.begin(), cities.end(), [](const auto& a, const auto& b) { return a->conference < b->conference; });
    int quota[2] = {TEAMS_PER_CONFERENCE, TEAMS_PER_CONFERENCE};
    // The user's team already fills one place in its own conference.
    --quota[playerTeam.Conference];
    std::vector<std::shared_ptr<City>> taken;
    int conference = 0;
    int takenInConference = 0;
    for (const auto& city : cities) {
        if (conference > 1) break;
        // Once conference 0 is full, its leftover cities are skipped here until conference 1
        // begins. If conference 0 never fills, the counter never moves on, conference 1's cities
        // are skipped as well, and the size check below throws.
        if (city->name == playerTeam.City || city->conference != conference) continue;
        taken.push_back(city);
        if (++takenInConference == quota[conference]) {
            ++conference;
            takenInConference = 0;
        }
    }
    if (taken.size() != static_cast<size_t>(AI_TEAMS))
        throw std::invalid_argument("the team catalogue has " + std::to_string(taken.size()) + " usable cities, not " +
                                    std::to_string(AI_TEAMS) + " (16 of each conference besides the user's city)");
    return taken;
}

void FootballGenerator::generateDaysForSeason(FootballSeason& season) { season.GenerateDaysForSeason(season.DaysInSeason()); }

// Order matters: checks, season, user's team, AI teams, schedule, then the surrounding engines.
// The finished season is only returned; this method does not hand it to FootballDataContainer.
std::shared_ptr<FootballSeason> FootballGenerator::CreateNewSeason(const std::shared_ptr<FootballTeam>& playerTeam,
                                                                   const std::shared_ptr<FootballSeasonConfig>& seasonConfig) {
    if (!playerTeam) throw std::invalid_argument("FootballGenerator::CreateNewSeason: no user's team");
    auto& dc = DataContainer::Instance();
    const auto teamData = dc.GetTeamData();
    if (!teamData) throw std::invalid_argument("FootballGenerator::CreateNewSeason: no team catalogue");
    // Checked before anything is drawn or made.
    const auto cities = GetShuffledListCities(teamData->listCities, *playerTeam);
    auto names = teamData->getListTeamNames();
    // Keeps an AI team from getting the user's name. The count is checked after this, so the loop
    // below can index names without running past the end.
    std::erase(names, playerTeam->Name);
    if (names.size() < static_cast<size_t>(AI_TEAMS))
        throw std::invalid_argument("the team catalogue has " + std::to_string(names.size()) + " team names besides the user's, not " +
                                    std::to_string(AI_TEAMS));

    auto season = std::make_shared<FootballSeason>();
    // Without a config the season runs on a default-constructed one. The config is set before the
    // roster question is asked below.
    season->SetConfig(seasonConfig ? seasonConfig : std::make_shared<FootballSeasonConfig>());
    season->StartSeason();
    const auto& lastNames = dc.GetListLastNames();
    const bool randomRosters = season->IsUsingRandomRosters();
    playerTeam->GenerateTeam(lastNames, nullptr, randomRosters);
    season->AddNewTeam(playerTeam);
    // God mode: a poor user's team is given 200.
    if (seasonConfig && seasonConfig->IsGodMode && playerTeam->TeamMoney() < 2000) playerTeam->SetTeamMoney(200);

    // Cities are already shuffled, so shuffling the names makes the pairing by index random, and
    // no list entry is used twice.
    ListExtensions::Shuffle(names);
    for (int i = 0; i < AI_TEAMS; ++i) {
        const auto& city = cities[static_cast<size_t>(i)];
        auto team = std::make_shared<FootballTeam>(city->name, names[static_cast<size_t>(i)], city->color);
        team->Conference = city->conference;
        team->Logo = teamData->getLogoFromTeamName(names[static_cast<size_t>(i)]);
        team->GenerateTeam(lastNames, nullptr, randomRosters);
        // With no last names there is nothing to sample, so CoachName is left as it was.
        if (!lastNames.empty()) team->CoachName = ListExtensions::Sample(lastNames);
        season->AddNewTeam(team);
    }
    season->GetFreeAgentsTeam();
    // Comes after the last AddNewTeam, so the days are generated with the whole league in place.
    generateDaysForSeason(*season);
    // The user's farm team, made and saved with the league.
    dc.GetMinorTeam<FootballMinorTeam>();
    dc.SaveMinorTeam();
    UniversityEngine::GetInstance().GenerateUniversitiesForTeams(lastNames);
    // Takes the season's team list, so it has to follow the loop that fills it.
    StadiumEngine::GetInstance().GenerateStadiumsForTeams(season->ListTeams, lastNames, STADIUM_NAME_FORMATS);
    ChallengesEngine::GetInstance().InitFirstStarterChallenge();
    // The postman and the profile are both optional: without them the league is still created,
    // just with no tutorial message or daily bonus stamp.
    if (const auto postman = dc.GetPostmanEngine()) postman->SendTutorialMessage(*playerTeam, lastNames);
    if (const auto profile = dc.GetPlayer()) profile->LastDailyBonus = TimeUtils::GetCurrentTimestamp();
    return season;
}

// A count of zero or less gives an empty list. Names are sampled independently, so two players may
// share one.
std::vector<std::shared_ptr<FootballPlayer>> FootballGenerator::GenerateListPlayers(int count, int level) {
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    std::vector<std::shared_ptr<FootballPlayer>> players;
    for (int i = 0; i < count; ++i) {
        // Falls back to a fixed name, so generation still works with an empty name list.
        const std::string name = lastNames.empty() ? std::string("Player") : ListExtensions::Sample(lastNames);
        int position = RandomExtension::NextInt(0, 16);
        // Codes 8 and 9 are not positions the prepared players' check accepts, so they are drawn
        // again from the low codes. This makes low codes somewhat more frequent than those above
        // 9.
        if (position == 8 || position == 9) position = RandomExtension::NextInt(0, 7);
        auto player = FootballPlayer::generatePlayer(name, position, level, 0.0);
        // Potential is generated here for rookies only; other levels keep whatever generatePlayer
        // gave them.
        if (level == SportsPlayer::PLAYER_LEVEL_ROOKIE) player->GeneratePotential();
        players.push_back(player);
    }
    return players;
}

} // namespace VexoEngine20
