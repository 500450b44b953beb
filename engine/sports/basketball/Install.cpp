/*
 * Wires the basketball module into the engine: InstallBasketball puts the shared sports layer in
 * place, then adds the record types, the league rules, the store's resets and the text generators
 * to the engine's registries. The two helpers in the unnamed namespace hold the longer lists and
 * run from there alone. All of it happens under one once-flag, so it belongs at start-up, before
 * the first use of a season or a game.
 */
#include "engine/sports/basketball/season/MyPlayerBasketEngine.h"
#include "engine/sports/basketball/Install.h"

#include <memory>
#include <mutex>

#include "engine/sports/basketball/game/BasketGameConfig.h"
#include "engine/sports/basketball/game/BasketGameStats.h"
#include "engine/sports/basketball/roster/BasketPlayerGoalMetadata.h"
#include "engine/sports/basketball/game/BasketballGame.h"
#include "engine/sports/basketball/season/BasketballGameDay.h"
#include "engine/sports/basketball/game/BasketballGameStrategy.h"
#include "engine/sports/basketball/text/BasketballTextGenerators.h"
#include "engine/sports/basketball/text/OnCourtPersonaEngine.h"
#include "engine/sports/basketball/game/BasketballGameScore.h"
#include "engine/sports/basketball/roster/BasketballPlayer.h"
#include "engine/sports/basketball/roster/BasketballMinorTeam.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"
#include "engine/sports/basketball/season/BasketballLeagueRules.h"
#include "engine/sports/basketball/season/BasketballDataContainer.h"
#include "engine/sports/basketball/season/BasketballDraftClass.h"
#include "engine/sports/basketball/season/BasketballSeason.h"
#include "engine/sports/basketball/season/BasketHistory.h"
#include "engine/sports/common/Install.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/system/ResetRegistry.h"
#include "engine/core/PlayerUiHelper.h"

namespace VexoEngine20 {
namespace {

// List types such as BasketGoalMetadatas are registered beside their elements because each is a
// record of its own; a new record type of this module gets its line here.
void RegisterRecords() {
    auto& types = Platform::TypeRegistry::Instance();
    types.Register<BasketballPlayer>();
    types.Register<BasketballTeam>();
    types.Register<BasketballDraftClass>();
    types.Register<BasketballMinorTeam>();
    types.Register<BasketballSeason>();
    types.Register<BasketHistory>();
    types.Register<BasketGameConfig>();
    types.Register<BasketGameStats>();
    types.Register<BasketballGameScore>();
    types.Register<BasketballGameDay>();
    types.Register<BasketPlayerGoalMetadata>();
    types.Register<BasketGoalMetadatas>();
    types.Register<BasketballGameStrategy>();
    types.Register<BasketballGameStrategies>();
    types.Register<BasketballGame>();
    types.Register<PersonaCourtSample>();
    types.Register<PersonaCourtSamples>();
}

void RegisterResets() {
    // Both lambdas fetch the store when they are run, so registering them does not create it.
    Platform::RegisterReset("BasketballDataContainer", [] { BasketballDataContainer::Instance().ResetForTests(); });
    DataContainer::SetSportRestartAnswer(DataContainer::GameType::Basketball, [] { BasketballDataContainer::Instance().RestartGame(); });
}

} // namespace

void InstallBasketball() {
    // If a step throws, call_once leaves the flag unset and the next call runs the whole list
    // again; a second thread arriving meanwhile waits until the first is done.
    static std::once_flag once;
    std::call_once(once, [] {
        InstallSportsCommon();
        PlayerUiHelper::RegisterPositionNumberAnswer<BasketballPlayer>([](const BasketballPlayer& p) { return p.Position; });
        RegisterRecords();
        SportLeagueRules::Set(DataContainer::GameType::Basketball, std::make_shared<BasketballLeagueRules>());
        RegisterResets();
        MyPlayerBasketEngine::Register();
        RegisterBasketballTextGenerators();
    });
}

} // namespace VexoEngine20
