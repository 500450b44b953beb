/*
 * Declares an effect as one flat record instead of a class per kind, together with the enums for
 * its kind and its target. Code that reads an effect looks at Type first and then takes the bonus,
 * range or count belonging to it.
 */
#pragma once
#include <cstdint>
#include <string>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {
class IStringProvider;
}

namespace Guild {

class GuildNpc;

// GetLabel uses these numbers as positions in its array of format texts, so a new or renumbered
// kind needs its text at the same position.
enum class PowerEffectType : int32_t {
    RegularAttack = 0,
    DirectDamages = 1,
    Heal = 2,
    BuffArmorBonus = 3,
    BuffAttackBonus = 4,
    BuffDamagesBonus = 5,
    MultipleAttacks = 6,
    OnGoingDamages = 7,
    Regen = 8,
};

enum class PowerEffectTargetType : int32_t {
    None = 0,
    Self = 1,
    Ally = 2,
    Allies = 3,
    EnemyTarget = 4,
    Enemies = 5,
    Aoe = 6,
};

// One effect of a power; which fields count depends on Type.
class PowerEffect : public Platform::Record {
    VEXO_RECORD(PowerEffect)
    static constexpr const char* EFFECT_LEVEL_BONUS = "+LEVEL";

    PowerEffectType Type = PowerEffectType::RegularAttack;
    PowerEffectTargetType TargetType = PowerEffectTargetType::None;
    int32_t AttackBonus = 0;
    // When set, the label shows EFFECT_LEVEL_BONUS in place of the AttackBonus number.
    bool UseLevelInsteadForAttackBonus = false;
    int32_t AttackDamagesBonus = 0;
    bool UseLevelInsteadForAttackDamagesBonus = false;
    int32_t MinDamages = 0;
    int32_t MaxDamages = 0;
    bool MultiplyDamagesByLevel = false;
    int32_t MinHeal = 0;
    int32_t MaxHeal = 0;
    bool CanResurrect = false;
    bool MultiplyHealByLevel = false;
    int32_t MinHpRegen = 0;
    int32_t MaxHpRegen = 0;
    bool MultiplyHpRegenByLevel = false;
    int32_t BuffArmorBonus = 0;
    int32_t BuffAttackBonus = 0;
    int32_t BuffDamagesBonus = 0;
    // Acts on whichever of the three buff fields Type selects; it has no influence on an effect
    // that is not a buff.
    bool UseLevelInsteadForBuff = false;
    int32_t MultipleAttacksCount = 0;
    int32_t OnGoingDamages = 0;
    bool HasDuration = false;
    int32_t RoundDuration = -1;

    void Visit(Platform::Archive& a) override;

    std::string GetLabel(const VexoEngine20::IStringProvider& strings) const;
    static std::string FormatBonus(int32_t bonus);
    // The caster's level for a level-based buff on an avatar, else the configured buff value.
    int32_t GetBuffValue(const GuildNpc& caster) const;
    bool IsBuffEffect() const;
};

} // namespace Guild
