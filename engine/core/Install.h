#pragma once

namespace VexoEngine20 {

// The engine core's composition root: installs the platform layers, registers the core's record
// types and the resets of the data container and the personality engines.
// Call it from main before using the library; calling it again does nothing.
void InstallCore();

} // namespace VexoEngine20
