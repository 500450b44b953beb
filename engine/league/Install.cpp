#include "engine/league/Install.h"

#include <mutex>

#include "engine/core/Install.h"
#include "engine/league/HistoryRecord.h"
#include "engine/league/SeasonConfig.h"
#include "engine/league/SportsContract.h"
#include "engine/league/SportsTeamStats.h"
#include "platform/serialization/TypeRegistry.h"

namespace VexoEngine20 {
namespace {

void RegisterRecords() {
    auto& types = Platform::TypeRegistry::Instance();
    types.Register<HistoryRecord>();
    types.Register<SeasonConfig>();
    types.Register<SportsContract>();
    types.Register<SportsTeamStats>();
}

} // namespace

void InstallLeague() {
    static std::once_flag once;
    std::call_once(once, [] {
        InstallCore();
        RegisterRecords();
    });
}

} // namespace VexoEngine20
