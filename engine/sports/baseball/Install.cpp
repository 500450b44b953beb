/*
 * Wires the baseball module into the shared parts of the engine. InstallBaseball runs its steps in
 * a fixed order: the common sports layer first, then the record types for the type registry, the
 * league rules, the team data reader, the reset, restart and start-up callbacks, the feature
 * seams, MyPlayerBaseballEngine and the text generators. The steps hand over types, objects and
 * callbacks, most of them filed under the Baseball game type, and no game is created or played
 * here.
 */
#include "engine/sports/baseball/roster/BaseballCustomRoster.h"
#include "engine/sports/baseball/season/BaseballAlumniCup.h"
#include "engine/sports/baseball/season/BaseballWorldCup.h"
#include "engine/sports/baseball/season/MyPlayerCollegeCup.h"
#include "engine/sports/baseball/season/MyPlayerBaseballEngine.h"
#include "engine/sports/baseball/Install.h"

#include <memory>
#include <mutex>

#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballGenerator.h"
#include "engine/sports/baseball/season/BaseballDraftClass.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/core/DataContainer.h"
#include "engine/sports/baseball/roster/BaseballExistingPlayers.h"
#include "engine/sports/baseball/roster/BaseballFeatureSeams.h"
#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/game/BaseballGameConfig.h"
#include "engine/sports/baseball/season/BaseballGameDay.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/season/BaseballSeasonHistory.h"
#include "engine/sports/baseball/season/BaseballSeasonReport.h"
#include "engine/sports/baseball/season/BaseballSeasonStatsHistory.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballPlayerGoalMetadata.h"
#include "engine/sports/baseball/roster/BaseballMinorTeam.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/game/BullpenManager.h"
#include "engine/sports/baseball/game/GameHit.h"
#include "engine/sports/baseball/game/TeamStrategyLearner.h"
#include "engine/sports/baseball/season/BaseballLeagueRules.h"
#include "engine/sports/baseball/text/BaseballInGameMessages.h"
#include "engine/sports/baseball/text/BaseballTextGenerators.h"
#include "engine/sports/common/Install.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/system/ResetRegistry.h"

namespace VexoEngine20 {
namespace {

// A new record type that must be known to the registry needs its own line here. A type nested in
// another is registered separately from its owner, as the team and player records of
// BaseballCustomRoster show.
void RegisterRecords() {
    auto& types = Platform::TypeRegistry::Instance();
    types.Register<BaseballBatter>();
    types.Register<BaseballDraftClass>();
    types.Register<BaseballPitcher>();
    types.Register<BaseballPlayerGoalMetadata>();
    types.Register<BaseballGoalMetadatas>();
    types.Register<BaseballGameConfig>();
    types.Register<GameHit>();
    types.Register<BaseballGameScore>();
    types.Register<BaseballGameDay>();
    types.Register<BaseballSeasonConfig>();
    types.Register<BaseballSeason>();
    types.Register<BaseballPlayerHistory>();
    types.Register<BaseballSeasonStatsHistory>();
    types.Register<BaseballPlayerAndTeamIds>();
    types.Register<BaseballSeasonHistory>();
    types.Register<BaseballReportLine>();
    types.Register<BaseballSeasonReport>();
    types.Register<BaseballGame>();
    types.Register<BaseballTeam>();
    types.Register<TeamStrategyLearner>();
    types.Register<BullpenManager>();
    types.Register<BaseballMinorTeam>();
    types.Register<BaseballInGameMessage>();
    types.Register<BaseballInGameMessages>();
    types.Register<BaseballWorldCup>();
    types.Register<BaseballCustomRoster>();
    types.Register<BaseballCustomRoster::BaseballCustomRosterTeam>();
    types.Register<BaseballCustomRoster::BaseballCustomRosterPlayer>();
    types.Register<BaseballAlumniCup>();
    types.Register<MyPlayerCollegeCup>();
}

// The work sits in lambdas that capture nothing, so they can be called at any later time without
// depending on locals of this function.
void RegisterResets() {
    Platform::RegisterReset("BaseballExistingPlayers", [] {
        BaseballExistingPlayers::ResetExistingBatters();
        BaseballExistingPlayers::ResetExistingPitchers();
    });
    // The container is looked up inside the lambda, so registering the restart does not itself
    // touch BaseballDataContainer::Instance().
    DataContainer::SetSportRestartAnswer(DataContainer::GameType::Baseball, [] { BaseballDataContainer::Instance().RestartGame(); });
    // A baseball start-up reads the real rosters at once, where the other sports read theirs on use.
    DataContainer::SetSportStartUpAnswer(DataContainer::GameType::Baseball, [] {
        // The returned rosters are not used here; the calls matter for the reading they bring
        // about.
        BaseballExistingPlayers::GetExistingBatters();
        BaseballExistingPlayers::GetExistingPitchers();
    });
}

} // namespace

void InstallBaseball() {
    static std::once_flag once;
    // Concurrent callers wait in call_once until the first run has finished, so whoever returns
    // from InstallBaseball finds every step done. If a step throws, the flag stays unset and the
    // next call runs all the steps again from the top.
    std::call_once(once, [] {
        InstallSportsCommon();
        RegisterRecords();
        SportLeagueRules::Set(DataContainer::GameType::Baseball, std::make_shared<BaseballLeagueRules>());
        // In baseball mode the team catalogue also has the central conference's cities.
        DataContainer::SetTeamDataReader(DataContainer::GameType::Baseball, BaseballGenerator::LoadTeamData);
        RegisterResets();
        FillBaseballFeatureSeams();
        MyPlayerBaseballEngine::Register();
        RegisterBaseballTextGenerators();
    });
}

} // namespace VexoEngine20
