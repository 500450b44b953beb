#pragma once

namespace VexoEngine20 {

// The baseball module's composition root: installs the layers below, registers the module's
// record types and the reset of its cached rosters.
// Call it from main before using the library; calling it again does nothing.
void InstallBaseball();

} // namespace VexoEngine20
