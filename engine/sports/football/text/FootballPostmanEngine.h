#pragma once
#include "engine/sports/common/RosterTextEngines.h"

namespace VexoEngine20 {

// The football inbox: the generic mails of the base engine plus the roster mails (morale, the
// free-agency opening) on football rosters.
class FootballPostmanEngine : public RosterPostmanEngine {
protected:
    bool IsOwnTeam(const SportsTeam& team) const override;
    bool IsOwnPlayer(const SportsPlayer& player) const override;
};

} // namespace VexoEngine20
