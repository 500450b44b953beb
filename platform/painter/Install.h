#pragma once

namespace Platform {

// The painter's composition root. Fonts and sprites are loaded by their owners on first use; it
// installs the scene runtime below. Calling it again does nothing.
void InstallPainter();

} // namespace Platform
