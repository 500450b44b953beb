#pragma once
// The baseball row of the sports' descriptions (engine/sports/common/SportDescription.h).
#include <memory>
#include <string_view>

#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/season/BaseballGameDay.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/season/BaseballSeasonDriver.h"
#include "engine/sports/common/SportDescription.h"

namespace VexoEngine20 {

struct BaseballSport {
    using Game = BaseballGame;
    using Team = BaseballTeam;
    using Score = BaseballGameScore;
    using Day = BaseballGameDay;
    using TeamStats = SportsTeamStats;
    using Season = BaseballSeason;
    using DataContainer = BaseballDataContainer;
    static constexpr VexoEngine20::DataContainer::GameType TYPE = VexoEngine20::DataContainer::GameType::Baseball;
    static constexpr std::string_view NAME = "baseball";
    static constexpr FacadeCells CELLS = [] {
        FacadeCells c;
        c.RateAppMessageOnDayTen = true;
        c.EndlessSeasonFinished = true;
        c.YearlyStatsHistory = true;
        c.SaverDeletesAllGameDays = true;
        c.SeasonChangeFeed = FacadeCells::Feed::ClearedThenOffseasonPost;
        c.ScoutsRefilled = true;
        c.FrontOfficeSeasonEnd = true;
        c.ChroniclesCleared = true;
        c.PlayoffsCountAsRivalry = true;
        c.ChefChallengeStep = true;
        return c;
    }();

    static int PlayDay(const std::shared_ptr<Season>& season) { return BaseballSeasonDriver::PlayDay(season); }
};

static_assert(SeasonSport<BaseballSport>);

} // namespace VexoEngine20
