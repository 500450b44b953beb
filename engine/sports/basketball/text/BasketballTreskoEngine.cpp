/*
 * Gives the shared article writer a basketball player's position, or -1 for a player of any other
 * type.
 */
#include "engine/sports/basketball/text/BasketballTreskoEngine.h"

#include "engine/sports/basketball/roster/BasketballPlayer.h"

namespace VexoEngine20 {

int32_t BasketballTreskoEngine::PositionOf(const SportsPlayer& player) const {
    const auto* basketball = dynamic_cast<const BasketballPlayer*>(&player);
    return basketball ? basketball->Position : -1;
}

} // namespace VexoEngine20
