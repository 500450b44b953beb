/*
 * Turns one effect record into the two things its users need: a buff number for a given caster and
 * a readable label. Both start from Type, which selects the fields that count, and both take the
 * configured buff from the same helper, so the number shown and the number applied come from one
 * field. The label is assembled from a format text for the type, then suffixes for level scaling,
 * revival, duration and group targets.
 */
#include "guild/powers/PowerEffect.h"

#include "engine/core/IStringProvider.h"
#include "engine/core/Strings.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/BonusText.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"

namespace Guild {

void PowerEffect::Visit(Platform::Archive& a) {
    a.Field("Type", Type);
    a.Field("TargetType", TargetType);
    a.Field("AttackBonus", AttackBonus);
    a.Field("UseLevelInsteadForAttackBonus", UseLevelInsteadForAttackBonus);
    a.Field("AttackDamagesBonus", AttackDamagesBonus);
    a.Field("UseLevelInsteadForAttackDamagesBonus", UseLevelInsteadForAttackDamagesBonus);
    a.Field("MinDamages", MinDamages);
    a.Field("MaxDamages", MaxDamages);
    a.Field("MultiplyDamagesByLevel", MultiplyDamagesByLevel);
    a.Field("MinHeal", MinHeal);
    a.Field("MaxHeal", MaxHeal);
    a.Field("CanResurrect", CanResurrect);
    a.Field("MultiplyHealByLevel", MultiplyHealByLevel);
    a.Field("MinHpRegen", MinHpRegen);
    a.Field("MaxHpRegen", MaxHpRegen);
    a.Field("MultiplyHpRegenByLevel", MultiplyHpRegenByLevel);
    a.Field("BuffArmorBonus", BuffArmorBonus);
    a.Field("BuffAttackBonus", BuffAttackBonus);
    a.Field("BuffDamagesBonus", BuffDamagesBonus);
    a.Field("UseLevelInsteadForBuff", UseLevelInsteadForBuff);
    a.Field("MultipleAttacksCount", MultipleAttacksCount);
    a.Field("OnGoingDamages", OnGoingDamages);
    a.Field("HasDuration", HasDuration);
    a.Field("RoundDuration", RoundDuration);
}

bool PowerEffect::IsBuffEffect() const {
    return Type == PowerEffectType::BuffArmorBonus || Type == PowerEffectType::BuffAttackBonus ||
           Type == PowerEffectType::BuffDamagesBonus;
}

namespace {
// Reads just the buff field that matches Type: an armor buff with BuffArmorBonus 2 and
// BuffAttackBonus 5 gives 2. Other kinds of effect give 0.
int32_t ConfiguredBuff(const PowerEffect& e) {
    switch (e.Type) {
    case PowerEffectType::BuffArmorBonus:
        return e.BuffArmorBonus;
    case PowerEffectType::BuffAttackBonus:
        return e.BuffAttackBonus;
    case PowerEffectType::BuffDamagesBonus:
        return e.BuffDamagesBonus;
    default:
        return 0;
    }
}
} // namespace

int32_t PowerEffect::GetBuffValue(const GuildNpc& caster) const {
    // Without this test, an effect of another kind with UseLevelInsteadForBuff set would return an
    // avatar's level as if it were a buff.
    if (!IsBuffEffect())
        return 0;
    // The cast gives null for a caster that is not a GuildCharacter, which then falls through to
    // the configured number. With a configured bonus of 2, a level 5 avatar gets 5 and another
    // caster gets 2.
    if (UseLevelInsteadForBuff)
        if (const auto* avatar = dynamic_cast<const GuildCharacter*>(&caster))
            return avatar->Level;
    return ConfiguredBuff(*this);
}

std::string PowerEffect::FormatBonus(int32_t bonus) {
    return FormatSignedBonus(bonus);
}

std::string PowerEffect::GetLabel(const VexoEngine20::IStringProvider& strings) const {
    const auto formats = strings.GetStringArray("lineup_powers_effects");
    const auto index = static_cast<size_t>(Type);
    // The numeric value of Type is the position in the text array, so MultipleAttacks reads entry
    // 6. A value outside the array yields an empty format instead of a read past the end.
    const std::string format =
        static_cast<int32_t>(Type) >= 0 && index < formats.size() ? formats[index] : std::string();
    // No caster is known while a label is built, so a level-based bonus appears as a fixed marker
    // instead of a number.
    auto levelOr = [](bool useLevel, int32_t bonus) {
        return useLevel ? std::string(EFFECT_LEVEL_BONUS) : FormatBonus(bonus);
    };

    std::string label;
    // The arguments differ by case: damage, heal and the default case pass two, while buffs,
    // multiple attacks and ongoing damage pass one. The placeholders of each format text have to
    // agree with its case.
    switch (Type) {
    case PowerEffectType::DirectDamages:
        label = Platform::Format(format, MinDamages, MaxDamages);
        if (MultiplyDamagesByLevel)
            label += strings.GetString("powers_damages_per_level");
        break;
    case PowerEffectType::Heal:
        label = Platform::Format(format, MinHeal, MaxHeal);
        if (MultiplyHealByLevel)
            label += strings.GetString("powers_damages_per_level");
        if (CanResurrect)
            label += strings.GetString("powers_heal_revive");
        break;
    case PowerEffectType::BuffArmorBonus:
    case PowerEffectType::BuffAttackBonus:
    case PowerEffectType::BuffDamagesBonus:
        label = Platform::Format(format, levelOr(UseLevelInsteadForBuff, ConfiguredBuff(*this)));
        break;
    case PowerEffectType::MultipleAttacks:
        label = Platform::Format(format, MultipleAttacksCount);
        break;
    case PowerEffectType::OnGoingDamages:
        label = Platform::Format(format, OnGoingDamages);
        break;
    case PowerEffectType::RegularAttack:
    case PowerEffectType::Regen:
    default:
        label = Platform::Format(format, levelOr(UseLevelInsteadForAttackBonus, AttackBonus),
                                 levelOr(UseLevelInsteadForAttackDamagesBonus, AttackDamagesBonus));
        break;
    }
    // The field's default of -1 and a value of 0 both leave the duration out; the count is passed
    // twice, once to be printed and once to choose the singular or plural word.
    if (RoundDuration > 0)
        label += strings.GetString("powers_duration_formatter", RoundDuration,
                                   VexoEngine20::Strings::Pluralize(
                                       strings.GetString("powers_duration_formatter_round"), RoundDuration));
    if (TargetType == PowerEffectTargetType::Allies)
        label += strings.GetString("powers_target_aoe_allies");
    if (TargetType == PowerEffectTargetType::Enemies)
        label += strings.GetString("powers_target_aoe_enemies");
    return label;
}

} // namespace Guild
