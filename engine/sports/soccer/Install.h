#pragma once

namespace VexoEngine20 {

// The soccer module's composition root: installs the sports frame and registers the module's
// record types. Call it from main before using the library; calling it again does nothing.
void InstallSoccer();

} // namespace VexoEngine20
