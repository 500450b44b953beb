#pragma once
// vexo-sim baseball season [--seed S] [--save DIR] [--days N]: a generated league of thirty
// teams plays its regular season day by day and then its playoffs to a champion; prints the
// final standings, the league leaders, the champion and a checksum. With --save the season is
// saved under DIR after every day and a season found there is resumed; --days stops after that
// many days (saved, to be resumed).
#include "SimCommands.h"

namespace VexoSim {

void RegisterBaseballSeason(Commands& commands);

} // namespace VexoSim
