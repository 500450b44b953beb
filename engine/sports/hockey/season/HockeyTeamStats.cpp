/*
 * Archives a club's standings row, the shared fields first and then the overtime losses.
 */
#include "engine/sports/hockey/season/HockeyTeamStats.h"

#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void HockeyTeamStats::Visit(Platform::Archive& a) {
    SportsTeamStats::Visit(a);
    a.Field("OvertimeLoses", OvertimeLoses);
}

} // namespace VexoEngine20
