#pragma once
#include "engine/league/SportLeagueRules.h"

namespace VexoEngine20 {

// What the league's shared mechanics ask of hockey players: the draft grade, and which of the
// draft staff studies a prospect (forwards and defencemen).
class HockeyLeagueRules : public ISportLeagueRules {
public:
    double GetDraftRating(const SportsPlayer& player) const override;
    bool IsOffensivePlayer(const SportsPlayer& player) const override;
    bool IsDefensivePlayer(const SportsPlayer& player) const override;
};

} // namespace VexoEngine20
