/*
 * Archives a chronicle's type, ids and score text, each under a key equal to its member name.
 */
#include "engine/text/journal/Chronicle.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void Chronicle::Visit(Platform::Archive& a) {
    a.Field("Type", Type);
    a.Field("TeamId", TeamId);
    a.Field("Team2Id", Team2Id);
    a.Field("PlayerId", PlayerId);
    a.Field("BigWinScore", BigWinScore);
}

} // namespace VexoEngine20
