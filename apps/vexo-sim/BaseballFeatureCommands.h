#pragma once
// The baseball career features' commands of vexo-sim, each in its own file:
//   vexo-sim baseball stadium --games N [--seed S]       (BaseballStadiumCommand.cpp)
//   vexo-sim baseball prodigy --seed S [--position POS]  (BaseballProdigyCommand.cpp)
//   vexo-sim baseball cups [--seed S]                    (BaseballCupsCommand.cpp)
//   vexo-sim baseball services --save DIR [services]     (BaseballServicesCommand.cpp)
#include "SimCommands.h"

namespace VexoSim {

void RegisterBaseballStadium(Commands& commands);
void RegisterBaseballProdigy(Commands& commands);
void RegisterBaseballCups(Commands& commands);
void RegisterBaseballServices(Commands& commands);

} // namespace VexoSim
