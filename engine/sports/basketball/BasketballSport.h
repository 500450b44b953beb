#pragma once
// The basketball row of the sports' descriptions (engine/sports/common/SportDescription.h).
#include <memory>
#include <string_view>

#include "engine/league/SportsTeamStats.h"
#include "engine/sports/basketball/game/BasketballGame.h"
#include "engine/sports/basketball/game/BasketballGameScore.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"
#include "engine/sports/basketball/season/BasketballDataContainer.h"
#include "engine/sports/basketball/season/BasketballGameDay.h"
#include "engine/sports/basketball/season/BasketballSeason.h"
#include "engine/sports/common/SportDescription.h"

namespace VexoEngine20 {

struct BasketballSport {
    using Game = BasketballGame;
    using Team = BasketballTeam;
    using Score = BasketballGameScore;
    using Day = BasketballGameDay;
    using TeamStats = SportsTeamStats;
    using Season = BasketballSeason;
    using DataContainer = BasketballDataContainer;
    static constexpr VexoEngine20::DataContainer::GameType TYPE = VexoEngine20::DataContainer::GameType::Basketball;
    static constexpr std::string_view NAME = "basketball";
    static constexpr FacadeCells CELLS = [] {
        FacadeCells c;
        c.TeamTitlesAtSeasonEnd = false;
        c.HistoryStatistics = false;
        c.TeamUpgradeTakesUserTeam = true;
        c.SeasonChangeFeed = FacadeCells::Feed::OffseasonPost;
        c.MyPlayerSeasonEnd = false;
        return c;
    }();
    // A day of a league without a user: today's unplayed games, then the next day, days saved.
    // No season, a complete season and a game of a team the league does not have are refused.
    static int PlayDay(const std::shared_ptr<Season>& season);
};

static_assert(SeasonSport<BasketballSport>);

} // namespace VexoEngine20
