#pragma once

namespace VexoEngine20 {

// The facade's composition root: installs every sport module below it.
// Call it from main before using the library; calling it again does nothing.
void InstallFacade();

} // namespace VexoEngine20
