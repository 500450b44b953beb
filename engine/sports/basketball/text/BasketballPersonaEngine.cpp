/*
 * Supplies the basketball part of the persona messages: the lineup behind the posts after a game,
 * and the texts and subjects of the MVP and DPOY awards. Init loads the persona data from its
 * resource. The posts and award messages themselves are built by AddPostsAfterGame and
 * AddGenericRewardMessage, to which the methods here pass basketball's choices.
 */
#include "engine/sports/basketball/text/BasketballPersonaEngine.h"

#include "engine/core/ConfigAsset.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/ListExtensions.h"
#include "engine/sports/basketball/game/BasketballGameScore.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"

namespace VexoEngine20 {

void BasketballPersonaEngine::Init() { personaData = ConfigAsset::Load<PersonaData>(PERSONA_RESOURCE); }

void BasketballPersonaEngine::GenerateMessagesForGame(const IStringProvider& stringProvider,
                                                      const BasketballGameScore& gameScore, const SportsTeam& homeTeam,
                                                      const SportsTeam& awayTeam, bool isPlayoffs,
                                                      const std::string& playerTeamId) {
    PlayerList lineup;
    // Any id other than the home team's selects the away team, so playerTeamId should belong to
    // one of the two. If that team is not a basketball team the lineup stays empty, and the posts
    // are still requested.
    if (const auto* basketball = dynamic_cast<const BasketballTeam*>(homeTeam.Id == playerTeamId ? &homeTeam : &awayTeam))
        for (const auto& p : basketball->GetStarters()) lineup.push_back(p);
    AddPostsAfterGame(stringProvider, gameScore, gameScore.finalHomeTeamScore, gameScore.finalVisitorTeamScore, homeTeam, awayTeam, isPlayoffs,
                      playerTeamId, lineup);
}

// Differs from the DPOY message in its text list and subject key alone; the subject is looked up
// through the provider before the call.
void BasketballPersonaEngine::AddMvpMessage(const IStringProvider& stringProvider, const BasketballPlayer& awardedPlayer,
                                            const BasketballTeam& team, IPostmanEngine& postmanEngine) {
    AddGenericRewardMessage(stringProvider, awardedPlayer, team, SportData().listMvpMessages,
                            stringProvider.GetString(MVP_SUBJECT_KEY), postmanEngine, false);
}

void BasketballPersonaEngine::AddDpoyMessage(const IStringProvider& stringProvider, const BasketballPlayer& player,
                                             const BasketballTeam& team, IPostmanEngine& postmanEngine) {
    AddGenericRewardMessage(stringProvider, player, team, SportData().listDpoyMessages,
                            stringProvider.GetString(DPOY_SUBJECT_KEY), postmanEngine, false);
}

} // namespace VexoEngine20
