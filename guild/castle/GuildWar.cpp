/*
 * Passes a war template's members to the archive, under the field names that stored data must use.
 */
#include "guild/castle/GuildWar.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void GuildWar::Visit(Platform::Archive& a) {
    a.Field("Name", Name);
    a.Field("Description", Description);
    a.Field("NumberOfContests", NumberOfContests);
    a.Field("GoldReward", GoldReward);
    a.Field("ListContestUnits", ListContestUnits);
}

} // namespace Guild
