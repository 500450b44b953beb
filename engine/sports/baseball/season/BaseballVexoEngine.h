#pragma once
#include <memory>

namespace VexoEngine20 {

class BaseballSeason;

// What the sport-mode facade asks of the baseball module around a save.
class BaseballVexoEngine {
public:
    // The store's cached season (callers pass that same season), then the user's profile, then
    // the last used save slot's record from the user's team. A failed season save stops there.
    static void SaveSeasonAndPlayer(const BaseballSeason& season, bool saveGameDays);
};

} // namespace VexoEngine20
