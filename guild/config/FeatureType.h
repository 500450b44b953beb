#pragma once
#include <cstdint>

namespace Guild {

// A game feature released by the calendar. Interview and Generic are always on.
enum class FeatureType : int32_t {
    CoopQuest = 0,
    Bounties = 1,
    Season = 2,
    Skills = 3,
    Za = 4,
    Interview = 5,
    Talk = 6,
    RenameCharacter = 7,
    Generic = 8,
    RegionDarkForestSol = 9,
    RegionJungleQuov = 10,
    RegionLibon = 11,
    BattlePass = 12,
    GuildCastle = 13,
    GuildWars = 14,
    GuildSkillBuildings = 15,
    GuildExpeditions = 16,
};
inline constexpr int32_t FEATURE_TYPE_COUNT = 17;

} // namespace Guild
