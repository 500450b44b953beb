#include "engine/core/proceduraltext/ProceduralTextSynonym.h"

namespace VexoEngine20 {

void ProceduralTextSynonym::Visit(Platform::Archive& a) {
    a.Field("Token", Token);
    a.Field("ListSynonyms", ListSynonyms);
    a.Field("IsTokenAValidChoice", IsTokenAValidChoice);
}

} // namespace VexoEngine20
