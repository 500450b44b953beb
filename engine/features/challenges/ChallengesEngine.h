#pragma once
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/features/challenges/Challenge.h"
#include "engine/features/challenges/ChallengeModels.h"

namespace VexoEngine20 {

class SportsTeam;

// The career's short goals: a daily set renewed one day after the last one was made, a weekly set
// renewed a week after, and the starter chain that teaches the game. The sports and features
// report progress by type; a challenge that reaches its target waits to be claimed, and claiming
// pays training points to the user's team. The open challenges are saved whole, per save slot,
// under PREFS_CHALLENGES; the times of the last sets are the user's profile's.
//
// The list is changed by one thread at a time (the main thread, or the day's task while the main
// thread waits for it). Operations that save hand back a future: it ends with the save, or with
// the error that stopped the operation; the work before the save is done when they return.
// Saves skip while another is being written (nothing is queued: a later save writes the change).
class ChallengesEngine {
public:
    static constexpr int32_t CHALLENGES_TO_GENERATE = 5;
    static constexpr int32_t WEEKLY_CHALLENGES_TO_GENERATE = 4;
    // The target of the daily "accomplish challenges" challenge.
    static constexpr float CHALLENGES_ACCOMPLISHED_TARGET = 5;
    static constexpr const char PREFS_CHALLENGES[] = "PREFS_CHALLENGES";
    static constexpr double DAY_DURATION_TS = 86400000;
    static constexpr double WEEK_DURATION_TS = 604800000;
    static constexpr const char REPLACING_MP_LOG[] = "Replacing MP challenges in non-MP save";

    using ChallengeList = std::vector<std::shared_ptr<Challenge>>;

    static ChallengesEngine& GetInstance();
    // Back to a never-initialised engine: no models, an empty list, no save in progress.
    void ResetForTests();

    ChallengesEngine(const ChallengesEngine&) = delete;
    ChallengesEngine& operator=(const ChallengesEngine&) = delete;

    // The daily and weekly pools, and the starter chain; set by InitData.
    std::shared_ptr<const VexoEngine20::ChallengeModels> ChallengeModels;
    std::shared_ptr<const VexoEngine20::ChallengeModels> StarterChallengeModels;
    // The open challenges in creation order.
    ChallengeList ListChallenges;

    // After a save was loaded: keeps the models, loads the list (empty when none is stored, or
    // when the stored one cannot be read: it is kept aside) and renews it.
    std::shared_future<void> InitData(std::shared_ptr<const VexoEngine20::ChallengeModels> models,
                                      std::shared_ptr<const VexoEngine20::ChallengeModels> starterModels);
    // Drops what has expired and makes the sets that are due; true when it changed (and saved)
    // something. False, with nothing changed, while the save has no profile.
    std::shared_future<bool> UpdateChallenges(bool isMpDisabled);
    // A new career's first starter challenge; nothing without starter models.
    std::shared_future<void> InitFirstStarterChallenge();

    // Appends one challenge made from the model (nothing for none); a target of 0 is drawn from
    // the model's range. Not saved.
    void GenerateChallengeFromModel(const ChallengeModel* model, bool isDaily, float x);
    // Append a daily (weekly) set and stamp the profile's time of the last one. Not saved.
    void GenerateDailyChallenges(bool isMpDisabled);
    void GenerateWeeklyChallenges(bool isMpDisabled);
    // Every multiplayer challenge replaced by one that a save without multiplayer can count;
    // saved on this thread.
    void ReplaceMpChallengesIfNeeded();
    // A fresh daily and weekly set in place of every open challenge; the profile is saved too.
    std::shared_future<void> ResetChallenges();

    // Writes the list on this thread (skipped while a save is in progress); errors reach the caller.
    void SaveChallengesSync();
    // Writes a copy of the list, taken now, on the save worker.
    std::shared_future<void> SaveChallenges();

    double GetCurrentTimestamp() const;

    // New lists, in list order.
    ChallengeList GetDailyChallenges() const;
    ChallengeList GetWeeklyChallenges() const;
    ChallengeList GetStarterChallenges() const;
    bool HasWaitingChallenges() const;

    // Progress for every open (in progress, not expired) challenge of the type.
    std::shared_future<void> AddProgressToChallengesOfType(ChallengeType type, float progress, bool shouldSave);
    std::shared_future<void> SetProgressToChallengesOfType(ChallengeType type, float progress, bool shouldSave);

    // What the game simulations report; saved with the next save.
    void AddPointsScore(int32_t score);
    void AddHrs(int32_t hrs);
    void AddStrikeouts(int32_t strikeouts);
    void AddCompleteGame();
    void AddPassingYards(int32_t yards);
    void AddRushingYards(int32_t yards);
    void AddThreePointer();
    void AddRebounds();
    void AddAssists();

    // Claims a challenge the caller offers as waiting (its state is not checked): pays the team,
    // removes it and saves. A challenge no longer in the list pays nothing. By the sport of the career: a baseball claim of a daily challenge
    // counts for the "accomplish challenges" ones too; hockey and soccer save on this thread (the
    // future is then done, and a failed write is thrown here), the others on the worker.
    std::shared_future<void> FinishChallenge(const std::shared_ptr<Challenge>& challenge, SportsTeam& coachTeam,
                                             DataContainer::GameType sport);
    // Marks the starter challenge of that id as waiting and opens the ones it unlocks. Nothing
    // (and no save) when it is not open or already waiting.
    std::shared_future<void> AccomplishStarterChallenge(int32_t id);

private:
    ChallengesEngine() = default;

    // Removes what expired and makes the due sets; `changed` tells whether anything moved.
    std::shared_future<void> Renew(bool isMpDisabled, bool& changed);
    template <class Apply>
    void ForOpenChallengesOfType(ChallengeType type, Apply apply);
    // Starts a write of a copy of the list on the worker; `done` hears how it ended (no error
    // when the save was skipped), after the busy flag is clear again.
    void StartSave(std::function<void(std::exception_ptr)> done);

    // Shared with the worker's jobs, so a reset never lets an old write clear a newer save's flag.
    std::shared_ptr<std::atomic<bool>> isSaveLocked = std::make_shared<std::atomic<bool>>(false);
};

} // namespace VexoEngine20
