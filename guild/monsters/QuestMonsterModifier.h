#pragma once
#include <cstdint>

#include "platform/serialization/Record.h"

namespace Guild {

class GuildMonsterMetadata;
class GuildNpc;

// Strengthens one monster of an authored quest step; matched to the step's monsters by position.
class QuestMonsterModifier : public Platform::Record {
    VEXO_RECORD(QuestMonsterModifier)
    enum class ModifierType : int32_t { None = 0, ExtraLevel = 1 };

    ModifierType Type = ModifierType::None;
    int32_t ExtraLevel = 0;
    float AttackPerLevel = 1.0f;
    float DamagesBonusPerLevel = 0.0f;
    float ArmorBonusPerLevel = 1.0f;

    void Visit(Platform::Archive& a) override;

    // Extra levels: health grows by the kind's health per level (then a full heal), attack,
    // damage bonus and armour by their factors, each truncated toward zero.
    void ApplyToMonster(GuildNpc& monster, const GuildMonsterMetadata& metadata) const;
};

} // namespace Guild
