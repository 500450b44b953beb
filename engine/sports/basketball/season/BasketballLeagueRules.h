#pragma once
#include "engine/league/SportLeagueRules.h"

namespace VexoEngine20 {

// What the league's shared mechanics ask of basketball players and teams: the MVP and all-star
// candidates of scenario goals, draft grades and the university specialties.
class BasketballLeagueRules : public ISportLeagueRules {
public:
    std::vector<std::shared_ptr<SportsPlayer>> GetMvpCandidates(const SportsTeam& team) const override;
    std::vector<std::shared_ptr<SportsPlayer>> GetAllStarCandidates(const SportsTeam& team) const override;
    double GetDraftRating(const SportsPlayer& player) const override;
    void ApplySpecialtyOnPlayer(SportsPlayer& player, int strategy) const override;
};

} // namespace VexoEngine20
