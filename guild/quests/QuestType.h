/*
 * Tells the four kinds of quest apart by fixed integer values.
 */
#pragma once
#include <cstdint>

namespace Guild {

enum class QuestType : int32_t { Secondary = 0, Coop = 1, Campaign = 2, Dungeon = 3 };

} // namespace Guild
