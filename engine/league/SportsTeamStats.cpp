/*
 * Stores a standings row's counters and streak under fixed keys; the win percentage is derived on
 * demand, not saved.
 */
#include "engine/league/SportsTeamStats.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void SportsTeamStats::Visit(Platform::Archive& a) {
    a.Field("TeamId", TeamId);
    a.Field("Wins", Wins);
    a.Field("Loses", Loses);
    a.Field("PlayoffsWins", PlayoffsWins);
    a.Field("PlayoffsLoses", PlayoffsLoses);
    a.Field("Streak", Streak);
}

} // namespace VexoEngine20
