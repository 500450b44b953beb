#pragma once

namespace VexoEngine20 {

// The hockey module's composition root: installs the sports frame and everything below it and
// registers the module's record types. Call it from main before using the library; calling it
// again does nothing.
void InstallHockey();

} // namespace VexoEngine20
