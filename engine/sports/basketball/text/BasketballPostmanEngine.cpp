/*
 * Tells the base inbox which teams and players are basketball ones, by testing their run-time type
 * with a cast.
 */
#include "engine/sports/basketball/text/BasketballPostmanEngine.h"

#include "engine/sports/basketball/roster/BasketballTeam.h"

namespace VexoEngine20 {

bool BasketballPostmanEngine::IsOwnTeam(const SportsTeam& team) const { return dynamic_cast<const BasketballTeam*>(&team); }

bool BasketballPostmanEngine::IsOwnPlayer(const SportsPlayer& player) const {
    return dynamic_cast<const BasketballPlayer*>(&player);
}

} // namespace VexoEngine20
