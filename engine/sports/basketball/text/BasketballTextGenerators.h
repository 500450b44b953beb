#pragma once

namespace VexoEngine20 {

// Fills the data container's basketball row: the inbox, the feed and the article writer of the
// basketball game type.
void RegisterBasketballTextGenerators();

} // namespace VexoEngine20
