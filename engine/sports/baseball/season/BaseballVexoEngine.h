#pragma once
#include <memory>

namespace VexoEngine20 {

class BaseballSeason;
class Season;
class SportsTeam;

// What the sport-mode facade asks of the baseball module around a save.
class BaseballVexoEngine {
public:
    // The store's cached season (callers pass that same season), then the user's profile, then
    // the last used save slot's record from the user's team. A failed season save stops there.
    static void SaveSeasonAndPlayer(const BaseballSeason& season, bool saveGameDays);
    // The coach leaves `coachTeam` for `newTeam`: the user's farm players (batters, then pitchers)
    // go back up to the old team, and the farm team starts over for the new club. `season` is
    // not read. The caller saves the farm team and the season.
    static void ChangeTeamInCareerMode(Season& season, SportsTeam& coachTeam, SportsTeam& newTeam);
};

} // namespace VexoEngine20
