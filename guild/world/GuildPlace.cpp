/*
 * Gives a place its id and its archived fields. Default construction draws a short id, while the
 * LoadTag constructor leaves Id empty until Visit hands it to the archive.
 */
#include "guild/world/GuildPlace.h"

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"

namespace Guild {

GuildPlace::GuildPlace() : Id(VexoEngine20::RandomExtension::GenerateShortId()) {}

void GuildPlace::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("ShortDescription", ShortDescription);
    a.Field("Description", Description);
    a.Field("MinLevelRequired", MinLevelRequired);
    a.Field("ListPossibleMonsterTags", ListPossibleMonsterTags);
    a.Field("RequiredFeatureToUnlock", RequiredFeatureToUnlock);
}

} // namespace Guild
