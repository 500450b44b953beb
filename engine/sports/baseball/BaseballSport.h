#pragma once
// The baseball row of the sports' descriptions (engine/sports/common/SportDescription.h).
#include <memory>
#include <string_view>

#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/baseball/roster/BaseballMinorTeam.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/season/BaseballGameDay.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/season/BaseballSeasonDriver.h"
#include "engine/sports/baseball/season/BaseballSeasonHistory.h"
#include "engine/sports/baseball/season/BaseballVexoEngine.h"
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
    using History = BaseballSeasonHistory;
    using MinorTeam = BaseballMinorTeam;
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
    // The season's day routine: until the league has its full day loop, the driver's day (its
    // games, the standings, the bracket and the save); the services are not read yet.
    static void FinishCurrentGameDay(const std::shared_ptr<Season>& season, const GameDayServices&) {
        BaseballSeasonDriver::PlayDay(season);
    }
    // The season change's own steps.
    template <class T = Season>
    static void AddTeamTitlesAtSeasonEnd(T& season, Team* coachTeam, IPostmanEngine* postmanEngine) {
        if constexpr (requires { season.AddTeamTitlesAtSeasonEnd(coachTeam, postmanEngine); })
            season.AddTeamTitlesAtSeasonEnd(coachTeam, postmanEngine);
    }
    static void UpgradeTeamsAfterSeason(Season& season, const std::string&) { season.UpgradeTeamsAfterSeason(false); }
    static void RestartSeason(Season& season) { season.RestartSeason(); }
    static void StartOffseason(Season& season, const std::string& coachTeamId, IPostmanEngine* postmanEngine) {
        season.StartOffseason(coachTeamId, postmanEngine);
    }
    static void SaveSeasonAndPlayer(const Season& season, bool saveGameDays) {
        BaseballVexoEngine::SaveSeasonAndPlayer(season, saveGameDays);
    }
};

static_assert(FacadeSeasonChangeSport<BaseballSport>);

} // namespace VexoEngine20
