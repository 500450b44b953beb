#pragma once
#include <string>

namespace VexoEngine20 {

class BaseballPitcher;
class BaseballPlayer;
class IStringProvider;

// The display helper's answers for baseball players (engine/core/PlayerUiHelper).
class BaseballPlayerUiHelper {
public:
    static std::string GetLevelAndPositionLabel(const IStringProvider& provider, const BaseballPlayer& player);
    // A pitcher: starter, closer or reliever; a batter: his position's name.
    static std::string GetPlayerPositionLabel(const IStringProvider& provider, const BaseballPlayer& player);
    static std::string GetHandLabel(const IStringProvider& provider, const BaseballPlayer& player);
    static std::string GetHandLabelAcronym(const IStringProvider& provider, const BaseballPitcher& player);
    static std::string GetHandLabelRegularAcronym(const IStringProvider& provider, const BaseballPlayer& player);
    // Registers the baseball answer with the core helper (the install does, once).
    static void Register();
};

} // namespace VexoEngine20
