#pragma once
// vexo-sim baseball games --count N [--seed S]: builds a league of thirty teams from the prepared
// rosters and invented players, plays N games between them and prints runs, hits, home runs,
// walks and strikeouts per team and game, the batting, on-base and slugging averages, the
// extra-inning share, the pitchers used and a checksum.
#include <memory>
#include <vector>

#include "SimCommands.h"

namespace VexoEngine20 {
class BaseballTeam;
}

namespace VexoSim {

// Thirty teams: the prepared rosters' cities, then invented ones, with generated players. Throws
// when the family names or rosters cannot be read.
std::vector<std::shared_ptr<VexoEngine20::BaseballTeam>> MakeBaseballLeague();

void RegisterBaseball(Commands& commands);

} // namespace VexoSim
