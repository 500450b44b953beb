/*
 * Sets up a new soccer league around the user's team and makes loose players on request.
 * CreateNewSeason first checks that there are enough cities and names, then creates the season,
 * fills the user's club and the computer's clubs, and only then makes the calendar and the
 * features that hang on the finished list of teams. The rosters draw on the shared name and badge
 * catalogues, and on the country's prepared players where these are in use.
 */
#include "engine/sports/soccer/roster/SoccerGenerator.h"

#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/TimeUtils.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/challenges/ChallengesEngine.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "engine/league/SeasonConfig.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/soccer/roster/SoccerMinorTeam.h"
#include "engine/sports/soccer/roster/SoccerPlayer.h"
#include "engine/sports/soccer/roster/SoccerTeam.h"
#include "engine/sports/soccer/roster/SoccerTeamData.h"
#include "engine/sports/soccer/season/SoccerDataContainer.h"
#include "engine/sports/soccer/season/SoccerSeason.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

std::vector<std::shared_ptr<SoccerPlayer>> SoccerGenerator::GenerateListPlayers(int count, int level, bool isWomen) {
    using Line = SoccerPlayer::PositionType;
    const auto& names = DataContainer::Instance().GetListLastNames();
    const auto& badges = SoccerDataContainer::Instance().GetBadges();
    std::vector<std::shared_ptr<SoccerPlayer>> players;
    for (int i = 0; i < count; ++i) {
        // An empty name list is no error: every player is then called "Player".
        const std::string name = names.empty() ? std::string("Player") : ListExtensions::Sample(names);
        Line position = Line::Goalkeeper;
        // The line starts as goalkeeper and a low roll replaces it: 84 draws one of the three
        // outfield lines evenly, 85 leaves a goalkeeper.
        if (RandomExtension::RollD100() < GOALKEEPER_ROLL) {
            static constexpr Line outfield[] = {Line::Defense, Line::Middle, Line::Attack};
            position = ListExtensions::Sample(outfield);
        }
        auto player = SoccerPlayer::GeneratePlayer(name, position, level, 0, &badges);
        player->CurrentLineupWing = SoccerPlayer::WingPosition::None;
        player->Gender = isWomen ? Npc::GENDER_FEMALE : Npc::GENDER_MALE;
        if (level == SportsPlayer::PLAYER_LEVEL_ROOKIE) player->GeneratePotential();
        players.push_back(std::move(player));
    }
    return players;
}

std::vector<std::shared_ptr<City>> SoccerGenerator::GetShuffledListCities(const std::vector<std::shared_ptr<City>>& listCities,
                                                                          const SportsTeam& playerTeam) {
    // A separate list is shuffled, so the country keeps its own order. The user's city is left out
    // by name, which keeps a second club from being placed there.
    std::vector<std::shared_ptr<City>> cities;
    for (const auto& city : listCities)
        if (city && city->name != playerTeam.City) cities.push_back(city);
    ListExtensions::Shuffle(cities);
    return cities;
}

void SoccerGenerator::GenerateDaysForSeason(SoccerSeason& season) { season.GenerateDaysForSeason(season.DaysInSeason()); }

