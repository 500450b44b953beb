#include "engine/sports/soccer/SoccerSport.h"

#include <stdexcept>

namespace VexoEngine20 {

int SoccerSport::PlayDay(const std::shared_ptr<Season>& season) {
    if (!season) throw std::invalid_argument("SoccerSport::PlayDay: no season");
    if (season->IsSeasonComplete()) throw std::logic_error("SoccerSport::PlayDay: the season is over");
    int played = 0;
    if (const auto day = season->CurrentGameDay()) {
        SoccerSeason::TeamMap teams;
        for (const auto& team : season->ListTeams)
            if (team) teams.set(team->Id, team);
        for (const auto& score : day->GetListGameScores()) {
            if (!score || !score->Summary.empty()) continue;
            if (!teams.find(score->homeTeamId) || !teams.find(score->visitorTeamId))
                throw std::runtime_error("game day " + day->id + " names a team the league does not have: " +
                                         (teams.find(score->homeTeamId) ? score->visitorTeamId : score->homeTeamId));
            season->GenerateScoreForGameScore(*score, teams, std::string());
            ++played;
        }
    }
    ++season->CurrentDay;
    season->SaveGamedays();
    return played;
}

} // namespace VexoEngine20
