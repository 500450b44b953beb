/*
 * Maps an effect's fields to the archive, whatever its Type, so values that the current Type does
 * not use go through it as well.
 */
#include "guild/events/InGameEventEffect.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void InGameEventEffect::Visit(Platform::Archive& a) {
    a.Field("Type", Type);
    a.Field("XpMultiplier", XpMultiplier);
    a.Field("ElementDamagesBonus", ElementDamagesBonus);
    a.Field("PowerTag", PowerTag);
    a.Field("ItemDiscountMultiplier", ItemDiscountMultiplier);
    a.Field("ItemTag", ItemTag);
    a.Field("CraftGoldBonusPercentage", CraftGoldBonusPercentage);
    a.Field("EventSkill", EventSkill);
    a.Field("IsRegionSpecific", IsRegionSpecific);
    a.Field("RegionId", RegionId);
}

} // namespace Guild
