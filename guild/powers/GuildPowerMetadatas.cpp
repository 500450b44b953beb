/*
 * Hands the power list to the archive; the lookup index is not part of it.
 */
#include "guild/powers/GuildPowerMetadatas.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void GuildPowerMetadatas::Visit(Platform::Archive& a) {
    a.Field("ListPowers", ListPowers);
}

} // namespace Guild
