/*
 * Hands the name and trees to the archive; the lookups are defined in GuildPowersTree.cpp.
 */
#include "guild/powers/GuildPowersTreeContainer.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void GuildPowersTreeContainer::Visit(Platform::Archive& a) {
    a.Field("Name", Name);
    a.Field("ListTrees", ListTrees);
}

} // namespace Guild
