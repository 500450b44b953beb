#pragma once

namespace VexoSim {

class Commands;

// vexo-sim hockey season [--seasons K] [--seed S] [--save DIR] [--days N] [--team NAME]
void RegisterHockeySeason(Commands& commands);

} // namespace VexoSim
