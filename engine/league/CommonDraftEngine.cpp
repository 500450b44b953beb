/*
 * Holds two draft rules that do not depend on the sport: the order in which teams pick, and the
 * credit a university gets for a drafted player. Both are static and keep no state; the first
 * returns a new list, while the second changes the university that UniversityEngine finds.
 */
#include "engine/league/CommonDraftEngine.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/league/Season.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/SportsTeam.h"
#include "engine/league/SportsTeamStats.h"
#include "engine/league/universities/UniversityEngine.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

CommonDraftEngine::TeamList CommonDraftEngine::GetSortedTeamsForDraft(const Season& season, const TeamList& listTeams) {
    TeamList sorted;
    for (const auto& team : listTeams)
        if (team) sorted.push_back(team);
    if (sorted.empty()) return sorted;
    // The first team that is not null decides for the whole list which of the two orders is used.
    if (sorted.front()->DraftOrder < 0) {
        std::vector<std::pair<double, std::shared_ptr<SportsTeam>>> keyed;
        keyed.reserve(sorted.size());
        for (const auto& team : sorted) {
            const auto stats = season.GetTeamStatsById(team->Id);
            // Each record is read once, before sorting. A team without stats counts as 0.0 and so
            // picks among the worst.
            keyed.emplace_back(stats ? stats->Percentage() : 0.0, team);
        }
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        sorted.clear();
        for (auto& [key, team] : keyed) sorted.push_back(std::move(team));
        return sorted;
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->DraftOrder < b->DraftOrder; });
    return sorted;
}

void CommonDraftEngine::AddUniversityDraftedPlayer(const SportsPlayer& player) {
    auto university = UniversityEngine::GetInstance().GetUniversityById(player.UniversityId);
    if (!university) {
        Logger::LogWarning("CommonDraftEngine: drafted player " + player.Id + " comes from no known university (" +
                           std::to_string(player.UniversityId) + ")");
        return;
    }
    const double u = RandomExtension::NextDouble(0.75, 1.25);
    // The fraction is dropped: a rating of 75 with a factor of 0.9 gives 67.5, so 67 points.
    university->AddRankingPoints(Platform::TruncateToInt(u * player.GetPlayerRating()));
    ++university->DraftedPlayers;
}

} // namespace VexoEngine20
