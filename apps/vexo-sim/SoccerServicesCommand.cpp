// vexo-sim soccer services --save DIR [service flags]: the facade's one-shot services applied to
// the league saved in DIR (made by `vexo-sim soccer season --save DIR`), as SportServices.h says;
// soccer's own is the legends draw from the free agents, the plain legends or those of a tier.
#include <memory>
#include <stdexcept>
#include <string>

#include "SportServices.h"
#include "engine/sports/soccer/SoccerSport.h"
#include "engine/sports/soccer/roster/SoccerPlayerGoalMetadata.h"

using namespace VexoEngine20;

namespace VexoSim {
namespace {

struct SoccerServiceOptions {
    ServiceOptions common;
    int legendTier = -1; // -1: no legend; 0: the plain legends' draw; above: that tier's
};

int RunSoccerServices(const SoccerServiceOptions& o) {
    SportServices<SoccerSport> sport;
    sport.InitGoals = [] {
        PlayerGoalsEngine::GetInstance().InitMetadata(PlayerGoalGenericMetadatas::Load(), DataContainer::GameType::Soccer,
                                                      SoccerGoalMetadatas::Load()->ListGoalMetadatas);
    };
    sport.Run = [&o](const std::shared_ptr<SoccerSeason>& season, SoccerTeam& team, const std::function<void(const std::string&)>& report) {
        if (o.legendTier < 0) return;
        const auto player = o.legendTier == 0 ? VexoEngine::AddLegendaryPlayerToTeam(team, true, false, std::string())
                                              : VexoEngine::AddSoccerLegendaryPlayer(team, true, 0, o.legendTier);
        if (!player) throw std::invalid_argument("no legend of tier " + std::to_string(o.legendTier) + " among the free agents");
        VexoEngine::SaveSeasonAndPlayer(season, false);
        report("Legend " + player->Name + " signed:");
    };
    return RunServices(o.common, sport);
}

} // namespace

void RegisterSoccerServices(Commands& commands) {
    auto o = std::make_shared<SoccerServiceOptions>();
    AddServiceOptions(commands.Add("soccer", "services", "Applies the facade's roster and reward services to a saved league",
                                   [o] { return RunSoccerServices(*o); }),
                      o->common)
        .Option("--legend", o->legendTier, 0, 100, "Signs a legend from the free agents: 0 the plain legends, above that a tier's");
}

} // namespace VexoSim
