#pragma once

namespace VexoEngine20 {

// The sports frame's composition root: installs the career features and everything below them.
// Every sport's root calls it first; calling it again does nothing.
void InstallSportsCommon();

} // namespace VexoEngine20
