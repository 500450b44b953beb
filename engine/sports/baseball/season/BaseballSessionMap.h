#pragma once
// The baseball side of a session map: a node's opponent roster and the biomes that bend the
// node's game and its team.
#include <string>
#include <vector>

#include "engine/features/sessionmap/SessionMap.h"
#include "engine/sports/baseball/game/BaseballGameConfig.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"

namespace VexoEngine20 {

using BaseballSessionMap = SessionMap<BaseballTeam, BaseballGameConfig>;
using BaseballSessionLevel = BaseballSessionMap::Level;

class BaseballSessionMaps {
public:
    static constexpr int32_t MAX_ATTEMPTS = 10;
    static constexpr int32_t FULL_ROSTER_BATTERS = 8;
    static constexpr double MAX_WANTED_OPS = 0.9;

    // Fills the node's team until its lineup averages the map's wanted OPS (at most 10 rosters),
    // then draws its biomes; at least one roster is made. Nothing outside a baseball career, for an unknown node, a heal node
    // or a team already past 8 batters.
    static void GenerateFullTeamForLevel(BaseballSessionMap& map, const std::string& nodeId,
                                         const SessionMapMetadata& metadata, const std::vector<std::string>& listLastNames);
    // A default configuration bent by each drawn biome; the generated-talent biomes change the
    // team's batters or pitchers.
    static void ApplyBiomesToLevel(const SessionMapMetadata& metadata, const BaseballSessionMap& map,
                                   BaseballSessionLevel& level, BaseballTeam& baseballTeam);
    // One biome's effect on the rules and the team.
    static void ApplyBiome(const SessionBiome& biome, BaseballGameConfig& config, BaseballTeam& baseballTeam);
};

} // namespace VexoEngine20
