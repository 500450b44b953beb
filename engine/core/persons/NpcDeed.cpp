/*
 * Passes the fields of a deed to an archive, each under the name of its member.
 */
#include "engine/core/persons/NpcDeed.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void NpcDeed::Visit(Platform::Archive& a) {
    a.Field("DebugLabel", DebugLabel);
    a.Field("Type", Type);
    a.Field("DeedNpcSource", DeedNpcSource);
    a.Field("DeedSourceTeamId", DeedSourceTeamId);
}

} // namespace VexoEngine20
