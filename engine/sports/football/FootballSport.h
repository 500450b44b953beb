#pragma once
// The football row of the sports' descriptions (engine/sports/common/SportDescription.h). The
// season comes with the football season: its record and its PlayDay go here then.
#include <string_view>

#include "engine/league/SportsTeamStats.h"
#include "engine/sports/common/SportDescription.h"
#include "engine/sports/football/game/FootballGame.h"
#include "engine/sports/football/game/FootballGameScore.h"
#include "engine/sports/football/roster/FootballTeam.h"
#include "engine/sports/football/season/FootballDataContainer.h"
#include "engine/sports/football/season/FootballGameDay.h"

namespace VexoEngine20 {

struct FootballSport {
    using Game = FootballGame;
    using Team = FootballTeam;
    using Score = FootballGameScore;
    using Day = FootballGameDay;
    using TeamStats = SportsTeamStats;
    using Season = void;
    using DataContainer = FootballDataContainer;
    static constexpr VexoEngine20::DataContainer::GameType TYPE = VexoEngine20::DataContainer::GameType::Football;
    static constexpr std::string_view NAME = "football";
    static constexpr FacadeCells CELLS = [] {
        FacadeCells c;
        c.DayRoutineTakesProfile = true;
        c.EndlessSeasonFinished = true;
        c.SeasonChangeFeed = FacadeCells::Feed::OffseasonPost;
        c.StadiumAwardsDay = 14;
        c.LegendsContestDay = 4;
        return c;
    }();
};

static_assert(SportDescription<FootballSport>);

} // namespace VexoEngine20
