#pragma once
// The basketball row of the sports' descriptions (engine/sports/common/SportDescription.h).
#include <functional>
#include <memory>
#include <string>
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
    // The season's day routine on the facade's services (the feed as the basketball feed).
    static void FinishCurrentGameDay(const std::shared_ptr<Season>& season, const GameDayServices& services);
    // The store's season (with its game days when asked), the profile and the last slot's summary.
    static void SaveSeasonAndPlayer(const Season& season, bool saveGameDays);
    // The finished season into the next one's offseason: the history record, the teams' and the
    // farm team's upgrades, one season more on the profile, the days deleted, the restart, the
    // offseason opened and saved, the stadiums' new season (the facade's step, handed in), the
    // offseason post and the last save. Unguarded: a failure stops it where it is.
    using StadiumNewSeason = std::function<void(const PlayerProfile&)>;
    static void StartNextSeason(const std::shared_ptr<Season>& season, const std::shared_ptr<SportsTeam>& coachTeam,
                                const StadiumNewSeason& startStadiumNewSeason);
    // One day of the offseason, then, once its 32 days are over, its end and spring training.
    // False when the season is not in its offseason. `userTeamId` is the team the user manages
    // (the profile's); a headless run passes none, and every team then bids, signs and fills its
    // roster by the league's rules.
    static bool AdvanceOffseasonDay(const std::shared_ptr<Season>& season);
    static bool AdvanceOffseasonDay(const std::shared_ptr<Season>& season, const std::string& userTeamId);
    // The draft, for a league whose every pick is made by the league's rule (a headless run): on
    // the first day of a regular season a new class of prospects (saved, scouted day by day);
    // once the draft opens, every team in draft order takes its prospect of each round, on a
    // rookie contract. Returns the picks made (0 on any other day).
    static void PrepareDraftClass(const std::shared_ptr<Season>& season);
    static int HoldDraftIfOpen(const std::shared_ptr<Season>& season);
    static constexpr int32_t ROOKIE_CONTRACT_YEARS = 3;
};

static_assert(FacadeDaySport<BasketballSport>);

} // namespace VexoEngine20
