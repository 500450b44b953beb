#include "guild/world/KnightWorldMetadatas.h"

namespace Guild {

void KnightWorldMetadatas::Visit(Platform::Archive& a) {
    a.Field("ListKingdomNames", ListKingdomNames);
    a.Field("ListNames", ListNames);
}

} // namespace Guild
