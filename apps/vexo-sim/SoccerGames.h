#pragma once
// vexo-sim soccer games --count N [--seed S] [--commentary]: plays N matches among twenty
// generated clubs and prints per-team-per-match figures and a checksum (--commentary: the
// first match's commentary lines and goals too).
#include "SimCommands.h"

namespace VexoSim {

void RegisterSoccer(Commands& commands);
// vexo-sim soccer season [--seasons K] [--seed S] [--save DIR] [--days N] [--team NAME]: a generated
// league through the facade, season after season (SoccerSeasonCommand.cpp).
void RegisterSoccerSeason(Commands& commands);

} // namespace VexoSim
