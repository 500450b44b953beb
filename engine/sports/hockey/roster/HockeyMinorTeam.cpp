/*
 * Runs the farm club: its payroll, its games, the training of its rookies and the moves between it
 * and the big club. HandleMinorTeam drives a farm game: it draws the result, tells the coach and
 * the opponent, trains and rests the players after a win, and then lets the other farm teams play.
 * Training progress is kept by player id in MapPlayerIdAndTraining, so it outlives a player's
 * departure for a while. Most loops tolerate null players and the coach may be missing.
 */
#include "engine/sports/hockey/roster/HockeyMinorTeam.h"

#include <algorithm>

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/league/LeagueMessages.h"
#include "engine/league/minor/AiMinorTeam.h"
#include "engine/league/minor/MinorCoach.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void HockeyMinorTeam::Visit(Platform::Archive& a) {
    MinorTeam::Visit(a);
    a.Field("ListPlayers", ListPlayers);
}

double HockeyMinorTeam::GetCurrentPayroll() const {
    double payroll = 0;
    // Null entries and players without a contract add nothing to the sum.
    for (const auto& p : ListPlayers)
        if (p && p->CurrentContract) payroll += p->CurrentContract->money;
    return payroll;
}

double HockeyMinorTeam::GetNextYearPayroll() const {
    double payroll = 0;
    for (const auto& p : ListPlayers)
        if (p && p->CurrentContract) payroll += p->getNextYearMoneyContract();
    return payroll;
}

std::vector<std::shared_ptr<SportsPlayer>> HockeyMinorTeam::GetListPlayers() const {
    std::vector<std::shared_ptr<SportsPlayer>> players;
    // Nulls are left out, so the result can be shorter than ListPlayers.
    for (const auto& p : ListPlayers)
        if (p) players.push_back(p);
    return players;
}

std::shared_ptr<SportsPlayer> HockeyMinorTeam::GetPlayerById(const std::string& playerId) const { return GetHockeyPlayerById(playerId); }

std::shared_ptr<HockeyPlayer> HockeyMinorTeam::GetHockeyPlayerById(const std::string& playerId) const {
    for (const auto& p : ListPlayers)
        if (p && p->Id == playerId) return p;
    return nullptr;
}

void HockeyMinorTeam::RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& list) {
    // Players are matched by id, not by pointer, so another object with the same id also removes
    // the farm's player.
    std::erase_if(ListPlayers, [&](const auto& p) {
        return p && std::any_of(list.begin(), list.end(), [&](const auto& q) { return q && q->Id == p->Id; });
    });
}

// After a win, difficulty 50, 4 players and a coaching bonus of 10 give 0.4 - 0.5 + 0.2 + 0.1 =
// 0.2. The result is not clamped and can leave the range 0 to 1.
float HockeyMinorTeam::GetWinChance(bool hasBigLeagueWon) const {
    float chance = hasBigLeagueWon ? WIN_CHANCE_AFTER_WIN : WIN_CHANCE_AFTER_LOSS;
    chance -= static_cast<float>(Difficulty) / 100.0f;
    chance += static_cast<float>(ListPlayers.size()) * CHANCE_PER_FARM_PLAYER;
    if (MinorCoach) chance += static_cast<float>(MinorCoach->CoachingBonus) / 100.0f;
    return chance;
}

bool HockeyMinorTeam::DrawMinorGameResult(bool hasBigLeagueWon) { return RandomExtension::NextDouble() < GetWinChance(hasBigLeagueWon); }

