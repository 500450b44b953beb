/*
 * Carries out the rules that change one save's progress: the daily bonus, the Vantrel rivalry, the
 * Ombrelia chapter, unlocked logos, session maps and career reputations. The methods work on plain
 * fields and report events such as a level-up through their return value. Time comes from the
 * platform clock in UTC milliseconds. Limits on the reputations are applied inside the methods, so
 * code that writes the public fields directly bypasses them.
 */
#include "engine/core/profiles/PlayerProfile.h"

#include <algorithm>

#include "platform/serialization/Archive.h"
#include "platform/system/Clock.h"

namespace VexoEngine20 {
namespace {
bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
double NowMs() { return static_cast<double>(Platform::GetClock().UtcNowMs()); }
} // namespace

// The comparison is strict: exactly 24 hours after the last bonus there is no new one yet. The
// initial LastDailyBonus of 0 makes the first bonus available at once.
bool PlayerProfile::HasNewDailyBonus() const { return LastDailyBonus + DAILY_BONUS_DELAY_MS < NowMs(); }

// Does not test whether a bonus is due; callers ask HasNewDailyBonus first. The next wait counts
// from this moment, not from midnight.
bool PlayerProfile::UpdateDailyChallengeTime() {
    LastDailyBonus = NowMs();
    // Starting at day 0, nine claims raise the day to 9 and the tenth returns it to 0 and reports
    // the full cycle.
    if (CurrentDailyBonusDay == 9) {
        CurrentDailyBonusDay = 0;
        return true;
    }
    ++CurrentDailyBonusDay;
    return false;
}

bool PlayerProfile::OnVantrelGamePlayed(int32_t reputation, bool hasWon, bool isPlayoffs) {
    // Reputation changes on a loss too, and never drops below 0 here.
    VantrelReputation = std::max(0, VantrelReputation + reputation);
    if (!hasWon) return false;
    VantrelXp += isPlayoffs ? 3 : 1;
    // Each level needs one point more than the last: level 1 needs 6, level 2 needs 7. Points
    // above the need are dropped, so at level 1 with 5 points a playoff win reaches 8, then gives
    // level 2 with 0 points.
    if (VantrelXp >= VantrelLevel + 5) {
        VantrelXp = 0;
        ++VantrelLevel;
        return true;
    }
    return false;
}

void PlayerProfile::OnOmbreliaGameEnded(bool hasWon) {
    if (hasWon)
        ++OmbreliaWins;
    else
        ++OmbreliaLoses;
    // The challenge flag covers a single game and is cleared whatever the result.
    IsNextGameOmbreliaChallenge = false;
}

void PlayerProfile::RetryOmbreliaChapter() {
    HasAcceptedToPlayOmbrelia = true;
    OmbreliaWins = 0;
    OmbreliaLoses = 0;
}

bool PlayerProfile::HasUnlockedLogo(const std::string& teamName) const { return Contains(ListUnlockedLogos, teamName); }

void PlayerProfile::UnlockLogo(const std::string& teamName) {
    if (!HasUnlockedLogo(teamName)) ListUnlockedLogos.push_back(teamName);
}

// Replaces a run still in progress. Inside this class the plain name means the member, hence the
// qualified type.
void PlayerProfile::StartSessionMap(int32_t lives) {
    SessionMapState = std::make_shared<VexoEngine20::SessionMapState>(lives);
}

// Records the map as played once, however often it is finished, and then drops the run. The run's
// own HasWon and Lives are not looked at, so the caller decides when a run counts as finished.
void PlayerProfile::FinishSessionMap(const std::string& metadataId) {
    if (!Contains(listSessionMetadataIds, metadataId)) listSessionMetadataIds.push_back(metadataId);
    SessionMapState.reset();
}

bool PlayerProfile::HasPlayedSessionMap(const std::string& metadataId) const {
    return Contains(listSessionMetadataIds, metadataId);
}

// Takes the winning percentage as a fraction from 0 to 1. A champion who also reached the playoffs
// gains 2 points with both coach and owner. Example: coach 0, owner 2, no playoffs and 0.35 give
// owner 1 first, then coach -2 and owner -2.
void PlayerProfile::UpdateCareerModeReputation(bool isChampion, bool hasReachedPlayoffs, double winningPercentage) {
    if (isChampion) {
        ++CoachReputation;
        ++OwnerReputation;
    }
    if (hasReachedPlayoffs) {
        ++CoachReputation;
        ++OwnerReputation;
    } else {
        --OwnerReputation;
    }
    int32_t coach = CoachReputation;
    int32_t owner = OwnerReputation;
    // The bands replace one another, the lowest that applies wins.
    if (winningPercentage < 0.3) {
        coach -= 8;
        owner -= 3;
    } else if (winningPercentage < 0.4) {
        coach -= 2;
        owner -= 3;
    } else if (winningPercentage < 0.5) {
        coach -= 1;
        owner -= 1;
    }
    // The limits come last, so gains and losses of one season offset each other first: owner 15
    // with playoffs and 0.45 goes to 16, then back to 15. Coach reputation has a floor but no
    // ceiling.
    CoachReputation = std::max(-10, coach);
    OwnerReputation = std::clamp(owner, -10, 15);
}

// Leaving costs one coach point, while the standing with owner and players starts afresh. Other
// progress, such as PressReputation, carries over to the new team.
void PlayerProfile::ChangeTeamInCareerMode(const std::string& newTeamId) {
    CoachReputation = std::max(-10, CoachReputation - 1);
    TeamId = newTeamId;
    OwnerReputation = 4;
    PlayersReputation = 0;
}

void PlayerProfile::Visit(Platform::Archive& a) {
    a.Field("TeamId", TeamId);
    a.Field("SeasonsCount", SeasonsCount);
    a.Field("LastDailyChallengesGen", LastDailyChallengesGen);
    a.Field("LastWeeklyChallengesGen", LastWeeklyChallengesGen);
    a.Field("LastDailyBonus", LastDailyBonus);
    a.Field("CurrentDailyBonusDay", CurrentDailyBonusDay);
    a.Field("FavoriteStatsDisplay", FavoriteStatsDisplay);
    a.Field("FirstStatsDisplay", FirstStatsDisplay);
    a.Field("SecondStatsDisplay", SecondStatsDisplay);
    a.Field("ThirdStatsDisplay", ThirdStatsDisplay);
    a.Field("PitcherFirstStatsDisplay", PitcherFirstStatsDisplay);
    a.Field("PitcherSecondStatsDisplay", PitcherSecondStatsDisplay);
    a.Field("CurrentChapter", CurrentChapter);
    a.Field("LastSentPlotMessageId", LastSentPlotMessageId);
    a.Field("LastSentRivalMessageId", LastSentRivalMessageId);
    a.Field("VantrelXp", VantrelXp);
    a.Field("VantrelLevel", VantrelLevel);
    a.Field("VantrelReputation", VantrelReputation);
    a.Field("ListUnlockedSecrets", ListUnlockedSecrets);
    a.Field("ListReceivedVantrelMessages", ListReceivedVantrelMessages);
    a.Field("IsVantrelBeaten", IsVantrelBeaten);
    a.Field("IsVantrelDisabled", IsVantrelDisabled);
    a.Field("IsNextGameOmbreliaChallenge", IsNextGameOmbreliaChallenge);
    a.Field("OmbreliaWins", OmbreliaWins);
    a.Field("OmbreliaLoses", OmbreliaLoses);
    a.Field("HasAcceptedToPlayOmbrelia", HasAcceptedToPlayOmbrelia);
    a.Field("FriendshipPoints", FriendshipPoints);
    a.Field("PlayersReputation", PlayersReputation);
    a.Field("PressReputation", PressReputation);
    a.Field("CoachReputation", CoachReputation);
    a.Field("OwnerReputation", OwnerReputation);
    a.Field("ListUniqueEvents", ListUniqueEvents);
    a.Field("ListSavedEventsData", ListSavedEventsData);
    a.Field("ListLegendaryPlayersCollected", ListLegendaryPlayersCollected);
    a.Field("ListUnlockedLogos", ListUnlockedLogos);
    a.Field("HasPlayedProdigy", HasPlayedProdigy);
    a.Field("SessionMapState", SessionMapState);
    a.Field("listSessionMetadataIds", listSessionMetadataIds);
}

} // namespace VexoEngine20
