#pragma once

namespace Platform {

// The record core's composition root: installs the system layer. The core itself defines no
// record types; the type registry is filled by the roots of the libraries that do.
// Calling it again does nothing.
void InstallSerialization();

} // namespace Platform
