/*
 * Stores the favourite's id beside both per-player maps, so levels and goals outlast a change of
 * favourite.
 */
#include "engine/features/goals/PlayerGoalData.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void PlayerGoalData::Visit(Platform::Archive& a) {
    a.Field("FavoritePlayerId", FavoritePlayerId);
    a.Field("MapPlayerIdAndlevel", MapPlayerIdAndlevel);
    a.Field("MapPlayerIdAndGoal", MapPlayerIdAndGoal);
}

} // namespace VexoEngine20
