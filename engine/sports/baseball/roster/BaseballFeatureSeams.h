#pragma once

namespace VexoEngine20 {

// Fills the career features' seams that need baseball's players: the professional player a
// prodigy becomes, and what a monument's description tells of a baseball player.
void FillBaseballFeatureSeams();

} // namespace VexoEngine20
