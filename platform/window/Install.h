#pragma once

namespace Platform {

// The window shell's composition root: SDL starts when a window runs, so it only installs the
// painter below. Calling it again does nothing.
void InstallWindow();

} // namespace Platform
