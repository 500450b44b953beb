/*
 * Builds one year's table of player lines from a season and passes it through an archive. The
 * constructor walks the clubs in league order and hands their players, with the club's id, to
 * AddLine, which keeps one entry per player id.
 */
#include "engine/sports/hockey/season/HockeySeasonStatsHistory.h"

#include "engine/sports/hockey/roster/HockeyPlayer.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

HockeySeasonStatsHistory::HockeySeasonStatsHistory(const HockeySeason& season, int year, const std::string& coachTeamId,
                                                   const std::vector<std::shared_ptr<HockeyPlayer>>& coachMinorPlayers)
    : Year(year) {
    for (const auto& team : season.ListTeams) {
        if (!team) continue;
        for (const auto& p : team->ListPlayers) AddLine(p, team->Id);
        // When no club of the season has this id, the minor-team players get no line.
        if (team->Id == coachTeamId)
            for (const auto& p : coachMinorPlayers) AddLine(p, team->Id);
    }
}

void HockeySeasonStatsHistory::AddLine(const std::shared_ptr<HockeyPlayer>& player, const std::string& teamId) {
    // Leaving a known id alone lets the walk order decide: a minor-team player already met on an
    // earlier club stays under that club.
    if (!player || MapPlayerIdAndHistory.contains(player->Id)) return;
    MapPlayerIdAndHistory.set(player->Id, std::make_shared<HockeyPlayerHistory>(*player, teamId));
}

void HockeySeasonStatsHistory::Visit(Platform::Archive& a) {
    a.Field("Year", Year);
    a.Field("MapPlayerIdAndHistory", MapPlayerIdAndHistory);
}

} // namespace VexoEngine20
