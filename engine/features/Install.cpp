#include "engine/features/Install.h"

#include <mutex>

#include "engine/core/Install.h"
#include "engine/features/MyFranchisePlayer.h"
#include "engine/features/MyPlayerFriend.h"
#include "engine/league/Install.h"
#include "engine/text/Install.h"
#include "platform/serialization/TypeRegistry.h"

namespace VexoEngine20 {
namespace {

void RegisterRecords() {
    auto& types = Platform::TypeRegistry::Instance();
    types.Register<MyFranchisePlayer>();
    types.Register<MyPlayerFriend>();
}

} // namespace

void InstallFeatures() {
    static std::once_flag once;
    std::call_once(once, [] {
        InstallCore();
        InstallLeague();
        InstallText();
        RegisterRecords();
    });
}

} // namespace VexoEngine20
