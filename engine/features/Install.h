#pragma once

namespace VexoEngine20 {

// The career features' composition root: installs the layers below, registers the features'
// record types (those a player profile holds are the core's).
// Call it from main before using the library; calling it again does nothing.
void InstallFeatures();

} // namespace VexoEngine20
