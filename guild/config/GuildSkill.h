#pragma once
#include <cstdint>
#include <string>

#include "guild/config/SkillType.h"
#include "platform/serialization/Record.h"

namespace Guild {

// A trainable skill; its bonus at level L is L x BonusPerLevel percent.
class GuildSkill : public Platform::Record {
    VEXO_RECORD(GuildSkill)
    using SkillType = Guild::SkillType;

    std::string Id;
    std::string Name;
    SkillType Type = SkillType::Trade;
    std::string Icon;
    std::string Description;
    std::string EffectsLabel; // "{0}" takes the total bonus
    int32_t XpRequiredPerLevel = 0;
    int32_t BonusPerLevel = 0;
    int32_t MaxLevel = 0;

    GuildSkill(); // fresh short id
    explicit GuildSkill(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    std::string GetEffectLabel(int32_t level) const;
    // A stored level kept within 0..MaxLevel, so bonuses never pass what is configured.
    int32_t ClampLevel(int32_t level) const;
    // level x BonusPerLevel (level clamped), saturated to int32.
    int32_t GetTotalBonus(int32_t level) const;
    // 1 + L x BonusPerLevel / 100 applied to an amount in single precision, truncated.
    int32_t ApplyBonus(int32_t level, int32_t amount) const;
};

} // namespace Guild
