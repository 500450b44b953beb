/*
 * Keeps the roster of a football farm team and answers for its payroll, its odds and its training.
 * Players move between this list and a FootballTeam by id: each move takes the player off one
 * roster before putting him on the other, so he is not left on both. Null entries in the list are
 * tolerated throughout, though they still count towards the win chance.
 */
#include "engine/sports/football/roster/FootballMinorTeam.h"

#include <algorithm>

#include "engine/core/RandomExtension.h"
#include "engine/league/minor/MinorCoach.h"
#include "engine/sports/football/roster/FootballTeam.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void FootballMinorTeam::Visit(Platform::Archive& a) {
    MinorTeam::Visit(a);
    a.Field("ListPlayers", ListPlayers);
}

double FootballMinorTeam::GetCurrentPayroll() const {
    double payroll = 0;
    for (const auto& p : ListPlayers)
        if (p && p->CurrentContract) payroll += p->CurrentContract->money;
    return payroll;
}

double FootballMinorTeam::GetNextYearPayroll() const {
    double payroll = 0;
    for (const auto& p : ListPlayers)
        if (p && p->CurrentContract) payroll += p->getNextYearMoneyContract();
    return payroll;
}

// The result is not clamped: twenty farm players alone add 1.0. After a win, with difficulty 10,
// two players and a coaching bonus of 5, it is 0.4 - 0.1 + 0.1 + 0.05 = 0.45.
float FootballMinorTeam::GetWinChance(bool hasBigLeagueTeamWon) const {
    float chance = hasBigLeagueTeamWon ? WIN_CHANCE_AFTER_WIN : WIN_CHANCE_AFTER_LOSS;
    chance -= static_cast<float>(Difficulty) / 100;
    chance += static_cast<float>(ListPlayers.size()) * CHANCE_PER_FARM_PLAYER;
    if (MinorCoach) chance += static_cast<float>(MinorCoach->CoachingBonus) / 100;
    return chance;
}

bool FootballMinorTeam::DrawMinorGameResult(bool hasBigLeagueTeamWon) { return RandomExtension::NextDouble() < GetWinChance(hasBigLeagueTeamWon); }

std::vector<std::shared_ptr<SportsPlayer>> FootballMinorTeam::GetListPlayers() const {
    std::vector<std::shared_ptr<SportsPlayer>> players;
    for (const auto& p : ListPlayers)
        if (p) players.push_back(p);
    return players;
}

std::shared_ptr<SportsPlayer> FootballMinorTeam::GetPlayerById(const std::string& playerId) const {
    for (const auto& p : ListPlayers)
        if (p && p->Id == playerId) return p;
    return nullptr;
}

// Matches by id, so a different object carrying the same id also removes the player.
void FootballMinorTeam::RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& players) {
    std::erase_if(ListPlayers, [&](const auto& p) {
        return p && std::any_of(players.begin(), players.end(), [&](const auto& q) { return q && q->Id == p->Id; });
    });
}

void FootballMinorTeam::AddPlayerToMinorTeam(FootballTeam& selectedTeam, const std::shared_ptr<FootballPlayer>& selectedPlayer) {
    if (!selectedPlayer) return;
    // Works on the team's own object, not the one passed in, and this shared pointer keeps the
    // player alive once the team lets him go.
    const auto player = selectedTeam.getFootballPlayerById(selectedPlayer->Id);
    if (!player) return;
    player->ListOfferedContract.clear();
    selectedTeam.removePlayerById(player->Id);
    ListPlayers.push_back(player);
}

void FootballMinorTeam::RecallPlayerFromMinorTeam(FootballTeam& selectedTeam, const std::shared_ptr<FootballPlayer>& selectedPlayer) {
    if (!selectedPlayer) return;
    const auto it = std::find_if(ListPlayers.begin(), ListPlayers.end(), [&](const auto& p) { return p && p->Id == selectedPlayer->Id; });
    if (it == ListPlayers.end()) return;
    // Copied before the erase, which invalidates the iterator and may drop the list's last hold on
    // the player.
    const auto player = *it;
    ListPlayers.erase(it);
    selectedTeam.AddNewPlayer(player, false);
}

void FootballMinorTeam::UpgradeTeamAfterSeason(bool isPreseason) {
    MinorTeam::UpgradeTeamAfterSeason(isPreseason);
    for (const auto& p : ListPlayers)
        if (p) p->UpdatePlayerAfterSeason(isPreseason);
}

bool FootballMinorTeam::CanPlayerBeTrained(const SportsPlayer& player) const { return !player.IsLegendary() && player.TrainingBonus < 5; }

int32_t FootballMinorTeam::GetTrainingThreshold(const SportsPlayer& player) const {
    if (!MinorCoach) return 0;
    const auto* football = dynamic_cast<const FootballPlayer*>(&player);
    // A player who is not a FootballPlayer fails the cast and falls to the pitching bonus.
    return football && football->isOffensive() ? MinorCoach->BatterBonus : MinorCoach->PitchingBonus;
}

void FootballMinorTeam::ChangeTeamInCareerMode(const SportsTeam& newTeam) {
    MinorTeam::ChangeTeamInCareerMode(newTeam);
    // The farm players do not follow to the new team; their entries are dropped without a return
    // to the old roster.
    ListPlayers.clear();
}

} // namespace VexoEngine20
