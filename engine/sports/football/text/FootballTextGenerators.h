#pragma once

namespace VexoEngine20 {

// Fills the data container's football row: the inbox, the feed, the article writer and the
// endless-season story of the football game type.
void RegisterFootballTextGenerators();

} // namespace VexoEngine20
