// vexo-sim: plays sport games of the engine without a window and sums them up.
//   vexo-sim basketball games --count N [--seed S] [--commentary]
//   vexo-sim basketball season [--seasons K] [--seed S] [--save DIR] [--days N] [--team NAME]
//   vexo-sim baseball games --count N [--seed S]
//   vexo-sim baseball season [--seed S] [--save DIR] [--days N]
//   vexo-sim baseball stadium --games N [--seed S]
//   vexo-sim baseball prodigy --seed S [--position P]
//   vexo-sim baseball cups [--seed S]
//   vexo-sim baseball services --save DIR [--training-points N] [--unlock-logo NAME] [--legend POS] ...
//   vexo-sim football games --count N [--seed S] [--commentary]
//   vexo-sim hockey games --count N [--seed S] [--commentary]
//   vexo-sim hockey season [--seasons K] [--seed S] [--save DIR] [--days N] [--team NAME]
//   vexo-sim soccer games --count N [--seed S] [--commentary]
//   vexo-sim soccer season [--seasons K] [--seed S] [--save DIR] [--days N] [--team NAME]
//   vexo-sim baseball|basketball|football|soccer myplayer --games N [--seed S]
// Exit codes: 0 done, 1 unreadable data, 2 bad arguments (one line on stderr naming the flag).
// Each sport registers its commands in its own file (SimCommands.h shows how).
#include "engine/facade/Install.h"
#include "engine/sports/baseball/Install.h"
#include "engine/sports/basketball/Install.h"
#include "engine/sports/football/Install.h"
#include "engine/sports/hockey/Install.h"
#include "engine/sports/soccer/Install.h"
#include "engine/facade/Install.h"
#include "engine/core/persistence/SaveManager.h"
#include "platform/cli/Install.h"
#include "platform/system/FileSizeSignal.h"

#include "BaseballFeatureCommands.h"
#include "BaseballGames.h"
#include "BaseballSeasonCommand.h"
#include "BasketballGames.h"
#include "BasketballSeasonCommand.h"
#include "FootballGames.h"
#include "HockeyGames.h"
#include "HockeySeasonCommand.h"
#include "MyPlayerCommands.h"
#include "ServicesCommands.h"
#include "SoccerGames.h"
#include "SimCommands.h"

int main(int argc, char** argv) {
    // However main returns, the save folder is left at rest: no temporary files in it.
    VexoEngine20::SaveManager::ClosesOnExit closeSaves;
    Platform::InstallCli();
    Platform::IgnoreFileSizeSignal(); // a write over the size limit fails with an error, not a death
    VexoEngine20::InstallBaseball();
    VexoEngine20::InstallBasketball();
    VexoEngine20::InstallFootball();
    VexoEngine20::InstallHockey();
    VexoEngine20::InstallSoccer();
    VexoEngine20::InstallFacade();
    return VexoSim::Main(argc, argv, {
                                         VexoSim::RegisterBaseball,
                                         VexoSim::RegisterBaseballSeason,
                                         VexoSim::RegisterBaseballStadium,
                                         VexoSim::RegisterBaseballProdigy,
                                         VexoSim::RegisterBaseballCups,
                                         VexoSim::RegisterBaseballServices,
                                         VexoSim::RegisterBasketball,
                                         VexoSim::RegisterBasketballSeason,
                                         VexoSim::RegisterFootball,
                                         VexoSim::RegisterFootballSeason,
                                         VexoSim::RegisterHockey,
                                         VexoSim::RegisterHockeySeason,
                                         VexoSim::RegisterSoccer,
                                         VexoSim::RegisterSoccerSeason,
                                         VexoSim::RegisterSoccerServices,
                                         VexoSim::RegisterMyPlayerCareers,
                                     });
}
