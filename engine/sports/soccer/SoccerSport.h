#pragma once
// The soccer row of the sports' descriptions (engine/sports/common/SportDescription.h).
#include <memory>
#include <string_view>

#include "engine/sports/common/SportDescription.h"
#include "engine/sports/soccer/game/SoccerGame.h"
#include "engine/sports/soccer/game/SoccerGameScore.h"
#include "engine/sports/soccer/roster/SoccerTeam.h"
#include "engine/sports/soccer/season/SoccerDataContainer.h"
#include "engine/sports/soccer/season/SoccerGameDay.h"
#include "engine/sports/soccer/season/SoccerSeason.h"
#include "engine/sports/soccer/season/SoccerTeamStats.h"

namespace VexoEngine20 {

struct SoccerSport {
    using Game = SoccerGame;
    using Team = SoccerTeam;
    using Score = SoccerGameScore;
    using Day = SoccerGameDay;
    using TeamStats = SoccerTeamStats;
    using Season = SoccerSeason;
    using DataContainer = SoccerDataContainer;
    static constexpr VexoEngine20::DataContainer::GameType TYPE = VexoEngine20::DataContainer::GameType::Soccer;
    static constexpr std::string_view NAME = "soccer";
    static constexpr FacadeCells CELLS = [] {
        FacadeCells c;
        c.DayOnWorker = false;
        c.ForwardedToSportDriver = true;
        c.YearlyStatsHistory = true;
        c.TeamUpgradeTakesUserTeam = true;
        return c;
    }();

    // PlaySeasonDay: each of today's matches of a league without a user played and applied to
    // the teams, their Elo and the table.
    static int PlayDay(const std::shared_ptr<Season>& season);
};

static_assert(SeasonSport<SoccerSport>);

} // namespace VexoEngine20
