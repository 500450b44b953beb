#pragma once

namespace VexoEngine20 {

// The league model's composition root: installs the engine core, registers the league's record types.
// Call it from main before using the library; calling it again does nothing.
void InstallLeague();

} // namespace VexoEngine20
