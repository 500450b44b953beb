/*
 * Archives a region as a place first, followed by the two fields it adds.
 */
#include "guild/world/GuildRegion.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void GuildRegion::Visit(Platform::Archive& a) {
    GuildPlace::Visit(a);
    a.Field("CombatBackgroundSprite", CombatBackgroundSprite);
    a.Field("ListAdventures", ListAdventures);
}

} // namespace Guild
