/*
 * Passes the profile's single field, its current goal, to the archive.
 */
#include "guild/sandbox/NpcAiProfile.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void NpcAiProfile::Visit(Platform::Archive& a) {
    a.Field("CurrentGoal", CurrentGoal);
}

} // namespace Guild
