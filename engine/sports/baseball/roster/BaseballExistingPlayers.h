#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class BaseballBatter;
class BaseballPitcher;

// The prepared players of the baseball league, read-only templates by team name (or "Special"),
// read once from "Data/batters" and "Data/pitchers" and cached until reset. Callers copy a
// template before giving it to a team.
//
// A missing resource throws Platform::ResourceNotFoundError; a damaged one throws
// Platform::SerializationError naming the file and the member at fault.
class BaseballExistingPlayers {
public:
    using BattersByTeam = Platform::OrderedMap<std::string, std::vector<std::shared_ptr<BaseballBatter>>>;
    using PitchersByTeam = Platform::OrderedMap<std::string, std::vector<std::shared_ptr<BaseballPitcher>>>;

    static constexpr const char BATTERS_RESOURCE[] = "Data/batters";
    static constexpr const char PITCHERS_RESOURCE[] = "Data/pitchers";
    static constexpr const char SPECIAL_KEY[] = "Special";
    // The veterans the endless-season story hands to a rival.
    static constexpr const char FREE_AGENTS_KEY[] = "Free Agents";
    // A key that names a city's roster (not the special players, not the free agents).
    static bool IsCityKey(const std::string& key) { return key != SPECIAL_KEY && key != FREE_AGENTS_KEY; }

    static std::shared_ptr<const BattersByTeam> GetExistingBatters();
    static void ResetExistingBatters();
    static std::shared_ptr<const PitchersByTeam> GetExistingPitchers();
    static void ResetExistingPitchers();

    // A scenario's roster year: "Data/Scenarios/batters_" or "Data/Scenarios/pitchers_" with the
    // year text appended unchanged; read and checked on every call, never cached.
    static constexpr const char SCENARIO_BATTERS_PREFIX[] = "Data/Scenarios/batters_";
    static constexpr const char SCENARIO_PITCHERS_PREFIX[] = "Data/Scenarios/pitchers_";
    static std::shared_ptr<BattersByTeam> GetExistingBatters(const std::string& year) {
        return LoadBatters(SCENARIO_BATTERS_PREFIX + year);
    }
    static std::shared_ptr<PitchersByTeam> GetExistingPitchers(const std::string& year) {
        return LoadPitchers(SCENARIO_PITCHERS_PREFIX + year);
    }

    // Read and checked from a resource path, not cached.
    static std::shared_ptr<BattersByTeam> LoadBatters(std::string_view resourcePath);
    static std::shared_ptr<PitchersByTeam> LoadPitchers(std::string_view resourcePath);
};

} // namespace VexoEngine20
