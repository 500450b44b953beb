#pragma once
// The services commands of the sports other than baseball (whose own is with its features):
//   vexo-sim soccer services --save DIR [services]   (SoccerServicesCommand.cpp)
#include "SimCommands.h"

namespace VexoSim {

void RegisterSoccerServices(Commands& commands);

} // namespace VexoSim
