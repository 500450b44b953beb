#include "engine/sports/baseball/Install.h"

#include <mutex>

#include "engine/features/Install.h"
#include "engine/sports/baseball/BaseballBatter.h"
#include "engine/sports/baseball/BaseballDraftClass.h"
#include "engine/sports/baseball/BaseballExistingPlayers.h"
#include "engine/sports/baseball/BaseballGame.h"
#include "engine/sports/baseball/BaseballGameConfig.h"
#include "engine/sports/baseball/BaseballGameDay.h"
#include "engine/sports/baseball/BaseballGameScore.h"
#include "engine/sports/baseball/BaseballPitcher.h"
#include "engine/sports/baseball/BaseballPlayerGoalMetadata.h"
#include "engine/sports/baseball/BaseballTeam.h"
#include "engine/sports/baseball/BullpenManager.h"
#include "engine/sports/baseball/GameHit.h"
#include "engine/sports/baseball/TeamStrategyLearner.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/system/ResetRegistry.h"

namespace VexoEngine20 {
namespace {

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
    types.Register<BaseballGame>();
    types.Register<BaseballTeam>();
    types.Register<TeamStrategyLearner>();
    types.Register<BullpenManager>();
}

void RegisterResets() {
    Platform::RegisterReset("BaseballExistingPlayers", [] {
        BaseballExistingPlayers::ResetExistingBatters();
        BaseballExistingPlayers::ResetExistingPitchers();
    });
}

} // namespace

void InstallBaseball() {
    static std::once_flag once;
    std::call_once(once, [] {
        InstallFeatures();
        RegisterRecords();
        RegisterResets();
    });
}

} // namespace VexoEngine20
