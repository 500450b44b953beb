/*
 * Turns one finished game into an article by gathering both teams, their stats rows and a random
 * reporter, then passing them to the article engine. The result is the game's id, or an empty
 * string when no article was asked for.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/league/SportsTeam.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/season/BaseballSeasonVoices.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/articles/TreskoTeamStats.h"
#include "engine/text/feed/IPersonaEngine.h"
#include "engine/text/feed/PersonaData.h"

namespace VexoEngine20 {

std::string BaseballSeason::WriteGameRecap(const BaseballGameScore& score, ITreskoEngine& treskoEngine, IPersonaEngine& personaEngine) {
    // A game without hit results on either side has nothing to recount.
    if (score.HomeHitResults.empty() && score.VisitorHitResults.empty()) return {};
    const auto winner = GetBaseballTeamById(score.GetWinnerTeamId());
    const auto loser = GetBaseballTeamById(score.GetLoserTeamId());
    const auto winnerStats = TeamStatsById(score.GetWinnerTeamId());
    const auto loserStats = TeamStatsById(score.GetLoserTeamId());
    const auto reporter = personaEngine.GetRandomReporter();
    if (!winner || !loser || !winnerStats || !loserStats || !reporter) return {};
    // A vector of derived pointers does not convert to one of base pointers, so both lists are
    // copied element by element; the teams themselves are shared.
    const std::vector<std::shared_ptr<SportsTeam>> teams(ListTeams.begin(), ListTeams.end());
    const std::vector<std::shared_ptr<SportsTeamStats>> stats(ListTeamsStats.begin(), ListTeamsStats.end());
    treskoEngine.CreateArticleAboutGamescore(this, score, *winner, *loser,
                                             TreskoTeamStats::GetTreskoTeamStatsFromTeamStats(teams, stats, *winner, *winnerStats),
                                             TreskoTeamStats::GetTreskoTeamStatsFromTeamStats(teams, stats, *loser, *loserStats),
                                             *reporter, true);
    // Must follow the article's creation: the voices mark an id as seen before looking it up, so
    // an early call would leave the recap uncounted for good.
    BaseballSeasonVoices::OnRecapWritten(*this, score.id);
    return score.id;
}

} // namespace VexoEngine20
