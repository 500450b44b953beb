/*
 * Hands the rival team one player from the prepared free agents, either the best rated as the
 * renamed veteran star or a random one. The choice is made on the shared list, the changes on a
 * clone, and the store is reset at the end whether or not somebody was found.
 */
#include "engine/sports/football/season/FootballNeverendingEngine.h"

#include <memory>

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/league/SportsContract.h"
#include "engine/league/SportsTeam.h"
#include "engine/sports/football/roster/FootballPlayer.h"
#include "engine/sports/football/season/FootballDataContainer.h"
#include "platform/serialization/RecordOps.h"

namespace VexoEngine20 {

void FootballNeverendingEngine::GiveFreeAgentToRival(SportsTeam& rivalTeam, bool star, int contractYears) {
    auto& store = FootballDataContainer::Instance();
    const auto* freeAgents = store.getExistingPlayers().find(FREE_AGENTS_KEY);
    FootballTeam::PlayerPtr chosen;
    if (freeAgents && !freeAgents->empty()) {
        if (star) {
            // Only a strictly higher rating replaces the choice, so the first of equally rated
            // players wins.
            for (const auto& p : *freeAgents)
                if (p && (!chosen || p->GetPlayerRating() > chosen->GetPlayerRating())) chosen = p;
        } else {
            chosen = ListExtensions::Sample(*freeAgents);
        }
    }
    // The prepared players are shared: the rival gets a copy of his own.
    if (chosen) {
        auto player = Platform::DeepClone(*chosen);
        player->Id = RandomExtension::GenerateId();
        if (star) {
            // The veteran's name is also his unique id: he counts as a legend.
            player->Name = VANTREL_STAR_NAME;
            player->UniqueId = VANTREL_STAR_NAME;
            player->Age = VANTREL_STAR_AGE;
        }
        player->CurrentContract = std::make_shared<SportsContract>(contractYears, 0, false, false);
        rivalTeam.AddNewPlayer(player, false);
    }
    // Comes last because freeAgents points into the store's own data.
    store.ResetExistingPlayers();
}

} // namespace VexoEngine20
