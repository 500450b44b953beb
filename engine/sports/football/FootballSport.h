#pragma once
// The football row of the sports' descriptions (engine/sports/common/SportDescription.h).
#include <functional>
#include <memory>
#include <string_view>

#include "engine/league/SportsTeamStats.h"
#include "engine/sports/common/SportDescription.h"
#include "engine/sports/football/game/FootballGame.h"
#include "engine/sports/football/game/FootballGameScore.h"
#include "engine/sports/football/roster/FootballTeam.h"
#include "engine/sports/football/season/FootballDataContainer.h"
#include "engine/sports/football/season/FootballGameDay.h"
#include "engine/sports/football/season/FootballSeason.h"
#include "engine/sports/football/season/FootballVexoEngine.h"

namespace VexoEngine20 {

class PlayerProfile;
class SportsTeam;

struct FootballSport {
    using Game = FootballGame;
    using Team = FootballTeam;
    using Score = FootballGameScore;
    using Day = FootballGameDay;
    using TeamStats = SportsTeamStats;
    using Season = FootballSeason;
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

    // A day of a league without a user: the day routine with no coach and no engines.
    static int PlayDay(const std::shared_ptr<Season>& season);
    // The season's day routine on the facade's services.
    static void FinishCurrentGameDay(const std::shared_ptr<Season>& season, const GameDayServices& services);
    static void SaveSeasonAndPlayer(const Season& season, bool saveGameDays) { FootballVexoEngine::SaveSeasonAndPlayer(season, saveGameDays); }
    // The change of season; the facade gives its stadiums' new season.
    static void StartNextSeason(const std::shared_ptr<Season>& season, const std::shared_ptr<SportsTeam>& coachTeam,
                                const std::function<void(const PlayerProfile&)>& startStadiumNewSeason) {
        FootballVexoEngine::StartNextSeason(season, coachTeam, startStadiumNewSeason);
    }
};

static_assert(FacadeDaySport<FootballSport>);

} // namespace VexoEngine20
