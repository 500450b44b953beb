#include "engine/sports/baseball/season/BaseballVexoEngine.h"

#include "engine/core/DataContainer.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/season/BaseballSeason.h"

namespace VexoEngine20 {

void BaseballVexoEngine::SaveSeasonAndPlayer(const BaseballSeason& season, bool saveGameDays) {
    auto& store = BaseballDataContainer::Instance();
    store.SaveSeason(store.GetSeason(), saveGameDays);
    auto& data = DataContainer::Instance();
    data.SavePlayer();
    // A slot record takes its look from the user's team; without one it is left as it was.
    if (const auto team = season.GetBaseballTeamById(data.getPlayerTeamId()))
        data.UpdateGameSaveMetadata(data.GetLastGameSaveId(), season, *team);
}

} // namespace VexoEngine20
