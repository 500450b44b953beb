#include "engine/features/Install.h"

#include <mutex>

#include "engine/core/Install.h"
#include "engine/features/MyFranchisePlayer.h"
#include "engine/features/MyPlayerFriend.h"
#include "engine/features/challenges/Challenge.h"
#include "engine/features/challenges/ChallengeModel.h"
#include "engine/features/challenges/ChallengeModels.h"
#include "engine/features/challenges/ChallengesEngine.h"
#include "engine/league/Install.h"
#include "engine/text/Install.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/system/ResetRegistry.h"

namespace VexoEngine20 {
namespace {

void RegisterRecords() {
    auto& types = Platform::TypeRegistry::Instance();
    types.Register<MyFranchisePlayer>();
    types.Register<MyPlayerFriend>();
    types.Register<Challenge>();
    types.Register<ChallengeModel>();
    types.Register<ChallengeModels>();
}

void RegisterResets() {
    Platform::RegisterReset("ChallengesEngine", [] { ChallengesEngine::GetInstance().ResetForTests(); });
}

} // namespace

void InstallFeatures() {
    static std::once_flag once;
    std::call_once(once, [] {
        InstallCore();
        InstallLeague();
        InstallText();
        RegisterRecords();
        RegisterResets();
    });
}

} // namespace VexoEngine20
