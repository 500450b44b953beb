#include "engine/sports/hockey/season/HockeySeason.h"

#include "engine/sports/common/SportSeasonImpl.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

template class SportSeason<HockeyTeam, HockeyTeamStats, HockeyGameDay>;

void HockeySeason::Visit(Platform::Archive& a) {
    SportSeason::Visit(a);
    a.Field("ListPlayoffsWildcardTeamIds", ListPlayoffsWildcardTeamIds);
    a.Field("ListPlayoffsFirstRoundTeamIds", ListPlayoffsFirstRoundTeamIds);
    a.Field("ListPlayoffsSecondRoundTeamIds", ListPlayoffsSecondRoundTeamIds);
    a.Field("CurrentPlayoffsStep", CurrentPlayoffsStep);
    a.Field("IsEasyMode", IsEasyMode);
    a.Field("IsAcceptingTradeNotifications", IsAcceptingTradeNotifications);
    a.Field("MvpPlayerId", MvpPlayerId);
}

void HockeySeason::GenerateGameDayForDay(int) { AddGameDay(DayOfPairs(ShuffledTeamIds())); }

void HockeySeason::ClearPlayoffRounds() {
    CurrentPlayoffsStep = PlayoffsStep::None;
    ListPlayoffsWildcardTeamIds.clear();
    ListPlayoffsFirstRoundTeamIds.clear();
    ListPlayoffsSecondRoundTeamIds.clear();
}

} // namespace VexoEngine20
