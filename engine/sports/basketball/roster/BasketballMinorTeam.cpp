/*
 * Keeps the farm roster in ListPlayers and plays, moves, pays and ages the players on it.
 * HandleMinorTeam draws a result from GetWinChance, books it in Wins or Losses and then gives each
 * player his rest. A move between rosters looks the player up by Id on the side he leaves, and a
 * failed lookup changes nothing. Empty slots in the list are tolerated: loops skip them.
 */
#include "engine/sports/basketball/roster/BasketballMinorTeam.h"

#include <algorithm>

#include "engine/core/RandomExtension.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void BasketballMinorTeam::Visit(Platform::Archive& a) {
    MinorTeam::Visit(a);
    a.Field("ListPlayers", ListPlayers);
}

double BasketballMinorTeam::GetCurrentPayroll() const {
    double payroll = 0;
    for (const auto& p : ListPlayers)
        if (p && p->CurrentContract) payroll += p->CurrentContract->money;
    return payroll;
}

double BasketballMinorTeam::GetNextYearPayroll() const {
    double payroll = 0;
    for (const auto& p : ListPlayers)
        if (p && p->CurrentContract) payroll += p->getNextYearMoneyContract();
    return payroll;
}

std::vector<std::shared_ptr<SportsPlayer>> BasketballMinorTeam::GetListPlayers() const {
    std::vector<std::shared_ptr<SportsPlayer>> players;
    players.reserve(ListPlayers.size());
    for (const auto& p : ListPlayers)
        if (p) players.push_back(p);
    return players;
}

std::shared_ptr<SportsPlayer> BasketballMinorTeam::GetPlayerById(const std::string& playerId) const {
    return GetBasketballPlayerById(playerId);
}

// Returns the first match, or null when no farm player has this Id; both roster moves rely on that
// null to stop early.
std::shared_ptr<BasketballPlayer> BasketballMinorTeam::GetBasketballPlayerById(const std::string& playerId) const {
    for (const auto& p : ListPlayers)
        if (p && p->Id == playerId) return p;
    return nullptr;
}

// Matches through Equals, not by pointer, so another object that compares equal also removes the
// farm player.
void BasketballMinorTeam::RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& list) {
    std::erase_if(ListPlayers, [&](const auto& p) {
        return p && std::any_of(list.begin(), list.end(), [&](const auto& q) { return q && q->Equals(p.get()); });
    });
}

// Counts list slots, empty ones included. With four players the chance is 0.55 + 0.25 = 0.8 after
// a big-league win and 0.65 after a loss.
float BasketballMinorTeam::GetWinChance(bool hasBigLeagueWon) const {
    const float base = hasBigLeagueWon ? WIN_CHANCE_AFTER_WIN : WIN_CHANCE_AFTER_LOSS;
    return base + CHANCE_PER_FARM_PLAYER * static_cast<float>(ListPlayers.size());
}

bool BasketballMinorTeam::DrawMinorGameResult(bool hasBigLeagueWon) {
    return RandomExtension::NextDouble() < GetWinChance(hasBigLeagueWon);
}

bool BasketballMinorTeam::HandleMinorTeam(SportsTeam&, bool hasBigLeagueWon, IPostmanEngine*) {
    const bool hasWon = DrawMinorGameResult(hasBigLeagueWon);
    if (hasWon)
        ++Wins;
    else
        ++Losses;
    for (const auto& p : ListPlayers)
        if (p) OnMinorTeamPlayed(*p);
    return hasWon;
}

void BasketballMinorTeam::OnMinorTeamPlayed(BasketballPlayer& player) {
    player.addOrRemoveEnergy(ENERGY_PER_FARM_GAME);
    player.RestForInjury(false);
}

void BasketballMinorTeam::AddPlayerToMinorTeam(BasketballTeam& selectedTeam, const BasketballPlayer& selectedPlayer) {
    // This shared pointer keeps the player alive between leaving the team and joining the farm
    // list.
    auto player = selectedTeam.getBasketballPlayerById(selectedPlayer.Id);
    if (!player) return;
    // Offers pending from his time on the big roster do not follow him down.
    player->ListOfferedContract.clear();
    selectedTeam.RemovePlayerById(player->Id);
    ListPlayers.push_back(std::move(player));
}

void BasketballMinorTeam::RecallPlayerFromMinorTeam(BasketballTeam& selectedTeam, const BasketballPlayer& selectedPlayer) {
    auto player = GetBasketballPlayerById(selectedPlayer.Id);
    if (!player) return;
    selectedTeam.AddNewPlayer(player, false);
    // Compares pointers, so just the recalled object leaves the list.
    std::erase_if(ListPlayers, [&](const auto& p) { return p == player; });
}

void BasketballMinorTeam::UpgradeTeamAfterSeason(bool isPreseason) {
    MinorTeam::UpgradeTeamAfterSeason(isPreseason);
    // Passing false makes this a full year for the player, so his potential or ageing step runs
    // too.
    for (const auto& p : ListPlayers)
        if (p) p->UpdatePlayerAfterSeason(false);
}

} // namespace VexoEngine20
