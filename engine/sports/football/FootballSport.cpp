/*
 * Plays one football game day in two ways. PlayDay runs the unplayed games of the current day with
 * no persona engine, moves the season to the next day and saves the game days.
 * FinishCurrentGameDay passes the facade's services to the season's own day routine. Both throw
 * std::invalid_argument when there is no season.
 */
#include "engine/sports/football/FootballSport.h"

#include <stdexcept>

#include "engine/sports/football/season/FootballDataContainer.h"
#include "engine/text/feed/BasePersonaEngine.h"

namespace VexoEngine20 {

int FootballSport::PlayDay(const std::shared_ptr<Season>& season) {
    // The shared day of a league without a user, on the score's own spelling of its summary.
    if (!season) throw std::invalid_argument("PlayDay: no season");
    // Checked before anything changes, so a finished season keeps its CurrentDay.
    if (season->IsSeasonComplete()) throw std::logic_error("PlayDay: the season is over");
    FootballSeason::TeamMap teams;
    for (const auto& team : season->ListTeams)
        if (team && !teams.contains(team->Id)) teams.set(team->Id, team);
    // The same catalogue of plays serves all of the day's games.
    const auto& strategies = FootballDataContainer::Instance().GetGameStrategies();
    int played = 0;
    if (const auto day = season->CurrentGameDay()) {
        for (const auto& score : day->GetListGameScores()) {
            // A filled summary marks a game as played, so it is skipped and not counted.
            if (!score || !score->summary.empty()) continue;
            if (!teams.contains(score->homeTeamId) || !teams.contains(score->visitorTeamId))
                throw std::runtime_error("game day " + day->id + " names a team the league does not have: " +
                                         (teams.contains(score->homeTeamId) ? score->visitorTeamId : score->homeTeamId));
            season->GenerateScoreForGameScore(*score, teams, std::string(), nullptr, strategies, nullptr);
            ++played;
        }
    }
    // The day advances even when no game was played, but not when an unknown team made the loop
    // throw.
    ++season->CurrentDay;
    season->SaveGamedays();
    return played;
}

void FootballSport::FinishCurrentGameDay(const std::shared_ptr<Season>& season, const GameDayServices& services) {
    if (!season) throw std::invalid_argument("football game day: no season");
    season->FinishCurrentGameDay(services.StringProvider, services.PlayerTeamId, services.PersonaEngine.get(), services.TreskoEngine.get(),
                                 services.PostmanEngine.get(), services.NeverendingEngine.get(), services.AnalyticsSender, services.Player);
}

} // namespace VexoEngine20
