/*
 * Passes archive visits straight to the base class, adding no fields.
 */
#include "engine/sports/basketball/season/BasketHistory.h"

#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void BasketHistory::Visit(Platform::Archive& a) { SportsSeasonHistory::Visit(a); }

} // namespace VexoEngine20
