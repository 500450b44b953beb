#pragma once

namespace Platform {

// The command-line layer's composition root. It holds no state; calling it does nothing.
void InstallCli();

} // namespace Platform
