#pragma once
#include <functional>
#include <memory>

namespace VexoEngine20 {

class FootballSeason;
class PlayerProfile;
class Season;
class SportsTeam;

// The football mode's season-level steps the facade runs: the save of a day and the change of
// season.
class FootballVexoEngine {
public:
    // The store's season (with its game days when asked), the profile, then the last slot's
    // summary from the user's team (left as it was without one).
    static void SaveSeasonAndPlayer(const FootballSeason& season, bool saveGameDays);
    // The coach moves to another team of the career mode: the farm team's players go back to his
    // old team, then the farm team (the container's, made when none is stored) serves the new one,
    // its roster empty. A coach's team that is no football team is refused before anything changes.
    static void ChangeTeamInCareerMode(Season& season, SportsTeam& coachTeam, SportsTeam& newTeam);
    // The finished season into the next one's offseason: titles, the story engine's season end, the
    // history record, the team upgrades, the seasons count, the days deleted, the restart and the
    // offseason opened, the saves, the stadiums' new season (the facade's step, given here), the
    // feed's offseason post, the last save and the franchise player's season end. Nothing is
    // guarded: a failure stops the change at its step. No profile, or a season not finished, is
    // refused (std::logic_error) before anything changes.
    static void StartNextSeason(const std::shared_ptr<FootballSeason>& season, const std::shared_ptr<SportsTeam>& coachTeam,
                                const std::function<void(const PlayerProfile&)>& startStadiumNewSeason);
};

} // namespace VexoEngine20
