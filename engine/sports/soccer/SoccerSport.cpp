#include "engine/sports/soccer/SoccerSport.h"

#include "engine/sports/common/PlaySeasonDay.h"

namespace VexoEngine20 {

int SoccerSport::PlayDay(const std::shared_ptr<Season>& season) {
    SoccerSeason::TeamMap teams;
    if (season)
        for (const auto& team : season->ListTeams)
            if (team) teams.set(team->Id, team);
    return PlaySeasonDay(season, [&](SoccerGameScore& score, const auto&, const auto&) {
        season->GenerateScoreForGameScore(score, teams, std::string());
    });
}

} // namespace VexoEngine20
