/*
 * Skill categories with fixed numbers; SKILL_TYPE_COUNT must follow any added entry.
 */
#pragma once
#include <cstdint>

namespace Guild {

enum class SkillType : int32_t { Trade = 0, Craft = 1, Knowledge = 2, GuildMaster = 3 };
inline constexpr int32_t SKILL_TYPE_COUNT = 4;

} // namespace Guild
