#include "guild/powers/GuildPowersTreeContainer.h"

namespace Guild {

void GuildPowersTreeContainer::Visit(Platform::Archive& a) {
    a.Field("Name", Name);
    a.Field("ListTrees", ListTrees);
}

} // namespace Guild
