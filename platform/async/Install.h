#pragma once

namespace Platform {

// The task layer's composition root. Tasks and the scheduler need no set-up; it installs the
// layer below. Calling it again does nothing.
void InstallAsync();

} // namespace Platform
