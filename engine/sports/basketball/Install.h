#pragma once

namespace VexoEngine20 {

// The basketball module's composition root: installs the sports frame and everything below it,
// registers the module's record types and the reset of its store. Call it from main before using
// the library; calling it again does nothing.
void InstallBasketball();

} // namespace VexoEngine20
