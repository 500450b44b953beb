/*
 * Raises a combatant's statistics by a number of extra levels, changing it in place and leaving
 * the kind's record untouched.
 */
#include "guild/monsters/QuestMonsterModifier.h"

#include <algorithm>

#include "guild/characters/GuildNpc.h"
#include "guild/monsters/GuildMonsterMetadata.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace Guild {

void QuestMonsterModifier::Visit(Platform::Archive& a) {
    a.Field("Type", Type);
    a.Field("ExtraLevel", ExtraLevel);
    a.Field("AttackPerLevel", AttackPerLevel);
    a.Field("DamagesBonusPerLevel", DamagesBonusPerLevel);
    a.Field("ArmorBonusPerLevel", ArmorBonusPerLevel);
}

namespace {

int32_t AddScaled(int32_t base, float perLevel, int32_t levels) {
    // Only the bonus is truncated, before the 64-bit sum is clamped: base 10 with 0.5 per level
    // over 3 levels gives 10 + 1 = 11.
    return Platform::SaturateToInt32(int64_t{base} + Platform::TruncateToInt(perLevel * static_cast<float>(levels)));
}

} // namespace

void QuestMonsterModifier::ApplyToMonster(GuildNpc& monster, const GuildMonsterMetadata& metadata) const {
    if (Type != ModifierType::ExtraLevel) return;
    // Integer division drops the remainder: 50 health at level 4 gives 12 per level, so 2 extra
    // levels make 74. A level 0 kind gains no health, which avoids dividing by zero.
    const int64_t healthPerLevel = metadata.PowerLevel == 0 ? 0 : int64_t{monster.MaxHealth} / metadata.PowerLevel;
    monster.MaxHealth = Platform::SaturateToInt32(int64_t{monster.MaxHealth} + healthPerLevel * ExtraLevel);
    monster.FullHeal();
    monster.Attack = AddScaled(monster.Attack, AttackPerLevel, ExtraLevel);
    monster.DamageRollBonus = AddScaled(monster.DamageRollBonus, DamagesBonusPerLevel, ExtraLevel);
    monster.Defense = AddScaled(monster.Defense, ArmorBonusPerLevel, ExtraLevel);
}

} // namespace Guild
