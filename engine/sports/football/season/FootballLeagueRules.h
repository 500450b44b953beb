#pragma once
#include "engine/league/SportLeagueRules.h"

namespace VexoEngine20 {

// What the league's shared mechanics ask of football players: the draft grade of a prospect and
// what a university's coaching specialty does to him.
class FootballLeagueRules : public ISportLeagueRules {
public:
    double GetDraftRating(const SportsPlayer& player) const override;
    // Offensive players: specialty 0 takes passing attempts off, 1 adds rushing yards, 2 takes
    // targets off; defensive players: 3 raises both line ratings. Tries never fall below makes.
    void ApplySpecialtyOnPlayer(SportsPlayer& player, int strategy) const override;
};

} // namespace VexoEngine20
