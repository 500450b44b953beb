/*
 * Lists the saved fields of a football year's history entry and fills the entry from a finished
 * season: the standings rows first, then the coach of the year, then the MVP with the team that
 * holds him at that moment.
 */
#include "engine/sports/football/season/FootballHistory.h"

#include "engine/sports/football/season/FootballSeason.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void FootballPlayerAndTeamIds::Visit(Platform::Archive& a) {
    a.Field("Item1", Item1);
    a.Field("Item2", Item2);
}

void FootballHistory::Visit(Platform::Archive& a) {
    SportsSeasonHistory::Visit(a);
    a.Field("ListTeamStats", ListTeamStats);
    a.Field("MvpAndTeamId", MvpAndTeamId);
    a.Field("MvpName", MvpName);
}

void FootballHistory::SetSeasonStats(const FootballSeason& season) {
    // Copies: the season's rows are reset at its restart.
    ListTeamStats.clear();
    for (const auto& row : season.ListTeamsStats)
        if (row) ListTeamStats.push_back(std::make_shared<SportsTeamStats>(*row));
    if (const auto coachTeam = season.getTeamById(season.CoachYearTeamId)) SetCoachOfYear(*coachTeam);
    // The coach of the year is set above this return, so a year without an MVP still gets one.
    if (season.MvpId.empty()) return;
    if (const auto team = season.GetPlayerTeamById(season.MvpId)) {
        MvpAndTeamId = std::make_shared<FootballPlayerAndTeamIds>(season.MvpId, team->Id);
        if (const auto mvp = team->getFootballPlayerById(season.MvpId)) MvpName = mvp->Name;
    }
}

} // namespace VexoEngine20
