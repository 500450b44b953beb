#pragma once
#include <cstdint>

namespace Guild {

// Shared by powers, items, monsters, regions and plots; affinities and region themes key on it.
enum class PowerTag : int32_t {
    Generic = 0,
    Warrior = 1,
    Wizard = 2,
    Ranger = 3,
    Thief = 4,
    Priest = 5,
    Fire = 6,
    Ice = 7,
    Earth = 8,
    Air = 9,
    Water = 10,
    Moon = 11,
    Sun = 12,
    Orc = 13,
    Elemental = 14,
    Vampire = 15,
    Undead = 16,
    Lizard = 17,
    Beast = 18,
    Werewolf = 19,
    Libon = 20,
    Human = 21,
};
inline constexpr int32_t POWER_TAG_COUNT = 22;

} // namespace Guild
