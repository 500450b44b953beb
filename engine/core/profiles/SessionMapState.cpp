#include "engine/core/profiles/SessionMapState.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void SessionMapState::Visit(Platform::Archive& a) {
    a.Field("ListPlayedNodesId", ListPlayedNodesId);
    a.Field("CurrentNodeId", CurrentNodeId);
    a.Field("Lives", Lives);
    a.Field("HasWon", HasWon);
}

} // namespace VexoEngine20
