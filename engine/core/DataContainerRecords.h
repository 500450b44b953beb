/*
 * Turns typed record calls into reads and writes of one key each through the injected saver, with
 * the game-id flag set so that a record belongs to the current save. The minor team and the
 * idle-generator data stay in the container's members after their first load, and the draft class
 * goes through draftClassCache; game days, trade offers, season histories and the session map go
 * to the saver on each call. The asynchronous minor-team and draft saves share SaveCopyAsync,
 * which chooses between the caller's open batch and the worker.
 */
#pragma once
// The templates of DataContainer's league resources and per-save records. Kept apart so that
// the container's header, included everywhere, does not pull in the archive machinery; include
// this where a record of the league is loaded or saved through the container.
#include <future>
#include <type_traits>

#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/catalogue/CustomColor.h"
#include "engine/core/catalogue/RetiredPlayer.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/core/persistence/SaveWorker.h"
#include "engine/core/persistence/SavedState.h"
#include "platform/serialization/RecordOps.h"

namespace VexoEngine20 {

// The key pointer is captured without copying its text, so it must stay valid until the worker's
// task has run; the static PREFS_ constants do.
template <class T>
std::shared_future<void> DataContainer::SaveCopyAsync(const char* key, const std::shared_ptr<T>& record) {
    std::shared_ptr<IDataSaver> saver = SaverShared();
    if (saver && saver->IsBatchOpenOnThisThread()) {
        // Inside the caller's batch, so the record lands with the rest of the day: written from
        // the worker it would land ahead of it, and a day stopped half-way would replay on it.
        std::promise<void> saved;
        // The write runs at once on this thread, but a failure goes into the future, so the caller
        // meets it on get(), as with a failure on the worker.
        try {
            saver->Save(key, record, true);
            saved.set_value();
        } catch (...) {
            saved.set_exception(std::current_exception());
        }
        return saved.get_future().share();
    }
    // Cloned on the calling thread before the task is handed over, so later changes to the record
    // cannot mix into the write. A null record stays null.
    std::shared_ptr<T> snapshot = record ? Platform::DeepClone(*record) : nullptr;
    return SaveWorker::Run([saver, snapshot, key] { saver->Save(key, snapshot, true); });
}

template <class T>
std::shared_ptr<const T> DataContainer::GetIdleGeneratorsData() {
    // The member is a shared_ptr to const void, so the static cast below is valid only for the T
    // that filled it: callers must agree on one T.
    if (!idleGeneratorsData) idleGeneratorsData = std::shared_ptr<const T>(ConfigAsset::Load<T>(IDLE_GENERATORS_PATH));
    return std::static_pointer_cast<const T>(idleGeneratorsData);
}

template <class T>
std::shared_ptr<T> DataContainer::GetMinorTeam() {
    if (!minorTeam) {
        minorTeam = LoadSavedState<std::shared_ptr<T>>(Saver(), PREFS_MINOR_TEAM, true);
        // An abstract T cannot be built, so with nothing stored the result is then empty.
        if constexpr (!std::is_abstract_v<T>) {
            if (!minorTeam) {
                auto teams = GetTeamData();
                minorTeam = T::template CreateNewMinorTeam<T>(teams->listTeamNames, teams->listCities, GetListLastNames());
            }
        }
    }
    return std::dynamic_pointer_cast<T>(minorTeam);
}

template <class T>
std::shared_ptr<T> DataContainer::FindMinorTeam() {
    // Tests DataSaver directly instead of calling Saver(), so a container without a saver answers
    // none rather than failing. An empty result is not remembered: the next call looks in the
    // store again.
    if (!minorTeam && DataSaver) minorTeam = LoadSavedState<std::shared_ptr<T>>(*DataSaver, PREFS_MINOR_TEAM, true);
    return std::dynamic_pointer_cast<T>(minorTeam);
}

template <class T>
void DataContainer::SaveMinorTeam() {
    Saver().Save(PREFS_MINOR_TEAM, std::dynamic_pointer_cast<T>(minorTeam), true);
}

template <class T>
std::shared_future<void> DataContainer::SaveMinorTeamAsync() {
    return SaveCopyAsync(PREFS_MINOR_TEAM, std::dynamic_pointer_cast<T>(minorTeam));
}

template <class TGameDay>
void DataContainer::saveGameDay(const std::shared_ptr<TGameDay>& gameDay) {
    // A day with id "12" is stored under "PREFS_GAMEDAY12"; both GetGameDay forms build the same
    // key, so the prefix and order must match there. A null day is skipped.
    if (gameDay) Saver().Save(std::string(PREFS_GAMEDAY) + gameDay->id, gameDay, true);
}

template <class T>
std::shared_ptr<T> DataContainer::GetGameDay(const std::string& gamedayId) {
    return LoadSavedState<std::shared_ptr<T>>(Saver(), std::string(PREFS_GAMEDAY) + gamedayId, true);
}

template <class T, class Rebuild>
std::shared_ptr<T> DataContainer::GetGameDay(const std::string& gamedayId, const std::string& how, Rebuild&& rebuild) {
    return LoadOrRebuild<std::shared_ptr<T>>(Saver(), std::string(PREFS_GAMEDAY) + gamedayId, true, how, true,
                                             std::forward<Rebuild>(rebuild));
}

template <class T>
std::shared_ptr<T> DataContainer::GetDraftClass() {
    const std::shared_ptr<IDataSaver> saver = SaverShared();
    // Falls through to the store when the kept class is not a T or cannot be copied.
    if (const auto kept = std::dynamic_pointer_cast<const T>(draftClassCache.Kept(saver)))
        if (auto copy = std::static_pointer_cast<T>(DraftClassCache::CopyOf(kept.get()))) return copy;
    auto loaded = LoadSavedState<std::shared_ptr<T>>(*saver, PREFS_DRAFT, true);
    // The caller gets the loaded object and the cache a separate copy, so the caller's edits
    // cannot change what later readers see.
    draftClassCache.Keep(saver, DraftClassCache::CopyOf(loaded.get()));
    return loaded;
}

template <class T>
std::shared_ptr<const T> DataContainer::ReadDraftClass() {
    const std::shared_ptr<IDataSaver> saver = SaverShared();
    if (auto kept = std::dynamic_pointer_cast<const T>(draftClassCache.Kept(saver))) return kept;
    std::shared_ptr<const T> loaded = LoadSavedState<std::shared_ptr<T>>(*saver, PREFS_DRAFT, true);
    // No copy is needed here, because the loaded object is handed out only as const.
    draftClassCache.Keep(saver, loaded);
    return loaded;
}

template <class T>
void DataContainer::SaveDraftClass(const std::shared_ptr<T>& draftClass) {
    const std::shared_ptr<IDataSaver> saver = SaverShared();
    draftClassCache.Drop(); // a save that fails leaves nothing kept
    saver->Save(PREFS_DRAFT, draftClass, true);
    draftClassCache.Keep(saver, DraftClassCache::CopyOf(draftClass.get()));
}

template <class T>
std::shared_future<void> DataContainer::SaveDraftClassAsync(const std::shared_ptr<T>& draftClass) {
    const std::shared_ptr<IDataSaver> saver = SaverShared();
    draftClassCache.Drop();
    auto saved = SaveCopyAsync(PREFS_DRAFT, draftClass);
    // This copy is separate from the worker's snapshot, and is taken before returning, while the
    // class still matches what was handed over for saving.
    draftClassCache.Keep(saver, DraftClassCache::CopyOf(draftClass.get()));
    return saved;
}

// The container caches no offers, so edits to the returned list are kept only through
// saveTradeOffers.
template <class T>
std::vector<std::shared_ptr<T>> DataContainer::getListTradeOffers() {
    return LoadSavedState<std::vector<std::shared_ptr<T>>>(Saver(), PREFS_TRADE_OFFERS, true);
}

template <class T>
void DataContainer::saveTradeOffers(const std::vector<std::shared_ptr<T>>& offers) {
    Saver().Save(PREFS_TRADE_OFFERS, offers, true);
}

template <class T>
std::vector<std::shared_ptr<T>> DataContainer::GetSeasonHistory() {
    return LoadSavedState<std::vector<std::shared_ptr<T>>>(Saver(), PREFS_SEASON_HISTORY, true);
}

template <class T>
std::shared_future<void> DataContainer::SaveSeasonHistory(const std::vector<std::shared_ptr<T>>& histories) {
    // The season change appends to the list: it lands with the change's batch, or a run stopped
    // before the season is saved would append it again when it resumes.
    return SaveAsyncWithBatch(Saver(), PREFS_SEASON_HISTORY, histories, true);
}

// Calls the saver directly, so an exception from Save reaches the caller instead of a future.
template <class T>
void DataContainer::SaveSeasonHistorySync(const std::vector<std::shared_ptr<T>>& histories) {
    Saver().Save(PREFS_SEASON_HISTORY, histories, true);
}

template <class T>
std::shared_ptr<T> DataContainer::LoadSessionMap() {
    return LoadSavedState<std::shared_ptr<T>>(Saver(), PREFS_SESSION_MAP, true);
}

template <class T>
void DataContainer::SaveSessionMap(const std::shared_ptr<T>& map) {
    Saver().Save(PREFS_SESSION_MAP, map, true);
}

} // namespace VexoEngine20
