/*
 * Answers the shared league code's questions about basketball by casting its general teams and
 * players to the basketball types; an object of another sport yields an empty list, a 0 or no
 * change.
 */
#include "engine/sports/basketball/season/BasketballLeagueRules.h"

#include "engine/league/universities/UniversityData.h"
#include "engine/sports/basketball/roster/BasketballPlayer.h"
#include "engine/sports/basketball/roster/BasketballRatingHelper.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"

namespace VexoEngine20 {

std::vector<std::shared_ptr<SportsPlayer>> BasketballLeagueRules::GetMvpCandidates(const SportsTeam& team) const {
    std::vector<std::shared_ptr<SportsPlayer>> players;
    if (const auto* t = dynamic_cast<const BasketballTeam*>(&team)) players.assign(t->ListPlayers.begin(), t->ListPlayers.end());
    return players;
}

std::vector<std::shared_ptr<SportsPlayer>> BasketballLeagueRules::GetAllStarCandidates(const SportsTeam& team) const {
    return GetMvpCandidates(team);
}

// Not rounded, unlike BasketballDraftClass::GetDraftRating, which cuts the same grade to a whole
// number.
double BasketballLeagueRules::GetDraftRating(const SportsPlayer& player) const {
    if (const auto* p = dynamic_cast<const BasketballPlayer*>(&player)) return BasketballRatingHelper::GetDraftRating(*p);
    return 0;
}

// Each call adds to the player's current values, so calling it twice for one player doubles the
// bonus: a field goal base of 0.45 becomes 0.46, then 0.47. An unknown strategy changes nothing.
void BasketballLeagueRules::ApplySpecialtyOnPlayer(SportsPlayer& player, int strategy) const {
    auto* p = dynamic_cast<BasketballPlayer*>(&player);
    if (!p) return;
    switch (strategy) {
    case UniversityData::STRATEGY_SHOOTING: p->BaseFieldGoalPercentage += 0.01; break;
    case UniversityData::STRATEGY_REBOUNDS: p->BaseDefenseReboundsPerGame += 0.5; break;
    case UniversityData::STRATEGY_ASSISTS: p->BaseAssistsPerGame += 0.2; break;
    case UniversityData::STRATEGY_DEFENSE: p->DefenseRating += 5; break;
    default: break;
    }
}

} // namespace VexoEngine20
