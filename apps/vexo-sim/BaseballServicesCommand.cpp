// vexo-sim baseball services --save DIR [service flags]: the facade's one-shot services applied to
// the league saved in DIR (made by `vexo-sim baseball season --save DIR`), as SportServices.h says;
// baseball's own are a legend from the free agents, a live-event player and the user's own player
// moved.
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "BaseballFeatureCommands.h"
#include "SportServices.h"
#include "engine/features/MyFranchisePlayer.h"
#include "engine/features/eventplayers/MpEventPlayers.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/sports/baseball/BaseballSport.h"
#include "engine/sports/baseball/roster/BaseballPlayerGoalMetadata.h"

using namespace VexoEngine20;

namespace VexoSim {
namespace {

// Carries the command's flags to three optional changes on a saved league. RunServices drives the
// run and calls back into baseball through two hooks: InitGoals loads the goal metadata, and Run
// makes the changes in a fixed order of legend, event player, then team move. An empty string
// means the change was not asked for. The changes share one live season, so when a later one
// throws, the earlier ones have been made already and the signed legend has been passed to the
// save.
struct BaseballServiceOptions {
    ServiceOptions common;
    std::string legend; // a position, "pitcher" or "any"
    std::string eventPlayer, eventPosition = "P";
    std::string movePlayerTo;
};

int RunBaseballServices(const BaseballServiceOptions& o) {
    SportServices<BaseballSport> sport;
    sport.InitGoals = [] {
        PlayerGoalsEngine::GetInstance().InitMetadata(PlayerGoalGenericMetadatas::Load(), DataContainer::GameType::Baseball,
                                                      BaseballGoalMetadatas::Load()->ListGoalMetadatas);
    };
    sport.Run = [&o](const std::shared_ptr<BaseballSeason>& season, BaseballTeam& team, const std::function<void(const std::string&)>& report) {
        if (!o.legend.empty()) {
            // The flag's two special words are matched exactly and both leave the position empty:
            // "pitcher" gives true and "", "any" gives false and "", while "SS" gives false and
            // "SS".
            const bool pitcher = o.legend == "pitcher";
            const std::string position = pitcher || o.legend == "any" ? std::string() : o.legend;
            const auto player = VexoEngine::AddLegendaryPlayerToTeam(team, true, pitcher, position);
            // Thrown before the save call, so a search that finds nobody saves nothing here.
            if (!player) throw std::invalid_argument("no legend for \"" + o.legend + "\" among the free agents");
            VexoEngine::SaveSeasonAndPlayer(season, false);
            report("Legend " + player->Name + " signed:");
        }
        if (!o.eventPlayer.empty()) {
            MpEventPlayer event;
            // The id is built from the name alone, so "Sam" gives "vexo-sim-Sam" on every run.
            event.EventId = "vexo-sim-" + o.eventPlayer;
            event.Name = o.eventPlayer;
            event.Age = 27;
            event.JerseyNumber = 50;
            event.Position = o.eventPosition;
            VexoEngine::AddEventPlayer(season, team, event);
            report("Event player " + o.eventPlayer + " signed:");
        }
        if (!o.movePlayerTo.empty()) {
            // The career and the target team are both checked before the move, because both are
            // dereferenced in it; a bad id therefore stops the command with the player still on
            // his team.
            const auto record = MyPlayerEngine::GetInstance().GetPlayer();
            if (!record) throw std::invalid_argument("the save has no my-player career to move");
            const auto newTeam = season->GetBaseballTeamById(o.movePlayerTo);
            if (!newTeam) throw std::invalid_argument("no team " + o.movePlayerTo + " in the league");
            VexoEngine::ChangeTeamInFranchiseMode(season, *record, team, *newTeam);
            VexoEngine::SaveSeasonAndPlayer(season, false);
            std::printf("My player moved to %s\n", newTeam->ToString().c_str());
        }
    };
    return RunServices(o.common, sport);
}

} // namespace

void RegisterBaseballServices(Commands& commands) {
    // The handler runs after this function has returned, so the lambda holds a share of the
    // options; the flags write into that same object.
    auto o = std::make_shared<BaseballServiceOptions>();
    AddServiceOptions(commands.Add("baseball", "services", "Applies the facade's roster and reward services to a saved league",
                                   [o] { return RunBaseballServices(*o); }),
                      o->common)
        .Option("--legend", o->legend, "Signs a legend from the free agents: a batting position, pitcher or any")
        .Option("--event-player", o->eventPlayer, "Signs a live-event player of that name")
        .Option("--event-position", o->eventPosition, "The event player's position (P for a pitcher)")
        .Option("--move-player-to", o->movePlayerTo, "Moves the user's own player to the team of that id");
}

} // namespace VexoSim
