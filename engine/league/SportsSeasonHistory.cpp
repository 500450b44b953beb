/*
 * Hands every field of a season line to the archive under a fixed key, so one routine defines the
 * stored shape for the whole record.
 */
#include "engine/league/SportsSeasonHistory.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void SportsSeasonHistory::Visit(Platform::Archive& a) {
    a.Field("Year", Year);
    a.Field("ChampionId", ChampionId);
    a.Field("DidCoachMadePlayoffs", DidCoachMadePlayoffs);
    a.Field("CoachWins", CoachWins);
    a.Field("CoachLoses", CoachLoses);
    a.Field("CoachYearTeamId", CoachYearTeamId);
    a.Field("CoachYearTeamName", CoachYearTeamName);
}

} // namespace VexoEngine20
