/*
 * Registers the hockey module with the shared registries at most once per process: the common
 * sports setup first, then the position answer, the record types, the league rules and the text
 * generators.
 */
#include "engine/sports/hockey/Install.h"

#include <memory>
#include <mutex>

#include "engine/sports/common/Install.h"
#include "engine/sports/hockey/game/HockeyGame.h"
#include "engine/sports/hockey/game/HockeyGameConfig.h"
#include "engine/sports/hockey/game/HockeyGameScore.h"
#include "engine/sports/hockey/game/HockeyGameStats.h"
#include "engine/sports/hockey/roster/HockeyMinorTeam.h"
#include "engine/sports/hockey/roster/HockeyPlayer.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"
#include "engine/sports/hockey/season/HockeyDraftClass.h"
#include "engine/sports/hockey/season/HockeyGameDay.h"
#include "engine/sports/hockey/season/HockeyLeagueRules.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "engine/sports/hockey/season/HockeySeasonHistory.h"
#include "engine/sports/hockey/season/HockeySeasonStatsHistory.h"
#include "engine/sports/hockey/season/HockeyTeamStats.h"
#include "engine/sports/hockey/text/HockeyClubs.h"
#include "engine/sports/hockey/text/HockeyTextEngines.h"
#include "platform/serialization/TypeRegistry.h"
#include "engine/core/PlayerUiHelper.h"

namespace VexoEngine20 {

void InstallHockey() {
    static std::once_flag once;
    // Callers arriving at the same time wait until the first has finished, so none returns to a
    // half-filled registry. If a step throws, the flag stays unset and the next call runs the
    // whole list again from the top.
    std::call_once(once, [] {
        InstallSportsCommon();
        // Lets code that knows no hockey types get a hockey player's position number, which is
        // PreferedPosition unchanged.
        PlayerUiHelper::RegisterPositionNumberAnswer<HockeyPlayer>([](const HockeyPlayer& p) { return p.PreferedPosition; });
        auto& types = Platform::TypeRegistry::Instance();
        // A new record type needs its own line in this list, including one reached through another
        // record, as HockeyGameAction is through HockeyGame's lastAction.
        types.Register<HockeyPlayer>();
        types.Register<HockeyPlayerHistory>();
        types.Register<HockeyTeam>();
        types.Register<HockeyGameStats>();
        types.Register<HockeyGameConfig>();
        types.Register<HockeyGameAction>();
        types.Register<HockeyGame>();
        types.Register<HockeyGameScore>();
        types.Register<HockeyGameDay>();
        types.Register<HockeyTeamStats>();
        types.Register<HockeySeason>();
        types.Register<HockeySeasonConfig>();
        types.Register<HockeyPlayerAndTeamIds>();
        types.Register<HockeySeasonHistory>();
        types.Register<HockeySeasonStatsHistory>();
        types.Register<HockeyClub>();
        types.Register<HockeyClubs>();
        types.Register<HockeyDraftClass>();
        types.Register<HockeyMinorTeam>();
        // Files a single rules object under the Hockey game type; the shared pointer keeps it
        // alive after this function returns.
        SportLeagueRules::Set(DataContainer::GameType::Hockey, std::make_shared<HockeyLeagueRules>());
        RegisterHockeyTextGenerators();
    });
}

} // namespace VexoEngine20
