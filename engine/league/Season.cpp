/*
 * Keeps the sport-independent state of a season and the rules read from it: draft and trade
 * windows, playoff ranking, hall of fame, cup countdowns and difficulty. The rules combine the
 * stored calendar fields with constants and with the draft day that the sport supplies.
 * RestartSeason clears the yearly state and moves the countdowns on, while StartSeason gives the
 * season a new id.
 */
#include "engine/league/Season.h"

#include <algorithm>

#include "engine/core/RandomExtension.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

namespace {

// One slot shared by the setter and the hall-of-fame mail, null until a sender is set.
Season::HofMessageSender& HofSenderSlot() {
    static Season::HofMessageSender sender = nullptr;
    return sender;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

void Season::SetHofMessageSender(HofMessageSender sender) { HofSenderSlot() = sender; }

void Season::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("CurrentDay", CurrentDay);
    a.Field("seasonType", seasonType);
    a.Field("HasToFinishDay", HasToFinishDay);
    a.Field("PlayoffsDay", PlayoffsDay);
    a.Field("currentPlayoffsStep", currentPlayoffsStep);
    a.Field("arePlayoffsFinished", arePlayoffsFinished);
    a.Field("PlayoffsChampionTeamId", PlayoffsChampionTeamId);
    a.Field("ListPlayoffsTeamIds", ListPlayoffsTeamIds);
    a.Field("ListPlayoffsFinaleTeamIds", ListPlayoffsFinaleTeamIds);
    a.Field("TradeBlock", TradeBlock);
    a.Field("DdaLevel", DdaLevel);
    a.Field("ListGamedaysIds", ListGamedaysIds);
    a.Field("HasDraftedPlayers", HasDraftedPlayers);
    a.Field("IsOffseason", IsOffseason);
    a.Field("OffseasonDay", OffseasonDay);
    a.Field("IsPreseason", IsPreseason);
    a.Field("AreInjuriesEnabled", AreInjuriesEnabled);
    a.Field("LegendsContestCity", LegendsContestCity);
    a.Field("MapHallOfFame", MapHallOfFame);
    a.Field("SeasonConfig", SeasonConfig);
    a.Field("SeasonsBeforeWorldCup", SeasonsBeforeWorldCup);
    a.Field("SeasonsBeforeAlumniCup", SeasonsBeforeAlumniCup);
    a.Field("listMadeTradeOffers", listMadeTradeOffers);
    a.Field("FansTrend", FansTrend);
    a.Field("CoachYearTeamId", CoachYearTeamId);
}

bool Season::IsDraftOpen() const {
    if (HasDraftedPlayers) return false;
    int draftDay = DraftDay();
    // With a draft day of 40, the draft is open on days 40 to 43; on day 44 the difference is 4
    // and it closes. The subtraction is done in 64 bits so that it cannot overflow.
    return CurrentDay >= draftDay && int64_t{CurrentDay} - draftDay < DRAFT_OPEN_DAYS;
}

bool Season::AreTradesOpen() const {
    // Day 44 is the last open day. In the offseason, days 0 to 3 are closed as well, and trades
    // reopen on day 4 if CurrentDay still meets the first condition.
    return CurrentDay <= LAST_TRADE_DAY && (!IsOffseason || OffseasonDay > OFFSEASON_TRADES_CLOSED_DAYS);
}

// Gives -1 to a team outside the playoffs, 3 to one that missed the finale, 2 to a finalist and 1
// to the champion. Until a champion is set, both finalists read as 2.
int Season::GetTeamPlayoffsRanking(const std::string& teamId) const {
    if (!Contains(ListPlayoffsTeamIds, teamId)) return -1;
    if (!Contains(ListPlayoffsFinaleTeamIds, teamId)) return 3;
    return teamId == PlayoffsChampionTeamId ? 1 : 2;
}

void Season::TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam) {
    // The price is read before the training, so the team pays for the level the player is about to
    // gain.
    selectedTeam.AddTrainingPoints(-selectedPlayer.GetNextTrainingLevelPrice());
    selectedPlayer.TrainPlayer();
}

void Season::AddPlayerToHallOfFame(const SportsTeam& team, const std::shared_ptr<SportsPlayer>& player,
                                   IPostmanEngine* postmanEngine, bool sendMessage) {
    // The induction comes first and does not depend on the mail, which needs the flag, an inbox, a
    // player and a registered sender.
    AddPlayerToHallOfFame(team.Id, player);
    if (sendMessage && postmanEngine && player && HofSenderSlot()) HofSenderSlot()(*postmanEngine, team, *player);
}

void Season::AddPlayerToHallOfFame(const std::string& teamId, const std::shared_ptr<SportsPlayer>& player) {
    MapHallOfFame[teamId].push_back(player);
}

void Season::StartSeason() {
    Id = RandomExtension::GenerateId();
    CurrentDay = 0;
}

// Leaves Id, the trade block, the game day ids, the hall of fame, the config and the difficulty
// level as they are.
void Season::RestartSeason() {
    PlayoffsChampionTeamId.clear();
    seasonType = SEASON_TYPE_LEAGUE;
    arePlayoffsFinished = false;
    PlayoffsDay = 1;
    currentPlayoffsStep = 1;
    ListPlayoffsTeamIds.clear();
    ListPlayoffsFinaleTeamIds.clear();
    CurrentDay = 0;
    HasDraftedPlayers = false;
    IsOffseason = false;
    OffseasonDay = 0;
    listMadeTradeOffers.clear();
    // Both countdowns may fall below zero. The availability checks test for <= 0, so a cup that
    // was not played stays due in later seasons.
    --SeasonsBeforeWorldCup;
    --SeasonsBeforeAlumniCup;
    FansTrend = RandomExtension::NextInt(0, 2);
}

void Season::ChangeDdaLevel(int bonus) {
    // The sum is widened before clamping so that a large bonus cannot overflow; level 8 with a
    // bonus of 5 ends at 10.
    DdaLevel = static_cast<int32_t>(std::clamp<int64_t>(int64_t{DdaLevel} + bonus, DDA_MIN, DDA_MAX));
}

bool Season::CanKeepTeamInCareerMode(const PlayerProfile& player) const { return player.OwnerReputation > 0; }

void Season::OnWorldCupPlayed() {
    // An alumni cup whose countdown stands at exactly 0 is put off by two seasons, so it is no
    // longer available alongside the world cup just played.
    if (SeasonsBeforeAlumniCup == 0) SeasonsBeforeAlumniCup = 2;
    SeasonsBeforeWorldCup = SEASONS_BETWEEN_CUPS;
}

} // namespace VexoEngine20
