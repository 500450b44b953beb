/*
 * Answers the shared league code by narrowing each player to HockeyPlayer; one of another sport
 * grades 0 and counts as neither offensive nor defensive.
 */
#include "engine/sports/hockey/season/HockeyLeagueRules.h"

#include "engine/sports/hockey/roster/HockeyPlayer.h"
#include "engine/sports/hockey/season/HockeyDraftClass.h"

namespace VexoEngine20 {

// The grade is a whole number, widened to double without loss.
double HockeyLeagueRules::GetDraftRating(const SportsPlayer& player) const { return HockeyDraftClass::GetDraftRating(player); }

bool HockeyLeagueRules::IsOffensivePlayer(const SportsPlayer& player) const {
    const auto* hockey = dynamic_cast<const HockeyPlayer*>(&player);
    return hockey && hockey->IsOffensivePlayer();
}

bool HockeyLeagueRules::IsDefensivePlayer(const SportsPlayer& player) const {
    const auto* hockey = dynamic_cast<const HockeyPlayer*>(&player);
    return hockey && hockey->IsDefensivePlayer();
}

} // namespace VexoEngine20
