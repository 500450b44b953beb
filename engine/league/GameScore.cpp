/*
 * Passes a game's id and its two team ids through the archive; no score is among them.
 */
#include "engine/league/GameScore.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void GameScore::Visit(Platform::Archive& a) {
    a.Field("id", id);
    a.Field("homeTeamId", homeTeamId);
    a.Field("visitorTeamId", visitorTeamId);
}

} // namespace VexoEngine20
