/*
 * Hands one affinity to the archive: the tag, the kind of reaction and its value.
 */
#include "guild/powers/GuildPowerAffinity.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void GuildPowerAffinity::Visit(Platform::Archive& a) {
    a.Field("PowerTag", PowerTag);
    a.Field("Type", Type);
    a.Field("AffinityValue", AffinityValue);
}

} // namespace Guild
