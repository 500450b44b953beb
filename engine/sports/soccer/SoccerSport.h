#pragma once
// The soccer row of the sports' descriptions (engine/sports/common/SportDescription.h).
#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/sports/common/SportDescription.h"
#include "engine/sports/soccer/game/SoccerGame.h"
#include "engine/sports/soccer/game/SoccerGameScore.h"
#include "engine/sports/soccer/roster/SoccerTeam.h"
#include "engine/sports/soccer/season/SoccerDataContainer.h"
#include "engine/sports/soccer/season/SoccerGameDay.h"
#include "engine/sports/soccer/season/SoccerSeason.h"
#include "engine/sports/soccer/season/SoccerTeamStats.h"
#include "engine/sports/soccer/season/SoccerVexoEngine.h"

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
        c.LegendsContestDay = 11;
        c.StreakIgnoresSlash = true;
        return c;
    }();

    // PlaySeasonDay: each of today's matches of a league without a user played and applied to
    // the teams, their Elo and the table.
    static int PlayDay(const std::shared_ptr<Season>& season);
    // The season's day routine on the facade's services, synchronously on the caller's thread.
    static void FinishCurrentGameDay(const std::shared_ptr<Season>& season, const GameDayServices& services);
    static void SaveSeasonAndPlayer(const Season& season, bool saveGameDays) { SoccerVexoEngine::SaveSeasonAndPlayer(season, saveGameDays); }
    // The season change, forwarded to the soccer driver; the stadiums' new season is the facade's.
    static void StartNextSeason(const std::shared_ptr<Season>& season, const std::shared_ptr<SportsTeam>& coachTeam,
                                const SoccerVexoEngine::StadiumSeasonStart& startStadiumNewSeason) {
        if (!season) throw std::invalid_argument("soccer season change: no season");
        SoccerVexoEngine::StartNextSeason(*season, coachTeam, startStadiumNewSeason);
    }
};

static_assert(FacadeDaySport<SoccerSport>);

} // namespace VexoEngine20
