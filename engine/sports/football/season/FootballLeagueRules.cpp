#include "engine/sports/football/season/FootballLeagueRules.h"

#include <algorithm>

#include "engine/league/universities/UniversityData.h"
#include "engine/sports/football/roster/FootballPlayer.h"
#include "engine/sports/football/roster/FootballRatingHelper.h"

namespace VexoEngine20 {

double FootballLeagueRules::GetDraftRating(const SportsPlayer& player) const {
    if (const auto* p = dynamic_cast<const FootballPlayer*>(&player)) return FootballRatingHelper::GetDraftRating(*p);
    return 0;
}

void FootballLeagueRules::ApplySpecialtyOnPlayer(SportsPlayer& player, int strategy) const {
    auto* p = dynamic_cast<FootballPlayer*>(&player);
    if (!p) return;
    // Fewer tries for the same makes is the better rate the specialty stands for; fewer tries than
    // makes would be a rate above one (or a negative count for a player who never tried).
    const auto fewerTries = [](int32_t& tries, int32_t makes, int32_t by) { tries = std::max(makes, tries - by); };
    if (p->isOffensive()) {
        switch (strategy) {
        case UniversityData::STRATEGY_SHOOTING:
            if (p->careerPassingAttempts > 0) fewerTries(p->careerPassingAttempts, p->careerPassingMade, 25);
            break;
        case UniversityData::STRATEGY_REBOUNDS: p->careerRushingYards += 50; break;
        case UniversityData::STRATEGY_ASSISTS:
            fewerTries(p->careerReceivingTargets, std::max(0, p->careerReceivingReceptions), 10);
            break;
        default: break;
        }
    } else if (p->isDefensive() && strategy == UniversityData::STRATEGY_DEFENSE) {
        p->defensiveLinePassingRating += 5;
        p->defensiveLineRunningRating += 5;
    }
}

} // namespace VexoEngine20
