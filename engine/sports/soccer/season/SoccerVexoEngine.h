#pragma once
#include <functional>
#include <future>
#include <memory>

namespace VexoEngine20 {

class PlayerProfile;
class SoccerSeason;
class SportsTeam;
class TeamName;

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
    // The same save without waiting for the disk: season and profile are serialised now, on the
    // caller's thread (the caller may change them at once), and written on the save worker; the
    // slot's summary is updated now. The future completes when both are written and carries the
    // first failure.
    static std::shared_future<void> SaveSeasonAndPlayerAsync(const SoccerSeason& season, bool saveGameDays);
    // Buys the logo with the team's training points and saves (without the days); a logo already
    // unlocked or beyond the points changes nothing and completes at once.
    static std::shared_future<void> UnlockLogo(const SoccerSeason& season, PlayerProfile& player, SportsTeam& team, const TeamName& logoToUnlock);
};

} // namespace VexoEngine20
