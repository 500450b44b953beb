/*
 * Passes a synonym entry to an archive: its token, its alternatives and whether the token itself
 * counts.
 */
#include "engine/core/proceduraltext/ProceduralTextSynonym.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void ProceduralTextSynonym::Visit(Platform::Archive& a) {
    a.Field("Token", Token);
    a.Field("ListSynonyms", ListSynonyms);
    a.Field("IsTokenAValidChoice", IsTokenAValidChoice);
}

} // namespace VexoEngine20
