#pragma once

namespace VexoEngine20 {

// Fills the data container's football row: the inbox, the feed and the article writer of the
// football game type.
void RegisterFootballTextGenerators();

} // namespace VexoEngine20
