// The season's side of the playoffs: opening them after the last regular-season day and closing
// them once the bracket has decided its final.
#include <algorithm>
#include <stdexcept>

#include "engine/core/Logger.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/sports/baseball/season/BaseballAwarder.h"
#include "engine/sports/baseball/season/BaseballPlayoffsEngine.h"
#include "engine/sports/baseball/season/BaseballSeason.h"

namespace VexoEngine20 {

void BaseballSeason::StartPlayoffs() {
    // A league the bracket cannot seed is refused before any playoff flag changes.
    BaseballPlayoffsEngine::CheckLeagueCanBeSeeded(*this);
    BaseballAwarder::VoteForTripleCrowns(*this);
    SetDraftOrder();
    Logger::Log("Starting the Playoffs");
    arePlayoffsFinished = false;
    seasonType = SEASON_TYPE_PLAYOFFS;
    PlayoffsDay = 1;
    currentPlayoffsStep = 1;
    PlayoffsChampionTeamId.clear();
    CurrentPlayoffsStep = PlayoffsStep::Wildcard;
    BaseballPlayoffsEngine::StartPlayoffs(*this);
}

void BaseballSeason::SetDraftOrder() {
    auto rows = ListTeamsStats;
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Wins < b->Wins; });
    int32_t order = 0;
    for (const auto& row : rows)
        if (auto team = GetBaseballTeamById(row->TeamId)) team->DraftOrder = order++;
}

void BaseballSeason::StartNextPlayoffsStep() {
    ++currentPlayoffsStep;
    CurrentPlayoffsStep = static_cast<PlayoffsStep>(static_cast<int32_t>(CurrentPlayoffsStep) + 1);
}

void BaseballSeason::FinishPlayoffs(PlayerProfile* player, BaseballTeam* coachTeam) {
    Logger::Log("Finishing playoffs");
    if (ListPlayoffsFinaleTeamIds.size() < 2) throw std::logic_error("BaseballSeason::FinishPlayoffs: the final has no two teams");
    const auto first = GetTeamStatsById(ListPlayoffsFinaleTeamIds[0]);
    PlayoffsChampionTeamId = first && first->PlayoffsWins == 4 ? ListPlayoffsFinaleTeamIds[0] : ListPlayoffsFinaleTeamIds[1];
    arePlayoffsFinished = true;
    if (!coachTeam) return;
    const bool isChampion = coachTeam->Id == PlayoffsChampionTeamId;
    if (player) {
        const bool reached = std::find(ListPlayoffsTeamIds.begin(), ListPlayoffsTeamIds.end(), coachTeam->Id) !=
                             ListPlayoffsTeamIds.end();
        const auto row = GetTeamStatsById(coachTeam->Id);
        player->UpdateCareerModeReputation(isChampion, reached, row ? row->Percentage() : 0.0);
    }
    MornelEngine::GetInstance().OnSeasonEnded(*coachTeam, isChampion);
}

} // namespace VexoEngine20
