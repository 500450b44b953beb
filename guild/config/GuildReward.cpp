/*
 * Passes a reward's fields to the archive by name; every amount and the drop table are visited
 * whatever Type says, so no branch depends on it.
 */
#include "guild/config/GuildReward.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void GuildReward::Visit(Platform::Archive& a) {
    a.Field("Type", Type);
    a.Field("GoldReward", GoldReward);
    a.Field("XpReward", XpReward);
    a.Field("ItemMetaId", ItemMetaId);
    a.Field("MinDamages", MinDamages);
    a.Field("MaxDamages", MaxDamages);
    a.Field("MinHeal", MinHeal);
    a.Field("MaxHeal", MaxHeal);
    a.Field("DropTable", DropTable);
}

} // namespace Guild
