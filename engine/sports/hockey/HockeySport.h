#pragma once
// The hockey row of the sports' descriptions (engine/sports/common/SportDescription.h). The
// hockey store comes with the hockey season's day loop; until then the row names none.
#include <memory>
#include <string_view>

#include "engine/sports/common/SportDescription.h"
#include "engine/sports/hockey/game/HockeyGame.h"
#include "engine/sports/hockey/game/HockeyGameScore.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"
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
    using DataContainer = void;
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

    // PlaySeasonDay: each of today's games played to its end and booked on its day (the standings
    // and the bracket come with the season's own day loop).
    static int PlayDay(const std::shared_ptr<Season>& season);
};

static_assert(SeasonSport<HockeySport>);

} // namespace VexoEngine20
