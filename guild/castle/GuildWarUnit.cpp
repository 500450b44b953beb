/*
 * Passes a war unit's members to the archive, under the field names that stored data must use.
 */
#include "guild/castle/GuildWarUnit.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void GuildWarUnit::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Icon", Icon);
    a.Field("ContestDice", ContestDice);
    a.Field("ListContestMessages", ListContestMessages);
}

} // namespace Guild
