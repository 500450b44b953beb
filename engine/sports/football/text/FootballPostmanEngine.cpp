/*
 * Tells football teams and players from those of other sports by a runtime cast, so types derived
 * from them count too.
 */
#include "engine/sports/football/text/FootballPostmanEngine.h"

#include "engine/sports/football/roster/FootballTeam.h"

namespace VexoEngine20 {

bool FootballPostmanEngine::IsOwnTeam(const SportsTeam& team) const { return dynamic_cast<const FootballTeam*>(&team) != nullptr; }

bool FootballPostmanEngine::IsOwnPlayer(const SportsPlayer& player) const { return dynamic_cast<const FootballPlayer*>(&player) != nullptr; }

} // namespace VexoEngine20
