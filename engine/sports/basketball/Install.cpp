#include "engine/sports/basketball/Install.h"

#include <mutex>

#include "engine/features/Install.h"
#include "engine/sports/basketball/BasketGameConfig.h"
#include "engine/sports/basketball/BasketGameStats.h"
#include "engine/sports/basketball/BasketPlayerGoalMetadata.h"
#include "engine/sports/basketball/BasketballGameDay.h"
#include "engine/sports/basketball/BasketballGameScore.h"
#include "engine/sports/basketball/BasketballPlayer.h"
#include "engine/sports/basketball/BasketballTeam.h"
#include "platform/serialization/TypeRegistry.h"

namespace VexoEngine20 {
namespace {

void RegisterRecords() {
    auto& types = Platform::TypeRegistry::Instance();
    types.Register<BasketballPlayer>();
    types.Register<BasketballTeam>();
    types.Register<BasketGameConfig>();
    types.Register<BasketGameStats>();
    types.Register<BasketballGameScore>();
    types.Register<BasketballGameDay>();
    types.Register<BasketPlayerGoalMetadata>();
    types.Register<BasketGoalMetadatas>();
}

} // namespace

void InstallBasketball() {
    static std::once_flag once;
    std::call_once(once, [] {
        InstallFeatures();
        RegisterRecords();
    });
}

} // namespace VexoEngine20
