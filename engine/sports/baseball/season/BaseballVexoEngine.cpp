/*
 * Keeps saves and the farm system in step with the user's baseball career. The code holds no state
 * of its own: both methods go through the shared data containers, one to write the season, profile
 * and slot record in that order, the other to empty the farm team before handing it to a new club.
 */
#include "engine/sports/baseball/season/BaseballVexoEngine.h"

#include <stdexcept>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballMinorTeam.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/season/BaseballSeason.h"

namespace VexoEngine20 {

void BaseballVexoEngine::SaveSeasonAndPlayer(const BaseballSeason& season, bool saveGameDays) {
    auto& store = BaseballDataContainer::Instance();
    // What is written is the store's own season. The argument only supplies the team and the slot
    // details below, so the record matches the save only while both are the same season.
    store.SaveSeason(store.GetSeason(), saveGameDays);
    auto& data = DataContainer::Instance();
    data.SavePlayer();
    // A slot record takes its look from the user's team; without one it is left as it was.
    if (const auto team = season.GetBaseballTeamById(data.getPlayerTeamId()))
        data.UpdateGameSaveMetadata(data.GetLastGameSaveId(), season, *team);
}

void BaseballVexoEngine::ChangeTeamInCareerMode(Season&, SportsTeam& coachTeam, SportsTeam& newTeam) {
    // The pointer cast gives null for a team of another sport, so the throw comes before any
    // player moves.
    auto* oldTeam = dynamic_cast<BaseballTeam*>(&coachTeam);
    if (!oldTeam) throw std::invalid_argument("BaseballVexoEngine::ChangeTeamInCareerMode: the coach's team is no baseball team");
    const auto minorTeam = DataContainer::Instance().GetMinorTeam<BaseballMinorTeam>();
    if (!minorTeam) return;
    // A copy: each recall takes the player off the farm team's own list.
    std::vector<std::shared_ptr<BaseballPlayer>> players(minorTeam->ListBatters.begin(), minorTeam->ListBatters.end());
    players.insert(players.end(), minorTeam->ListPitchers.begin(), minorTeam->ListPitchers.end());
    // The recalls must precede the change of club, because afterwards the farm team starts over
    // and these players could no longer be brought back to the old team.
    for (const auto& player : players) minorTeam->RecallPlayerFromMinorTeam(*oldTeam, player);
    minorTeam->ChangeTeamInCareerMode(newTeam);
}

} // namespace VexoEngine20
