/*
 * Stores a pass step through one visit; a new member has to be listed here as well to be kept in
 * saves.
 */
#include "guild/battlepass/BattlePassStep.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void BattlePassStep::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("XpNeeded", XpNeeded);
    a.Field("Type", Type);
    a.Field("IsFeatured", IsFeatured);
    a.Field("CustomLabel", CustomLabel);
    a.Field("RewardValue", RewardValue);
    a.Field("ItemId", ItemId);
    a.Field("SkillType", SkillType);
}

} // namespace Guild
