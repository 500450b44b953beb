#include "engine/sports/hockey/HockeySport.h"

#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/sports/common/PlaySeasonDay.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "engine/features/INeverendingEngine.h"

namespace VexoEngine20 {

int HockeySport::PlayDay(const std::shared_ptr<Season>& season) {
    HockeySeason::TeamMap teams;
    for (const auto& team : season ? season->ListTeams : std::vector<HockeySeason::TeamPtr>{})
        if (team && !teams.contains(team->Id)) teams.set(team->Id, team);
    return PlaySeasonDay(season, [&](HockeyGameScore& score, const auto&, const auto&) {
        season->GenerateScoreForGameScore(score, teams, std::string());
    });
}

void HockeySport::FinishCurrentGameDay(const std::shared_ptr<Season>& season, const GameDayServices& services) {
    if (!season) throw std::invalid_argument("hockey game day: no season");
    season->FinishCurrentGameDay(services.StringProvider, services.PlayerTeamId, services.PersonaEngine.get(), services.TreskoEngine.get(),
                                 services.PostmanEngine.get(), services.AnalyticsSender, services.NeverendingEngine.get());
}

void HockeySport::SaveSeasonAndPlayer(const Season& season, bool saveGameDays) {
    auto& store = HockeyDataContainer::Instance();
    store.SaveSeason(store.GetSeason(), saveGameDays);
    auto& data = VexoEngine20::DataContainer::Instance();
    data.SavePlayer();
    // A slot record takes its look from the user's club; without one it is left as it was.
    if (const auto team = season.getTeamById(data.getPlayerTeamId())) data.UpdateGameSaveMetadata(data.GetLastGameSaveId(), season, *team);
}

} // namespace VexoEngine20