std::shared_ptr<SoccerSeason> SoccerGenerator::CreateNewSeason(const std::shared_ptr<SoccerTeam>& playerTeam, const SoccerCountry& country,
                                                               const std::shared_ptr<SeasonConfig>& seasonConfig) {
    if (!playerTeam) throw std::invalid_argument("SoccerGenerator::CreateNewSeason: no team for the user");
    auto& data = DataContainer::Instance();
    const auto teamData = data.GetTeamData();
    if (!teamData) throw std::runtime_error(TeamData::RESOURCE_PATH + ": no team catalogue");
    const auto cities = GetShuffledListCities(country.ListCities, *playerTeam);
    std::vector<std::string> teamNames;
    for (const auto& name : teamData->getListTeamNames())
        if (name != playerTeam->Name) teamNames.push_back(name);
    // Both lists are counted after the user's city and name are taken out, and the club loop
    // indexes them without a further check. The 19 in the message is written out, so it has to
    // change together with AI_TEAMS_COUNT.
    if (cities.size() < size_t(AI_TEAMS_COUNT) || teamNames.size() < size_t(AI_TEAMS_COUNT))
        throw std::runtime_error(TeamData::RESOURCE_PATH + ": a league of " + country.Name +
                                 " needs 19 cities and 19 usable team names besides the user's; found " +
                                 std::to_string(cities.size()) + " cities and " + std::to_string(teamNames.size()) + " names");

    auto season = std::make_shared<SoccerSeason>();
    season->SetConfig(seasonConfig);
    season->StartSeason();

    const auto& lastNames = data.GetListLastNames();
    // Stays null when the league uses random rosters or when loading fails. A failure is only
    // logged, and the clubs are then generated without prepared players while randomRosters still
    // says false.
    std::shared_ptr<SoccerDataContainer::ExistingPlayers> existing;
    if (!season->IsUsingRandomRosters()) {
        try {
            existing = SoccerDataContainer::GetExistingPlayersFromCountry(country.Name);
        } catch (const std::exception& e) {
            Logger::Log(std::string("no prepared rosters for ") + country.Name + ": " + e.what());
        }
    }
    auto& store = SoccerDataContainer::Instance();
    const SoccerBadges* badges = &store.GetBadges();
    const bool randomRosters = season->IsUsingRandomRosters();

    // The prepared players and the badges are passed as plain pointers; the local shared pointer
    // keeps the former alive until the function returns. The user's club is filled before the
    // others.
    playerTeam->GenerateTeam(lastNames, existing.get(), randomRosters, badges);
    season->AddNewTeam(playerTeam);

    // The cities were shuffled already, so taking both lists by the same index pairs them at
    // random and uses no list entry twice.
    ListExtensions::Shuffle(teamNames);
    for (int i = 0; i < AI_TEAMS_COUNT; ++i) {
        const auto& city = cities[size_t(i)];
        const auto& teamName = teamNames[size_t(i)];
        auto team = std::make_shared<SoccerTeam>(city->name, teamName, city->color);
        team->Logo = teamData->getLogoFromTeamName(teamName);
        team->Conference = city->conference;
        team->GenerateTeam(lastNames, existing.get(), randomRosters, badges);
        team->CoachName = lastNames.empty() ? std::string("Coach") : ListExtensions::Sample(lastNames);
        season->AddNewTeam(team);
    }
    season->GetFreeAgentsTeam();
    // Outside a women's league every player is set to male here, whatever the roster generation
    // gave. In a women's league the genders stay as generated.
    if (!season->IsWomenLeague())
        for (const auto& p : season->GetAllListPlayers()) p->Gender = Npc::GENDER_MALE;

    // Comes after all 20 clubs, the user's and the 19 others, have joined the season.
    GenerateDaysForSeason(*season);

    // Without a DataSaver the minor team is neither fetched nor generated; with one, the new
    // roster is saved at once.
    if (const auto minor = data.DataSaver ? data.GetMinorTeam<SoccerMinorTeam>() : nullptr) {
        minor->GenerateTeam(seasonConfig.get());
        data.SaveMinorTeam<SoccerMinorTeam>();
    }

    UniversityEngine::GetInstance().GenerateUniversitiesForTeams(lastNames);
    // Works from the season's team list, so it must follow the loop that adds the clubs.
    StadiumEngine::GetInstance().GenerateStadiumsForTeams(season->ListTeams, lastNames, {STADIUM_NAME_FORMAT});
    ChallengesEngine::GetInstance().InitFirstStarterChallenge();
    // Mail and profile are optional: the season is returned complete even if either is absent.
    if (const auto postman = data.GetPostmanEngine()) postman->SendTutorialMessage(*playerTeam, lastNames);
    if (const auto profile = data.GetPlayer()) profile->LastDailyBonus = TimeUtils::GetCurrentTimestamp();
    return season;
}

int SoccerRatingHelper::GetDraftRating(const SoccerPlayer&) {
    throw std::logic_error("SoccerRatingHelper::GetDraftRating: soccer has no draft rating");
}

} // namespace VexoEngine20
