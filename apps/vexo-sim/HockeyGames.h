#pragma once
// vexo-sim hockey games --count N [--seed S] [--commentary]: builds the league of 32 authored
// clubs, plays N games of its schedule (1312 is one 82-day season) and prints per-team-game
// figures, the standings and a checksum (--commentary: the first game's play-by-play too).
#include "SimCommands.h"

namespace VexoSim {

void RegisterHockey(Commands& commands);

} // namespace VexoSim
