/*
 * Decides which reliever pitches and keeps the counts that decision rests on. GetNextReliever is
 * the centre: it asks the Should... checks whether a change is due, picks the successor, and
 * updates currentRelieverId, the used list and the counters. IncreaseAllowedRuns and CallToBullpen
 * feed it between calls by changing state that it reads next time. The checks themselves change
 * nothing, so they can be asked at other moments too.
 */
#include "engine/sports/baseball/game/BullpenManager.h"

#include <algorithm>

#include "engine/core/Logger.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

void BullpenManager::Visit(Platform::Archive& a) {
    a.Field("CurrentPitchesCount", CurrentPitchesCount);
    a.Field("currentRelieverId", currentRelieverId);
    a.Field("bullpenAllowedRuns", bullpenAllowedRuns);
    a.Field("currentRelieverAllowedRuns", currentRelieverAllowedRuns);
    a.Field("listUsedRelieversId", listUsedRelieversId);
    a.Field("isChangedRequested", isChangedRequested);
    a.Field("requestPitcherId", requestPitcherId);
    a.Field("hasBullpenBeenCalled", hasBullpenBeenCalled);
}

// An empty id is refused before the search, so "no reliever yet" cannot match a pitcher whose own
// Id is empty. Holes in the list are skipped, and of two pitchers with the same id the first is
// found.
int BullpenManager::FindIndex(const PitcherList& listBullpenPitchers, const std::string& pitcherId) {
    if (pitcherId.empty()) return -1;
    for (size_t i = 0; i < listBullpenPitchers.size(); ++i)
        if (listBullpenPitchers[i] && listBullpenPitchers[i]->Id == pitcherId) return static_cast<int>(i);
    return -1;
}

bool BullpenManager::HasPlayed(const std::string& pitcherId) const {
    return std::any_of(listUsedRelieversId.begin(), listUsedRelieversId.end(),
                       [&](const std::string& id) { return id == pitcherId; });
}

bool BullpenManager::IsLastOfList(const PitcherList& listBullpenPitchers) const {
    return !listBullpenPitchers.empty() && listBullpenPitchers.back() && !currentRelieverId.empty() &&
           listBullpenPitchers.back()->Id == currentRelieverId;
}

BullpenManager::PitcherPtr BullpenManager::GetNextReliever(const PitcherList& listBullpenPitchers, int currentInning,
                                                           int runsDifferential) {
    // A damaged list may hold holes; the order of the others is what counts.
    PitcherList relievers;
    relievers.reserve(listBullpenPitchers.size());
    for (const auto& p : listBullpenPitchers)
        if (p) relievers.push_back(p);
    // Leaves before any state is touched, so a pending request survives and hasBullpenBeenCalled
    // stays as it was.
    if (relievers.empty()) {
        Logger::Log(NO_RELIEVER_LOG);
        return nullptr;
    }

    // The index counts within the list without holes, as do all indexes below. It is -1 before the
    // first reliever, or when the current one is no longer in the list; the choice then starts at
    // 0, the front of the staff order.
    const int current = FindIndex(relievers, currentRelieverId);
    int i = current < 0 ? 0 : current;
    // Kept apart from changeDue because it also selects who comes in.
    const bool forCloser = ShouldChangeForCloser(relievers, currentInning, runsDifferential);
    const bool changeDue = ShouldChangeRelieverBecauseOfRunsOrEnergy(relievers) || forCloser || isChangedRequested ||
                           ShouldReplaceCloser(relievers, currentInning);
    if (changeDue) {
        // A request for someone who is not in this bullpen is served by the usual order.
        const int requested = isChangedRequested ? FindIndex(relievers, requestPitcherId) : -1;
        // A request outranks the closer: with A pitching, B requested and C the closer due in the
        // ninth, B comes in. Without a request or a closer, the next in order follows; the last of
        // the list has no successor, so i stays on him.
        if (requested >= 0) {
            i = requested;
        } else if (forCloser) {
            Logger::Log(CLOSER_LOG);
            i = FindIndex(relievers, GetCloser(relievers)->Id);
        } else if (current >= 0 && static_cast<size_t>(current) + 1 < relievers.size()) {
            i = current + 1;
        }
        // Cleared whichever branch was taken, so one request causes at most one change and an
        // unknown id does not ask again at the next call.
        requestPitcherId.clear();
        isChangedRequested = false;
    }
    hasBullpenBeenCalled = true;

    const PitcherPtr chosen = relievers[static_cast<size_t>(i)];
    // The runs belong to one reliever, so they restart when another takes over. The first reliever
    // needs no reset, because IncreaseAllowedRuns counts nothing while currentRelieverId is empty.
    if (!currentRelieverId.empty() && chosen->Id != currentRelieverId) currentRelieverAllowedRuns = 0;
    currentRelieverId = chosen->Id;
    // Each id enters the used list once, at first entry; GetCloser reads that list to avoid
    // calling the same closer twice.
    if (!HasPlayed(chosen->Id)) {
        listUsedRelieversId.push_back(chosen->Id);
        CurrentPitchesCount = 0;
    }
    return chosen;
}

