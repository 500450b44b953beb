#pragma once

namespace VexoSim {

class Commands;

// vexo-sim basketball season [--seasons K] [--seed S] [--save DIR] [--days N] [--team NAME]
void RegisterBasketballSeason(Commands& commands);

} // namespace VexoSim
