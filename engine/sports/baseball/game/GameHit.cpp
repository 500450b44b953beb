/*
 * Hands the four values of a play-record event to the archive, each under its own name.
 */
#include "engine/sports/baseball/game/GameHit.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void GameHit::Visit(Platform::Archive& a) {
    a.Field("hitterId", hitterId);
    a.Field("result", result);
    a.Field("errorName", errorName);
    a.Field("IsCaughtStealing", IsCaughtStealing);
}

} // namespace VexoEngine20
