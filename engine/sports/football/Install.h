#pragma once

namespace VexoEngine20 {

// The football module's composition root: installs the sports' frame and everything below it, registers the module's record types. Call it from main before using the library; calling
// it again does nothing.
void InstallFootball();

} // namespace VexoEngine20
