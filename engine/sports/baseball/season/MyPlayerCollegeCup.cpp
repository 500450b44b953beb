/*
 * Builds and runs a six-team college cup around the career's player. GenerateTeams copies the
 * league, takes the player out of the copy, boosts him, and fills ListTeams, playerTeamId and the
 * starting records; the game days and playoff rounds then collect in listGameDays. The base class
 * does the scheduling and calls back through NewGameDay, NewGameScore and AddGameDay for the
 * baseball types. Playing a day and checking for a full cup are borrowed from BaseballWorldCup.
 * Teams must exist before PrepareTeamForCup.
 */
#include "engine/sports/baseball/season/MyPlayerCollegeCup.h"

#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/league/SportsTeamStats.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballGameDay.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/season/BaseballWorldCup.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/RecordOps.h"

namespace VexoEngine20 {

// The field names are the keys in saved data, so renaming one here breaks the link to existing
// saves. The base's fields go first.
void MyPlayerCollegeCup::Visit(Platform::Archive& a) {
    WorldCup::Visit(a);
    a.Field("ListTeams", ListTeams);
    a.Field("listGameDays", listGameDays);
    a.Field("playerTeamId", playerTeamId);
}

// Checks the sport and the profile, then hands over to the overload that takes a player id.
void MyPlayerCollegeCup::GenerateTeams(Season& season) {
    auto* baseball = dynamic_cast<BaseballSeason*>(&season);
    if (!baseball) throw std::invalid_argument("college cup: the season is not a baseball season");
    const auto record = MyPlayerEngine::GetInstance().GetPlayer();
    if (!record) throw std::invalid_argument("college cup: no my-player career");
    GenerateTeams(*baseball, record->PlayerId);
}

// Everything that can be refused is checked before the first member is written, so a throw leaves
// the cup as it was.
void MyPlayerCollegeCup::GenerateTeams(BaseballSeason& season, const std::string& playerId) {
    if (!ListTeams.empty()) throw std::invalid_argument("college cup: the cup has its teams already");
    auto& universities = UniversityEngine::GetInstance();
    if (!universities.UniversityMetadatas) throw std::invalid_argument("college cup: no university metadata");
    // The boost and the all-star step below change the player, so they are made on a deep copy and
    // the league keeps its own values.
    const auto copy = Platform::DeepClone(season);
    const auto player = copy->GetPlayerById(playerId);
    if (!player) throw std::invalid_argument("college cup: the career's player " + playerId + " is not in the league");
    const auto playerUniversity = universities.UniversityMetadatas->GetMetadataById(player->UniversityId);
    if (!playerUniversity)
        throw std::invalid_argument("college cup: the player's university " + std::to_string(player->UniversityId) + " is unknown");
    std::vector<std::shared_ptr<UniversityMetadata>> others;
    for (const auto& m : universities.UniversityMetadatas->ListMetadatas)
        if (m && m->Id != playerUniversity->Id) others.push_back(m);
    // One other university is enough, because each of the five draws below is made from the whole
    // list.
    if (others.empty()) throw std::invalid_argument("college cup: no other university to play against");

    player->BecomesAllStar();
    // Both changes help him: a higher OPS is better for a batter, a lower ERA for a pitcher.
    if (auto* batter = dynamic_cast<BaseballBatter*>(player.get())) batter->BaseCareerOps += PLAYER_BOOST;
    else if (auto* pitcher = dynamic_cast<BaseballPitcher*>(player.get())) pitcher->BaseCareerEra -= PLAYER_BOOST;

    const auto teamData = DataContainer::Instance().GetTeamData();
    std::vector<std::shared_ptr<BaseballTeam>> teams;
    auto playerTeam = GenerateTeam(teamData.get(), *playerUniversity);
    playerTeam->AddNewPlayer(player, false);
    teams.push_back(playerTeam);
    for (int i = 1; i < TEAMS_COUNT; ++i) teams.push_back(GenerateTeam(teamData.get(), *ListExtensions::Sample(others)));

    // GetListTeamIds reads ListTeams, so the teams must be in place before the record rows are
    // made from their ids.
    ListTeams = std::move(teams);
    playerTeamId = playerTeam->Id;
    for (const auto& id : GetListTeamIds()) {
        auto row = std::make_shared<SportsTeamStats>(id);
        row->Wins = id == playerTeamId ? RandomExtension::NextInt(PLAYER_TEAM_MIN_WINS, RECORD_GAMES)
                                       : RandomExtension::NextInt(0, OTHER_TEAM_MAX_WINS);
        // Wins and losses add up to RECORD_GAMES: 8 wins leave 3 losses.
        row->Loses = RECORD_GAMES - row->Wins;
        ListTeamStats.push_back(row);
    }
}

// The university gives the name and colour, the logo is drawn from the team names that are not
// locked. Without team data or an unlocked name the logo stays empty.
std::shared_ptr<BaseballTeam> MyPlayerCollegeCup::GenerateTeam(const TeamData* teamData, const UniversityMetadata& university) {
    auto team = std::make_shared<BaseballTeam>(std::string(), university.Name, BaseballWorldCup::HexColor(university.Color.get()));
    std::vector<std::string> logos;
    if (teamData)
        for (const auto& n : teamData->listTeamNames)
            if (n && !n->isLocked) logos.push_back(n->logo);
    team->Logo = logos.empty() ? std::string() : ListExtensions::Sample(logos);
    AddPlayersToTeam(*team);
    return team;
}

// Fillers come first, so the energy bonus and the positions cover them too.
void MyPlayerCollegeCup::AddPlayersToTeam(BaseballTeam& team) {
    team.FillEmptyPlayerSpots(DataContainer::Instance().GetListLastNames());
    team.ApplyEnergyBonus(100);
    team.OrganizePositions();
}

std::vector<std::string> MyPlayerCollegeCup::GetListTeamIds() const {
    std::vector<std::string> ids;
    for (const auto& t : ListTeams)
        if (t) ids.push_back(t->Id);
    return ids;
}

std::vector<std::shared_ptr<SportsTeam>> MyPlayerCollegeCup::GetListTeams() const { return {ListTeams.begin(), ListTeams.end()}; }

// Both casts are checked before the day is touched; a null score is refused the same way.
void MyPlayerCollegeCup::AddGamescoreToGameDay(GameDay& gameDay, std::shared_ptr<GameScore> gameScore) {
    auto score = std::dynamic_pointer_cast<BaseballGameScore>(gameScore);
    auto* day = dynamic_cast<BaseballGameDay*>(&gameDay);
    if (!score || !day) throw std::invalid_argument("college cup: a game of another sport");
    day->AddGameScore(score);
}

void MyPlayerCollegeCup::GenerateCurrentDayGames() { BaseballWorldCup::PlayCurrentDay(*this); }

std::vector<std::shared_ptr<GameDay>> MyPlayerCollegeCup::GetListGameDays() const { return {listGameDays.begin(), listGameDays.end()}; }

void MyPlayerCollegeCup::StartPlayoffs() { AddGameDay(GenerateFirstPlayoffsRound()); }
void MyPlayerCollegeCup::StartPlayoffsFinale() { AddGameDay(GenerateFinalePlayoffsRound()); }

// Keeps what was there and one new day: with none before and five added by the base, the list is
// cut back to one.
void MyPlayerCollegeCup::GenerateGameDays() {
    const size_t before = listGameDays.size();
    WorldCup::GenerateGameDays();
    if (listGameDays.size() > before + 1) listGameDays.resize(before + 1);
}

// The check throws before the base changes anything. Spots still empty after the base's step are
// filled last.
void MyPlayerCollegeCup::PrepareTeamForCup() {
    BaseballWorldCup::RequireFullCup(*this);
    WorldCup::PrepareTeamForCup();
    for (const auto& team : ListTeams) team->FillEmptyPlayerSpots(DataContainer::Instance().GetListLastNames());
}

// The coach's side is found by the id stored in GenerateTeams, which is also saved.
std::shared_ptr<SportsTeam> MyPlayerCollegeCup::GetCoachTeam() const { return GetTeamById(playerTeamId); }

std::shared_ptr<GameDay> MyPlayerCollegeCup::NewGameDay() const { return std::make_shared<BaseballGameDay>(); }
std::shared_ptr<GameScore> MyPlayerCollegeCup::NewGameScore() const { return std::make_shared<BaseballGameScore>(); }

// The cast is unchecked and relies on the day coming from NewGameDay, which makes a
// BaseballGameDay.
void MyPlayerCollegeCup::AddGameDay(std::shared_ptr<GameDay> gameDay) {
    listGameDays.push_back(std::static_pointer_cast<BaseballGameDay>(gameDay));
}

} // namespace VexoEngine20
