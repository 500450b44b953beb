#pragma once
#include <functional>
#include <memory>

namespace VexoEngine20 {

class PlayerProfile;
class SoccerSeason;
class SportsTeam;

// The soccer mode's driver for the facade: the season change with its records and saves, and the
// save of season and profile. Stateless.
class SoccerVexoEngine {
public:
    using StadiumSeasonStart = std::function<void(const PlayerProfile&)>;

    // The finished season into the next one's offseason: titles and money, the history record, the
    // year's player lines, the team upgrades, the seasons count, the calendar deleted, the season
    // restarted and its offseason opened, saved; then the stadiums' new season (the facade's step,
    // handed in) and the season saved again. No step is guarded: a failure stops the change there.
    // No profile is an error (std::logic_error), found before anything changes.
    static void StartNextSeason(SoccerSeason& season, const std::shared_ptr<SportsTeam>& coachTeam,
                                const StadiumSeasonStart& startStadiumNewSeason);
    // The container's season (with its days when asked), the profile and the slot's summary.
    static void SaveSeasonAndPlayer(const SoccerSeason& season, bool saveGameDays);
};

} // namespace VexoEngine20
