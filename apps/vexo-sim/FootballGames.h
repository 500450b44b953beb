#pragma once
// vexo-sim football games --count N [--seed S] [--commentary]: plays N games among eight
// generated teams that learn from game to game, and prints per-team-per-game figures and a
// checksum (--commentary: the first game's play-by-play too).
#include "SimCommands.h"

namespace VexoSim {

void RegisterFootball(Commands& commands);
// vexo-sim football season [--seasons K] [--seed S] [--save DIR] [--days N] [--team NAME].
void RegisterFootballSeason(Commands& commands);

} // namespace VexoSim
