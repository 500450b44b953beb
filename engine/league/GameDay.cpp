/*
 * Passes a game day's id through the archive under the key "id".
 */
#include "engine/league/GameDay.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void GameDay::Visit(Platform::Archive& a) {
    a.Field("id", id);
}

} // namespace VexoEngine20
