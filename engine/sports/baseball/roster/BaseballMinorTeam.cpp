/*
 * Keeps the farm roster as two lists, batters and pitchers, and moves players between it and the
 * big-league team. GetListPlayers joins both lists without their null entries, and the payroll
 * sums and the season end run over that joined list. Players are matched by Id, not by pointer,
 * and the joined list shares them, so a change made through it reaches the player on the roster.
 * The sizes of the lists also feed the win chance that decides the farm game.
 */
#include "engine/sports/baseball/roster/BaseballMinorTeam.h"

#include <algorithm>

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/league/LeagueMessages.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

namespace {

template <class List>
auto FindById(List& list, const std::string& id) {
    // Null entries are skipped. A result of end() means no match, so callers test for it before
    // they dereference.
    return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p && p->Id == id; });
}

template <class List>
void RemoveGiven(List& list, const std::vector<std::shared_ptr<SportsPlayer>>& players) {
    std::erase_if(list, [&](const auto& p) {
        // A null on either side matches nothing, so a null entry in the list stays where it is.
        return p && std::any_of(players.begin(), players.end(), [&](const auto& q) { return q && q->Id == p->Id; });
    });
}

} // namespace

void BaseballMinorTeam::Visit(Platform::Archive& a) {
    MinorTeam::Visit(a);
    a.Field("ListBatters", ListBatters);
    a.Field("ListPitchers", ListPitchers);
}

double BaseballMinorTeam::GetCurrentPayroll() const {
    double payroll = 0;
    for (const auto& p : GetListPlayers())
        if (p->CurrentContract) payroll += p->CurrentContract->money;
    return payroll;
}

double BaseballMinorTeam::GetNextYearPayroll() const {
    double payroll = 0;
    for (const auto& p : GetListPlayers()) payroll += p->getNextYearMoneyContract();
    return payroll;
}

float BaseballMinorTeam::GetWinChance(bool hasBigLeagueTeamWon) const {
    // With Difficulty 5, 4 batters, 3 pitchers and a CoachingBonus of 10, a big-league loss gives
    // 0.25 - 0.05 + 0.20 + 0.15 + 0.10 = 0.65. The sum is not clamped: twenty farm players alone
    // add 1.0.
    float chance = hasBigLeagueTeamWon ? WIN_CHANCE_AFTER_WIN : WIN_CHANCE_AFTER_LOSS;
    chance -= static_cast<float>(Difficulty) / 100;
    chance += static_cast<float>(ListBatters.size()) * CHANCE_PER_FARM_PLAYER;
    chance += static_cast<float>(ListPitchers.size()) * CHANCE_PER_FARM_PLAYER;
    if (MinorCoach) chance += static_cast<float>(MinorCoach->CoachingBonus) / 100;
    return chance;
}

bool BaseballMinorTeam::DrawMinorGameResult(bool hasBigLeagueTeamWon) {
    return RandomExtension::NextDouble() < GetWinChance(hasBigLeagueTeamWon);
}

std::vector<std::shared_ptr<SportsPlayer>> BaseballMinorTeam::GetListPlayers() const {
    std::vector<std::shared_ptr<SportsPlayer>> players;
    players.reserve(ListBatters.size() + ListPitchers.size());
    // Dropping nulls here is what lets the payroll and season-end loops use each pointer without a
    // test.
    for (const auto& b : ListBatters)
        if (b) players.push_back(b);
    for (const auto& p : ListPitchers)
        if (p) players.push_back(p);
    return players;
}

std::shared_ptr<SportsPlayer> BaseballMinorTeam::GetPlayerById(const std::string& playerId) const {
    if (auto it = FindById(ListBatters, playerId); it != ListBatters.end()) return *it;
    if (auto it = FindById(ListPitchers, playerId); it != ListPitchers.end()) return *it;
    return nullptr;
}

void BaseballMinorTeam::RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listFreeAgentPlayers) {
    RemoveGiven(ListBatters, listFreeAgentPlayers);
    RemoveGiven(ListPitchers, listFreeAgentPlayers);
}

void BaseballMinorTeam::AddPlayerToMinorTeam(BaseballTeam& selectedTeam, const std::shared_ptr<BaseballPlayer>& selectedPlayer) {
    if (!selectedPlayer) return;
    if (dynamic_cast<const BaseballBatter*>(selectedPlayer.get())) {
        // The object that moves is the one the team holds under this Id, not the one passed in. If
        // the team has none, the method returns before either roster changes.
        auto batter = selectedTeam.getBatterById(selectedPlayer->Id);
        if (!batter) return;
        batter->ListOfferedContract.clear();
        selectedTeam.RemovePlayerById(batter->Id);
        ListBatters.push_back(std::move(batter));
    } else if (dynamic_cast<const BaseballPitcher*>(selectedPlayer.get())) {
        auto pitcher = selectedTeam.getPitcherById(selectedPlayer->Id);
        if (!pitcher) return;
        pitcher->ListOfferedContract.clear();
        selectedTeam.RemovePlayerById(pitcher->Id);
        ListPitchers.push_back(std::move(pitcher));
    }
}

void BaseballMinorTeam::RecallPlayerFromMinorTeam(BaseballTeam& selectedTeam,
                                                  const std::shared_ptr<BaseballPlayer>& selectedPlayer) {
    if (!selectedPlayer) return;
    auto recall = [&](auto& list) {
        auto it = FindById(list, selectedPlayer->Id);
        if (it == list.end()) return false;
        // This copy of the pointer keeps the player alive while the list entry is erased.
        auto player = *it;
        selectedTeam.AddNewPlayer(player, false);
        // The list is searched again, so the erase does not rely on an iterator taken before
        // AddNewPlayer ran.
        list.erase(FindById(list, player->Id));
        return true;
    };
    // Pitchers are searched only when no batter had the Id.
    if (!recall(ListBatters)) recall(ListPitchers);
}

void BaseballMinorTeam::UpgradeTeamAfterSeason(bool isPreseason) {
    MinorTeam::UpgradeTeamAfterSeason(isPreseason);
    for (const auto& p : GetListPlayers()) p->UpdatePlayerAfterSeason(isPreseason);
}

bool BaseballMinorTeam::CanPlayerBeTrained(const SportsPlayer& player) const { return player.TrainingBonus < 5; }

int32_t BaseballMinorTeam::GetTrainingThreshold(const SportsPlayer& player) const {
    if (!MinorCoach) return 0;
    return dynamic_cast<const BaseballBatter*>(&player) ? MinorCoach->BatterBonus : MinorCoach->PitchingBonus;
}

void BaseballMinorTeam::ChangeTeamInCareerMode(const SportsTeam& newTeam) {
    MinorTeam::ChangeTeamInCareerMode(newTeam);
    ListBatters.clear();
    ListPitchers.clear();
}

} // namespace VexoEngine20
