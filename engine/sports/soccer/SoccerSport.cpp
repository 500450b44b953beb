/*
 * Runs a soccer match day for the shared sports code: PlayDay simulates the day's matches through
 * PlaySeasonDay, and FinishCurrentGameDay unpacks the services for the season's own routine and
 * then saves the feed.
 */
#include "engine/sports/soccer/SoccerSport.h"

#include "engine/sports/common/PlaySeasonDay.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "engine/features/INeverendingEngine.h"

#include <stdexcept>

namespace VexoEngine20 {

int SoccerSport::PlayDay(const std::shared_ptr<Season>& season) {
    // Index of the teams by id, built once and reused for each score of the day; null entries are
    // left out.
    SoccerSeason::TeamMap teams;
    if (season)
        for (const auto& team : season->ListTeams)
            if (team) teams.set(team->Id, team);
    return PlaySeasonDay(season, [&](SoccerGameScore& score, const auto&, const auto&) {
        season->GenerateScoreForGameScore(score, teams, std::string());
    });
}

void SoccerSport::FinishCurrentGameDay(const std::shared_ptr<Season>& season, const GameDayServices& services) {
    if (!season) throw std::invalid_argument("soccer game day: no season");
    // The engines go in as raw pointers, null where a service is absent; the services object keeps
    // ownership for the whole call.
    season->FinishCurrentGameDay(services.StringProvider, services.PlayerTeamId, services.PersonaEngine.get(), services.TreskoEngine.get(),
                                 services.PostmanEngine.get(), services.AnalyticsSender, services.NeverendingEngine.get());
    // Posts made without their own save (the award posts) land with the day, not with a later post.
    if (services.PersonaEngine) services.PersonaEngine->SaveMessages();
}

} // namespace VexoEngine20
