/*
 * Declares the state of one sport-mode save together with the operations that change it. Fields
 * are public and are read directly, so the ranges noted below hold only while changes go through
 * the methods. Several fields work in groups, such as the Vantrel experience and level or the
 * Ombrelia flags and counters, and should be changed together. Visit must list a field for it to
 * reach the archive.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/profiles/RandomEventSavedData.h"
#include "engine/core/profiles/SessionMapState.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// The user's progress in one save of a sport mode. Its operations only change fields; the data
// container saves it.
class PlayerProfile : public Platform::Record {
    VEXO_RECORD(PlayerProfile)
public:
    // 24 * 60 * 60 * 1000 milliseconds, a double like the timestamps it is added to.
    static constexpr double DAILY_BONUS_DELAY_MS = 86'400'000.0;

    std::string TeamId;
    int32_t SeasonsCount = 1;
    double LastDailyChallengesGen = 0;
    double LastWeeklyChallengesGen = 0;
    // UTC milliseconds of the last bonus taken; 0 until the first one.
    double LastDailyBonus = 0;
    int32_t CurrentDailyBonusDay = 0; // 0..9 in the ten-day cycle
    int32_t FavoriteStatsDisplay = 0;
    int32_t FirstStatsDisplay = -1;
    int32_t SecondStatsDisplay = -1;
    int32_t ThirdStatsDisplay = -1;
    int32_t PitcherFirstStatsDisplay = -1;
    int32_t PitcherSecondStatsDisplay = -1;
    int32_t CurrentChapter = 1;
    int32_t LastSentPlotMessageId = -1;
    int32_t LastSentRivalMessageId = -1;
    // Points since the last level-up; goes back to 0 when VantrelLevel rises.
    int32_t VantrelXp = 0;
    int32_t VantrelLevel = 1;
    int32_t VantrelReputation = 20;
    std::vector<int32_t> ListUnlockedSecrets;
    std::vector<int32_t> ListReceivedVantrelMessages;
    bool IsVantrelBeaten = false;
    bool IsVantrelDisabled = false;
    // Set by PrepareOmbreliaChallenge, cleared when an Ombrelia game ends.
    bool IsNextGameOmbreliaChallenge = false;
    int32_t OmbreliaWins = 0;
    int32_t OmbreliaLoses = 0;
    // Set by accepting or retrying the chapter, cleared by DisableOmbrelia, which leaves the win
    // and loss counters alone.
    bool HasAcceptedToPlayOmbrelia = false;
    int32_t FriendshipPoints = 0;
    // Returns to 0 on a change of team in career mode.
    int32_t PlayersReputation = 0;
    int32_t PressReputation = 0;
    // Lowest value -10, with no upper limit.
    int32_t CoachReputation = 0;
    // Kept within -10..15 by the season update; a change of team sets it to 4, not back to this
    // initial 2.
    int32_t OwnerReputation = 2;
    std::vector<std::string> ListUniqueEvents;
    std::vector<std::shared_ptr<RandomEventSavedData>> ListSavedEventsData;
    std::vector<std::string> ListLegendaryPlayersCollected; // duplicates kept
    std::vector<std::string> ListUnlockedLogos; // team names
    bool HasPlayedProdigy = false;
    std::shared_ptr<VexoEngine20::SessionMapState> SessionMapState; // none: no run

    void IncreaseSeasonsCount() { ++SeasonsCount; }
    // The caller supplies the timestamp; unlike the daily bonus, no clock is read here.
    void OnDailyChallengesGenerated(double ts) { LastDailyChallengesGen = ts; }
    void OnWeeklyChallengesGenerated(double ts) { LastWeeklyChallengesGen = ts; }
    bool HasNewDailyBonus() const;
    // Takes the daily bonus; true when the ten-day cycle is complete.
    bool UpdateDailyChallengeTime();
    void StartNewChapter(int32_t chapter) { CurrentChapter = chapter; }
    // True on a rivalry level-up.
    bool OnVantrelGamePlayed(int32_t reputation, bool hasWon, bool isPlayoffs);
    void OnOmbreliaGameEnded(bool hasWon);
    void PrepareOmbreliaChallenge() { IsNextGameOmbreliaChallenge = true; }
    void AcceptsToPlayOmbreliaChapter() { HasAcceptedToPlayOmbrelia = true; }
    void DisableOmbrelia() { HasAcceptedToPlayOmbrelia = false; }
    // Derived from the two counters, so RetryOmbreliaChapter brings it back to 0.
    int32_t GetOmbreliaGamesPlayed() const { return OmbreliaWins + OmbreliaLoses; }
    void RetryOmbreliaChapter();
    void OnDraftEnd() { FriendshipPoints += 5; }
    // Affordability is for the caller to check: 3 points less a cost of 5 leaves -2.
    void UseFriendshipPoints(int32_t cost) { FriendshipPoints -= cost; } // may go below 0
    void HasReceivedProdigy() { HasPlayedProdigy = true; }
    void AddCollectedLegend(const std::string& uniqueId) { ListLegendaryPlayersCollected.push_back(uniqueId); }
    // By the team name's `name` text.
    bool HasUnlockedLogo(const std::string& teamName) const;
    void UnlockLogo(const std::string& teamName);
    std::array<int32_t, 3> GetPlayerStatsDisplayConfig() const {
        return {FirstStatsDisplay, SecondStatsDisplay, ThirdStatsDisplay};
    }
    std::array<int32_t, 2> GetPitcherStatsDisplayConfig() const {
        return {PitcherFirstStatsDisplay, PitcherSecondStatsDisplay};
    }
    void StartSessionMap(int32_t lives);
    void FinishSessionMap(const std::string& metadataId);
    // True for finished maps only; a run in progress is not in the list until FinishSessionMap.
    bool HasPlayedSessionMap(const std::string& metadataId) const;
    void UpdateCareerModeReputation(bool isChampion, bool hasReachedPlayoffs, double winningPercentage);
    void ChangeTeamInCareerMode(const std::string& newTeamId);

    void Visit(Platform::Archive& a) override;

private:
    // Private so that ids enter only through FinishSessionMap, which keeps them unique.
    std::vector<std::string> listSessionMetadataIds; // session maps finished
};

} // namespace VexoEngine20
