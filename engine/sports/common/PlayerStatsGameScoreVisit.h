#pragma once
// PlayerStatsGameScore's field list, for the one file of each sport that instantiates it.
#include "engine/sports/common/PlayerStatsGameScore.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

template <class Team, class StatsMap>
void PlayerStatsGameScore<Team, StatsMap>::Visit(Platform::Archive& a) {
    GameScore::Visit(a);
    a.Field("FinalHomeTeamScore", FinalHomeTeamScore);
    a.Field("FinalVisitorTeamScore", FinalVisitorTeamScore);
    a.Field("Summary", Summary);
    a.Field("HomeTeam", HomeTeam);
    a.Field("VisitorTeam", VisitorTeam);
    a.Field("HomeTeamStats", HomeTeamStats);
    a.Field("VisitorTeamStats", VisitorTeamStats);
}

} // namespace VexoEngine20
