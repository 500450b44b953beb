/*
 * Maps an avatar's id and the ids of its claimed triumphs to their archive fields.
 */
#include "guild/triumphs/TriumphCharacterProfile.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void TriumphCharacterProfile::Visit(Platform::Archive& a) {
    a.Field("CharacterId", CharacterId);
    a.Field("ListClaimedTriumphes", ListClaimedTriumphes);
}

} // namespace Guild
