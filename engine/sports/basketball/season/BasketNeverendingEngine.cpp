/*
 * Gives a rival team a player copied from the prepared free agents, either the best rated one
 * under the star's fixed identity or a random one. The rosters come from the basketball data
 * container, and its cached copy is dropped at the end of each call, so a later request reads them
 * again.
 */
#include "engine/sports/basketball/season/BasketNeverendingEngine.h"

#include <memory>

#include "engine/core/RandomExtension.h"
#include "engine/league/SportsContract.h"
#include "engine/league/SportsTeam.h"
#include "engine/sports/basketball/roster/BasketballPlayer.h"
#include "engine/sports/basketball/season/BasketballDataContainer.h"
#include "platform/serialization/RecordOps.h"

namespace VexoEngine20 {

void BasketNeverendingEngine::GiveFreeAgentToRival(SportsTeam& rivalTeam, bool star, int contractYears) {
    auto& store = BasketballDataContainer::Instance();
    // Holding this pointer keeps the map alive while freeAgents points into it.
    const auto rosters = store.getExistingPlayers();
    const auto* freeAgents = rosters ? rosters->find(BasketballDataContainer::FREE_AGENTS_KEY) : nullptr;
    std::shared_ptr<BasketballPlayer> chosen;
    if (freeAgents && !freeAgents->empty()) {
        if (star) {
            // The strict comparison leaves the earlier of two equally rated players chosen.
            for (const auto& p : *freeAgents)
                if (p && (!chosen || p->GetPlayerRating() > chosen->GetPlayerRating())) chosen = p;
        } else {
            chosen = RandomExtension::GetRandomElementOfList(*freeAgents);
        }
    }
    // The stored rosters are shared: the rival gets a copy of his own.
    if (chosen) {
        auto player = Platform::DeepClone(*chosen);
        // The clone carries the prepared player's id, so it needs one of its own.
        player->Id = RandomExtension::GenerateId();
        if (star) {
            // The star's whole name is also his unique id: he counts as a legend.
            player->FirstName = VANTREL_STAR_FIRST_NAME;
            player->Name = VANTREL_STAR_FAMILY_NAME;
            player->UniqueId = VANTREL_STAR_FIRST_NAME + " " + VANTREL_STAR_FAMILY_NAME;
            player->Age = VANTREL_STAR_AGE;
        }
        player->CurrentContract = std::make_shared<SportsContract>(contractYears, 0, false, false);
        rivalTeam.AddNewPlayer(player, false);
    }
    // Runs even when nobody was chosen.
    store.ResetExistingPlayers();
}

} // namespace VexoEngine20