bool HockeyMinorTeam::HandleMinorTeam(SportsTeam& foundTeam, bool hasBigLeagueWon, IPostmanEngine* postmanEngine) {
    // A copy is shuffled, so ListAiTeams keeps its own order. The same shuffled copy goes to
    // GenerateAiGames at the end.
    auto shuffled = ListAiTeams;
    ListExtensions::Shuffle(shuffled);
    const auto opponent = shuffled.empty() ? nullptr : shuffled.front();
    // The farm may play without a coach: then none is made, and none levels up.
    const bool couldLevelUp = MinorCoach && MinorCoach->CanLevelUp();
    const bool hasWon = DrawMinorGameResult(hasBigLeagueWon);
    if (hasWon) {
        ++Wins;
        if (MinorCoach) MinorCoach->OnGameEnd(true);
        GivePotentialTrainingToPlayers();
        if (opponent) opponent->OnGamePlayed(false);
        // couldLevelUp was read before OnGameEnd, so the message goes out only on the win that
        // makes the coach ready, not again on later wins while he stays ready.
        if (!couldLevelUp && MinorCoach && MinorCoach->CanLevelUp() && postmanEngine)
            if (const auto& send = LeagueMessages::Slots().SendMinorCoachLevelUpMessage) send(*postmanEngine, foundTeam, *this);
    } else {
        ++Losses;
        if (MinorCoach) MinorCoach->OnGameEnd(false);
        if (opponent) opponent->OnGamePlayed(true);
    }
    GenerateAiGames(shuffled);
    return hasWon;
}

void HockeyMinorTeam::GivePotentialTrainingToPlayers() {
    for (const auto& p : ListPlayers) {
        if (!p || !p->CanBeTrained() || p->PlayerLevel != SportsPlayer::PLAYER_LEVEL_ROOKIE) continue;
        // The reference points into the map and is dead once the entry is erased below, so nothing
        // after the erase may use it.
        int32_t& counter = MapPlayerIdAndTraining[p->Id];
        ++counter;
        // The coach can add a second step for the same win, with the bonus chosen by whether the
        // player is offensive.
        if (MinorCoach && RandomExtension::RollD100() < (p->IsOffensivePlayer() ? MinorCoach->BatterBonus : MinorCoach->PitchingBonus))
            ++counter;
        // With a TrainingBonus of 0 the counter must pass 10, which takes 11 wins without extra
        // steps; with a bonus of 2 it must pass 30. Erasing the entry starts the count afresh.
        if (counter > 10 * p->TrainingBonus + 10) {
            MapPlayerIdAndTraining.erase(p->Id);
            p->TrainPlayer();
        }
    }
    for (const auto& p : ListPlayers)
        if (p) OnMinorTeamPlayed(*p);
    std::vector<std::string> gone;
    // Progress of players no longer on the farm fades by one per farm win: a counter of 3 is gone
    // after three. Ids are collected first because erasing inside the loop would disturb the
    // iteration.
    for (auto& [playerId, counter] : MapPlayerIdAndTraining) {
        if (GetHockeyPlayerById(playerId)) continue;
        if (--counter <= 0) gone.push_back(playerId);
    }
    for (const auto& playerId : gone) MapPlayerIdAndTraining.erase(playerId);
}

void HockeyMinorTeam::OnMinorTeamPlayed(HockeyPlayer& player) {
    player.addOrRemoveEnergy(ENERGY_PER_FARM_GAME);
    player.RestForInjury(false);
}

void HockeyMinorTeam::AddPlayerToMinorTeam(HockeyTeam& selectedTeam, const HockeyPlayer& selectedPlayer) {
    // The local shared pointer keeps the player alive between leaving the club's roster and
    // joining the farm's.
    auto player = selectedTeam.GetHockeyPlayerById(selectedPlayer.Id);
    if (!player) return;
    player->ListOfferedContract.clear();
    selectedTeam.RemovePlayerById(player->Id);
    ListPlayers.push_back(std::move(player));
}

void HockeyMinorTeam::RecallPlayerFromMinorTeam(HockeyTeam& selectedTeam, const HockeyPlayer& selectedPlayer) {
    auto player = GetHockeyPlayerById(selectedPlayer.Id);
    if (!player) return;
    selectedTeam.AddNewPlayer(player, false);
    std::erase_if(ListPlayers, [&](const auto& p) { return p == player; });
}

void HockeyMinorTeam::UpgradeTeamAfterSeason(bool isPreseason) {
    MinorTeam::UpgradeTeamAfterSeason(isPreseason);
    for (const auto& p : ListPlayers)
        if (p) p->UpdatePlayerAfterSeason(false);
}

} // namespace VexoEngine20
