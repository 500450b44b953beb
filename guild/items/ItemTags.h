/*
 * Numbers item rarities and tags from 0 without gaps; each count is one past the last value and
 * must grow with its list.
 */
#pragma once
#include <cstdint>

namespace Guild {

// Keep the values ascending: minimum-rarity searches compare them with >=.
enum class ItemRarity : int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Orvalent = 4 };
inline constexpr int32_t ITEM_RARITY_COUNT = 5;

enum class ItemTags : int32_t {
    Weapon = 0,
    Armor = 1,
    MagicItem = 2,
    Shield = 3,
    Sword = 4,
    Axe = 5,
    LightArmor = 6,
    MediumArmor = 7,
    HeavyArmor = 8,
    Bow = 9,
    Ranger = 10,
    Warrior = 11,
    Wizard = 12,
    Thief = 13,
    Staff = 14,
    SmallWeapon = 15,
    TwoHandedSword = 16,
    TwoHandedAxe = 17,
};
inline constexpr int32_t ITEM_TAG_COUNT = 18;

} // namespace Guild
