/*
 * Archives the two name generators, kingdoms before persons, through their shared pointers.
 */
#include "guild/world/KnightWorldMetadatas.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void KnightWorldMetadatas::Visit(Platform::Archive& a) {
    a.Field("ListKingdomNames", ListKingdomNames);
    a.Field("ListNames", ListNames);
}

} // namespace Guild
