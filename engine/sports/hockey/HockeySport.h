#pragma once
// The hockey row of the sports' descriptions (engine/sports/common/SportDescription.h).
#include <functional>
#include <memory>
#include <string_view>

#include "engine/sports/common/SportDescription.h"
#include "engine/sports/hockey/game/HockeyGame.h"
#include "engine/sports/hockey/game/HockeyGameScore.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"
#include "engine/sports/hockey/season/HockeyDataContainer.h"
#include "engine/sports/hockey/season/HockeyGameDay.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "engine/sports/hockey/season/HockeyTeamStats.h"

namespace VexoEngine20 {

struct HockeySport {
    using Game = HockeyGame;
    using Team = HockeyTeam;
    using Score = HockeyGameScore;
    using Day = HockeyGameDay;
    using TeamStats = HockeyTeamStats;
    using Season = HockeySeason;
    using DataContainer = HockeyDataContainer;
    static constexpr VexoEngine20::DataContainer::GameType TYPE = VexoEngine20::DataContainer::GameType::Hockey;
    static constexpr std::string_view NAME = "hockey";
    static constexpr FacadeCells CELLS = [] {
        FacadeCells c;
        c.YearlyStatsHistory = true;
        c.TeamUpgradeTakesUserTeam = true;
        c.SaverDeletesAllGameDays = true;
        c.ScoutsRefilled = true;
        return c;
    }();

    // PlaySeasonDay: each of today's games played, booked on its day and applied to both clubs
    // and their standings rows (a league without a coach).
    static int PlayDay(const std::shared_ptr<Season>& season);
    // The season's day routine on the facade's services.
    static void FinishCurrentGameDay(const std::shared_ptr<Season>& season, const GameDayServices& services);
    // The season (with its game days when asked), the profile and the last slot's summary.
    static void SaveSeasonAndPlayer(const Season& season, bool saveGameDays);
    // The finished season into the next one's offseason: titles, the history line and the year's
    // statistics, the clubs' upgrade, the profile's count, the days deleted, the restart and the
    // offseason opened, the saves, the stadiums' new season (the facade's step, given) and the
    // scouts. Nothing is guarded: a failure stops it where it is.
    static void StartNextSeason(const std::shared_ptr<Season>& season, const std::shared_ptr<SportsTeam>& coachTeam,
                                const std::function<void(const PlayerProfile&)>& startStadiumNewSeason);
};

static_assert(FacadeDaySport<HockeySport>);

} // namespace VexoEngine20
