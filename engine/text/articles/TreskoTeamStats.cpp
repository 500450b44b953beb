/*
 * Ranks the teams of one conference by winning percentage and derives the selected team's place
 * and its distance to the leader or the runner-up.
 */
#include "engine/text/articles/TreskoTeamStats.h"

#include <algorithm>

#include "engine/league/SportsTeam.h"
#include "engine/league/SportsTeamStats.h"

namespace VexoEngine20 {

TreskoTeamStats::TreskoTeamStats(int32_t wins, int32_t loses, int32_t rank, int32_t gb, int32_t lead,
                                 std::shared_ptr<SportsTeam> firstRankedTeam, int32_t playoffsWins,
                                 int32_t playoffsLoses)
    : wins(wins), loses(loses), PlayoffsWins(playoffsWins), PlayoffsLoses(playoffsLoses), rank(rank), gb(gb),
      lead(lead), firstRankedTeam(std::move(firstRankedTeam)) {}

TreskoTeamStats TreskoTeamStats::GetTreskoTeamStatsFromTeamStats(
    const std::vector<std::shared_ptr<SportsTeam>>& listTeams,
    const std::vector<std::shared_ptr<SportsTeamStats>>& listTeamStats, const SportsTeam& selectedTeam,
    const SportsTeamStats& selectedTeamStats) {
    struct Row {
        std::shared_ptr<SportsTeam> team;
        const SportsTeamStats* stats;
    };
    // Stands in for a team without a stats record, so that it still takes a place in the table.
    static const SportsTeamStats noGames;
    std::vector<Row> conference;
    for (const auto& team : listTeams) {
        if (!team || team->Conference != selectedTeam.Conference) continue;
        const SportsTeamStats* stats = &noGames;
        for (const auto& s : listTeamStats)
            if (s && s->TeamId == team->Id) {
                stats = s.get();
                break;
            }
        conference.push_back({team, stats});
    }
    // Stable, so teams with equal percentages keep their order from listTeams and the rank does
    // not change between calls.
    std::stable_sort(conference.begin(), conference.end(),
                     [](const Row& a, const Row& b) { return a.stats->Percentage() > b.stats->Percentage(); });

    int32_t rank = 0, gb = 0, lead = 0;
    for (size_t i = 0; i < conference.size(); ++i)
        if (conference[i].team->Id == selectedTeam.Id) rank = static_cast<int32_t>(i) + 1;
    std::shared_ptr<SportsTeam> first = conference.empty() ? nullptr : conference.front().team;
    const int32_t w = selectedTeamStats.Wins, l = selectedTeamStats.Loses;
    // Rank stays 0 if the selected team is not in the list; it is then measured against the leader
    // as well.
    if (rank != 1 && !conference.empty()) {
        const SportsTeamStats& leader = *conference.front().stats;
        // A leader at 50-30 and a team at 45-34 give (50 + 34 - 45 - 30) / 2 = 9 / 2, which is 4
        // in integers.
        gb = (leader.Wins + l - w - leader.Loses) / 2;
    } else if (conference.size() > 1) {
        const SportsTeamStats& second = *conference[1].stats;
        // Reached with rank 1, so the gap is counted from the selected team down to the second
        // one.
        lead = (w + second.Loses - second.Wins - l) / 2;
    }
    return TreskoTeamStats(w, l, rank, gb, lead, first, selectedTeamStats.PlayoffsWins,
                           selectedTeamStats.PlayoffsLoses);
}

} // namespace VexoEngine20
