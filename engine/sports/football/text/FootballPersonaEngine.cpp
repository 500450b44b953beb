/*
 * Loads the football post templates and turns a finished game or an MVP award into feed posts. The
 * wording and posting are left to the base engine's helpers; the code here picks football's inputs
 * for them, namely the offensive lineup, the final scores and the MVP templates.
 */
#include "engine/sports/football/text/FootballPersonaEngine.h"

#include <algorithm>

#include "engine/core/ConfigAsset.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/ListExtensions.h"
#include "engine/sports/football/game/FootballGameScore.h"
#include "engine/sports/football/roster/FootballTeam.h"

namespace VexoEngine20 {

void FootballPersonaEngine::Init() { personaData = ConfigAsset::Load<PersonaData>(PERSONA_RESOURCE); }

void FootballPersonaEngine::generateMessagesForGame(const IStringProvider& stringProvider, const FootballGameScore& gameScore,
                                                    const SportsTeam& homeTeam, const SportsTeam& awayTeam, bool isPlayoffs,
                                                    const std::string& playerTeamId) {
    // The home team is used when its id equals playerTeamId, otherwise the away team. If the
    // chosen team is not a FootballTeam the cast gives null and the lineup stays empty, but the
    // posts are still requested.
    PlayerList lineup;
    if (const auto* football = dynamic_cast<const FootballTeam*>(homeTeam.Id == playerTeamId ? &homeTeam : &awayTeam))
        for (const auto& p : football->GetListPlayersOnOffense(false)) lineup.push_back(p);
    // Scores go in home, visitor order to match the two teams after them.
    AddPostsAfterGame(stringProvider, gameScore, gameScore.finalHomeTeamScore, gameScore.finalVisitorTeamScore, homeTeam, awayTeam, isPlayoffs,
                      playerTeamId, lineup);
}

void FootballPersonaEngine::AddMvpMessage(const IStringProvider& stringProvider, const FootballPlayer& player, const FootballTeam& team,
                                          IPostmanEngine& postmanEngine) {
    AddGenericRewardMessage(stringProvider, player, team, SportData().listMvpMessages, stringProvider.GetString(MVP_SUBJECT_KEY),
                            postmanEngine, false);
}

} // namespace VexoEngine20
