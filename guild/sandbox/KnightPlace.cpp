/*
 * Hands a place's id, cell and name to the archive under fixed field names.
 */
#include "guild/sandbox/KnightPlace.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void KnightPlace::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("PositionX", PositionX);
    a.Field("PositionY", PositionY);
    a.Field("Name", Name);
}

} // namespace Guild
