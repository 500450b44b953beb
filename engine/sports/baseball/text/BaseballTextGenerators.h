#pragma once

namespace VexoEngine20 {

// Fills the data container's baseball row: the inbox, the feed, the article writer and the
// endless-season story of game type 0, and the display helper's answer for baseball players.
void RegisterBaseballTextGenerators();

} // namespace VexoEngine20
