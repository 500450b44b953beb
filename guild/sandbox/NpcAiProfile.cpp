#include "guild/sandbox/NpcAiProfile.h"

namespace Guild {

void NpcAiProfile::Visit(Platform::Archive& a) {
    a.Field("CurrentGoal", CurrentGoal);
}

} // namespace Guild
