#pragma once
// vexo-sim basketball games --count N [--seed S] [--commentary]: plays N games between generated
// teams and prints per-team averages and a checksum (--commentary: the first game's lines too).
#include "SimCommands.h"

namespace VexoSim {

void RegisterBasketball(Commands& commands);

} // namespace VexoSim
