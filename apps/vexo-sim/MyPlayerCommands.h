#pragma once
// The my-player career's commands of vexo-sim, one per sport with a career
// (MyPlayerCareerCommand.cpp):
//   vexo-sim baseball|basketball|football|soccer myplayer --games N [--seed S]
#include "SimCommands.h"

namespace VexoSim {

void RegisterMyPlayerCareers(Commands& commands);

} // namespace VexoSim
