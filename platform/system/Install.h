#pragma once

namespace Platform {

// The system layer's composition root. It has nothing to set up yet: the clock, random source,
// log sink and clipboard start on their host defaults and are replaced through their own seams.
// Calling it again does nothing.
void InstallSystem();

} // namespace Platform
