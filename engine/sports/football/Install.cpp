/*
 * Sets up the football module once per process. InstallFootball first installs the part shared by
 * the sports, then adds football's position numbers, record types, league rules, reset hooks, text
 * generators and player engine to the registries that generic code reads. Two local helpers hold
 * the longer lists, and the once flag keeps repeated or simultaneous calls from registering
 * anything twice.
 */
#include "engine/sports/football/season/MyPlayerFootballEngine.h"
#include "engine/sports/football/Install.h"

#include <mutex>

#include "engine/sports/common/Install.h"
#include "engine/sports/football/game/FootballGame.h"
#include "engine/sports/football/game/FootballGameScore.h"
#include "engine/sports/football/game/FootballGameStats.h"
#include "engine/sports/football/game/FootballGameStrategy.h"
#include "engine/sports/football/game/FootballStrategyLearner.h"
#include "engine/sports/football/roster/FootballMinorTeam.h"
#include "engine/sports/football/roster/FootballPlayer.h"
#include "engine/sports/football/roster/FootballTeam.h"
#include "engine/sports/football/season/FootballDataContainer.h"
#include "engine/sports/football/season/FootballDraftClass.h"
#include "engine/sports/football/season/FootballGameDay.h"
#include "engine/sports/football/season/FootballHistory.h"
#include "engine/sports/football/season/FootballSeason.h"
#include "engine/sports/football/season/FootballLeagueRules.h"
#include "engine/sports/football/text/FootballFieldPersonaEngine.h"
#include "engine/sports/football/text/FootballTextGenerators.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/system/ResetRegistry.h"
#include "engine/core/PlayerUiHelper.h"
#include "engine/league/SportLeagueRules.h"

namespace VexoEngine20 {
namespace {

// A new football record that is stored through the type registry needs its line here.
void RegisterRecords() {
    auto& types = Platform::TypeRegistry::Instance();
    types.Register<FootballPlayer>();
    types.Register<FootballTeam>();
    types.Register<FootballGameStrategy>();
    types.Register<FootballGameStrategies>();
    types.Register<FootballStrategyContext>();
    types.Register<FootballStrategyNode>();
    types.Register<FootballStrategyLearner>();
    types.Register<FootballGameStats>();
    types.Register<FootballGameConfig>();
    types.Register<FootballGameScore>();
    types.Register<FootballGameDay>();
    types.Register<FootballGame>();
    types.Register<OnFieldData>();
    types.Register<FootballSeason>();
    types.Register<FootballSeasonConfig>();
    types.Register<FootballPlayerAndTeamIds>();
    types.Register<FootballHistory>();
    types.Register<FootballDraftClass>();
    types.Register<FootballMinorTeam>();
}

// Two hooks on the same singleton: the named reset calls ResetForTests, while the restart answer
// for the Football game type calls RestartGame.
void RegisterResets() {
    Platform::RegisterReset("FootballDataContainer", [] { FootballDataContainer::Instance().ResetForTests(); });
    DataContainer::SetSportRestartAnswer(DataContainer::GameType::Football, [] { FootballDataContainer::Instance().RestartGame(); });
}

} // namespace

void InstallFootball() {
    static std::once_flag once;
    // Simultaneous callers wait here until the first one is done. If a step throws, std::call_once
    // leaves the flag unset, so the next call runs the whole list again from the top.
    std::call_once(once, [] {
        // Comes first because the football entries below build on the shared sports frame.
        InstallSportsCommon();
        PlayerUiHelper::RegisterPositionNumberAnswer<FootballPlayer>([](const FootballPlayer& p) { return p.playerPosition; });
        RegisterRecords();
        SportLeagueRules::Set(DataContainer::GameType::Football, std::make_shared<FootballLeagueRules>());
        RegisterResets();
        RegisterFootballTextGenerators();
        MyPlayerFootballEngine::Register();
    });
}

} // namespace VexoEngine20
