#include "engine/sports/hockey/season/HockeySeason.h"

#include "engine/sports/common/SportSeasonImpl.h"

namespace VexoEngine20 {

template class SportSeason<HockeyTeam, HockeyTeamStats, HockeyGameDay>;
template class StandardSeason<HockeyTeam, HockeyTeamStats, HockeyGameDay>;

void HockeySeason::GenerateGameDayForDay(int) { AddGameDay(DayOfPairs(ShuffledTeamIds())); }

} // namespace VexoEngine20
