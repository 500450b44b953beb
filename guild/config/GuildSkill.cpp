/*
 * Works out what a trained skill is worth at a given level.
 */
#include "guild/config/GuildSkill.h"

#include <algorithm>

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace Guild {

GuildSkill::GuildSkill() : Id(VexoEngine20::RandomExtension::GenerateShortId()) {}

void GuildSkill::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Type", Type);
    a.Field("Icon", Icon);
    a.Field("Description", Description);
    a.Field("EffectsLabel", EffectsLabel);
    a.Field("XpRequiredPerLevel", XpRequiredPerLevel);
    a.Field("BonusPerLevel", BonusPerLevel);
    a.Field("MaxLevel", MaxLevel);
}

std::string GuildSkill::GetEffectLabel(int32_t level) const {
    int64_t total = int64_t{level} * BonusPerLevel;
    return Platform::Format(EffectsLabel, total);
}

int32_t GuildSkill::ClampLevel(int32_t level) const {
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined for
    // reversed bounds.
    return std::clamp(level, 0, std::max(0, MaxLevel));
}

int32_t GuildSkill::GetTotalBonus(int32_t level) const {
    int64_t total = int64_t{ClampLevel(level)} * BonusPerLevel;
    return Platform::SaturateToInt32(total);
}

int32_t GuildSkill::ApplyBonus(int32_t level, int32_t amount) const {
    // With BonusPerLevel 5 and MaxLevel 10, level 12 clamps to 10: the bonus is 50, the factor
    // 1.5, and an amount of 25 gives 37.5, truncated to 37.
    float factor = 1.0f + static_cast<float>(GetTotalBonus(level)) / 100.0f;
    return Platform::TruncateToInt(factor * static_cast<float>(amount));
}

} // namespace Guild
