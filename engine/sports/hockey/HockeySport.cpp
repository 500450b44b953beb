#include "engine/sports/hockey/HockeySport.h"

#include "engine/sports/common/PlaySeasonDay.h"

namespace VexoEngine20 {

int HockeySport::PlayDay(const std::shared_ptr<Season>& season) {
    HockeySeason::TeamMap teams;
    for (const auto& team : season ? season->ListTeams : std::vector<HockeySeason::TeamPtr>{})
        if (team && !teams.contains(team->Id)) teams.set(team->Id, team);
    return PlaySeasonDay(season, [&](HockeyGameScore& score, const auto&, const auto&) {
        season->GenerateScoreForGameScore(score, teams, std::string());
    });
}

} // namespace VexoEngine20
