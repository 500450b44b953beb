#pragma once
#include <cstdint>
#include <string>

#include "guild/config/SkillType.h"
#include "guild/items/ItemTags.h"
#include "guild/powers/PowerTag.h"
#include "platform/serialization/Record.h"

namespace Guild {

// One thing a running event does; only the fields of its Type are read.
class InGameEventEffect : public Platform::Record {
    VEXO_RECORD(InGameEventEffect)
    enum class EffectType : int32_t {
        XpBonus = 0,
        ElementalDamageBonus = 1, // configured only: no rule applies it
        ItemDiscount = 2,
        CraftBonus = 3,
        SkillProgressionBonus = 4,
        PowerShardTrainingBonus = 5,
    };
    static constexpr int32_t EFFECT_TYPE_COUNT = 6;

    EffectType Type = EffectType::XpBonus;
    float XpMultiplier = 0.0f;
    int32_t ElementDamagesBonus = 0;
    Guild::PowerTag PowerTag = Guild::PowerTag::Generic;
    float ItemDiscountMultiplier = 0.0f;
    ItemTags ItemTag = ItemTags::Weapon;
    float CraftGoldBonusPercentage = 0.0f; // a factor, despite the name
    SkillType EventSkill = SkillType::Trade;
    bool IsRegionSpecific = false;
    std::string RegionId;

    void Visit(Platform::Archive& a) override;
};

} // namespace Guild