bool BullpenManager::ShouldChangeRelieverBecauseOfRunsOrEnergy(const PitcherList& listBullpenPitchers) const {
    // The last of the list has nobody behind him.
    if (listBullpenPitchers.empty() || IsLastOfList(listBullpenPitchers)) return false;
    // The comparison is strict: with a limit of 2, a reliever stays after his second run and is
    // due for replacement after the third.
    if (currentRelieverAllowedRuns > RUNS_BEFORE_RELIEVER_CHANGE) return true;
    const PitcherPtr current = GetPitcherById(listBullpenPitchers, currentRelieverId);
    return current && current->Energy <= 0;
}

bool BullpenManager::ShouldChangeForCloser(const PitcherList& listBullpenPitchers, int currentInning,
                                           int runsDifferential) const {
    // A lead of 2 in the ninth can bring the closer in, a lead of 3 cannot. If the last of the
    // list is already pitching, he is left on.
    if (listBullpenPitchers.empty() || runsDifferential > CLOSER_MAX_LEAD || currentInning != CLOSER_INNING ||
        IsLastOfList(listBullpenPitchers))
        return false;
    const PitcherPtr closer = GetCloser(listBullpenPitchers);
    return closer && closer->Energy >= CLOSER_MIN_ENERGY;
}

bool BullpenManager::ShouldReplaceCloser(const PitcherList& listBullpenPitchers, int currentInning) const {
    if (listBullpenPitchers.empty()) return false;
    // Holes count as having pitched. When nobody fresh is left, the closer stays on even in extra
    // innings.
    const bool everyonePitched = std::all_of(listBullpenPitchers.begin(), listBullpenPitchers.end(),
                                             [&](const PitcherPtr& p) { return !p || HasPlayed(p->Id); });
    if (everyonePitched) return false;
    // The closer on the mound has already pitched, so he is looked for by the flag, not among
    // the closers still available.
    const PitcherPtr current = GetPitcherById(listBullpenPitchers, currentRelieverId);
    return current && current->IsSetAsCloser && currentInning > CLOSER_INNING;
}

BullpenManager::PitcherPtr BullpenManager::GetCloser(const PitcherList& listBullpenPitchers) const {
    for (const auto& p : listBullpenPitchers)
        if (p && p->IsSetAsCloser && !HasPlayed(p->Id)) return p;
    return nullptr;
}

int BullpenManager::GetPitcherIndex(const PitcherList& listBullpenPitchers, const std::string& pitcherId) const {
    // An unknown id and the first reliever both give 0; code that must tell them apart uses
    // FindIndex or GetPitcherById.
    return std::max(0, FindIndex(listBullpenPitchers, pitcherId));
}

BullpenManager::PitcherPtr BullpenManager::GetPitcherById(const PitcherList& listBullpenPitchers,
                                                          const std::string& pitcherId) const {
    const int i = FindIndex(listBullpenPitchers, pitcherId);
    return i < 0 ? nullptr : listBullpenPitchers[static_cast<size_t>(i)];
}

void BullpenManager::IncreaseAllowedRuns() {
    if (currentRelieverId.empty()) return;
    // The sum is formed in 64 bits and then limited, so a full counter stays at its maximum
    // instead of overflowing.
    bullpenAllowedRuns = Platform::SaturateToInt32(int64_t{bullpenAllowedRuns} + 1);
    currentRelieverAllowedRuns = Platform::SaturateToInt32(int64_t{currentRelieverAllowedRuns} + 1);
}

void BullpenManager::CallToBullpen(const std::string& relieverId) {
    // Nothing changes on the mound until the next GetNextReliever; a second call before that
    // replaces the first request.
    requestPitcherId = relieverId;
    isChangedRequested = true;
}

bool BullpenManager::HasRelieverFinished(const PitcherList& listBullpenPitchers, const BaseballPitcher& pitcher) const {
    // By id: a pitcher outside the bullpen (the starter) never finished it.
    return !currentRelieverId.empty() && pitcher.Id == currentRelieverId &&
           FindIndex(listBullpenPitchers, pitcher.Id) >= 0;
}

bool BullpenManager::HasRelieverPlayed(const BaseballPitcher& pitcher) const { return HasPlayed(pitcher.Id); }

void BullpenManager::AddPitchesToCount(int pitches) {
    CurrentPitchesCount = Platform::SaturateToInt32(int64_t{CurrentPitchesCount} + pitches);
}

} // namespace VexoEngine20
