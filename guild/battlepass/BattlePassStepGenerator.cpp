/*
 * Stores the recipe of a pass step and draws its amount. Each GetValue call rolls again, so the
 * caller has to keep the result.
 */
#include "guild/battlepass/BattlePassStepGenerator.h"

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void BattlePassStepGenerator::Visit(Platform::Archive& a) {
    a.Field("Type", Type);
    a.Field("MinValue", MinValue);
    a.Field("MaxValue", MaxValue);
    a.Field("ItemRarity", ItemRarity);
    a.Field("ListItemAllowedMainTags", ListItemAllowedMainTags);
}

int32_t BattlePassStepGenerator::GetValue() const { return VexoEngine20::RandomExtension::NextInt(MinValue, MaxValue); }

} // namespace Guild
