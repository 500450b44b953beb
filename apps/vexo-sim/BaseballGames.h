#pragma once
// vexo-sim baseball games --count N [--seed S]: builds a league of thirty teams from the prepared
// rosters and invented players, plays N games between them and prints runs, hits, home runs,
// walks and strikeouts per team and game, the batting, on-base and slugging averages, the
// extra-inning share, the pitchers used and a checksum.
#include "SimCommands.h"

namespace VexoSim {

void RegisterBaseball(Commands& commands);

} // namespace VexoSim
