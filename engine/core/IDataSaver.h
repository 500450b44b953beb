#pragma once
// The one persistence service: every saved object lives whole under a string key.
// Values of any describable kind can be stored (a record, a list or map of records, a text,
// an optional scalar); the virtuals take a value slot plus its descriptor and the templates
// below are what callers normally use. They name the value's description without defining it:
// a file that calls them includes platform/serialization/TypeDesc.h.
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/serialization/TypeDescFwd.h"

namespace VexoEngine20 {

// What loading a key through the keep-aside rule found.
enum class LoadOutcome {
    Loaded,    // the value was read
    Missing,   // nothing is stored under the key
    KeptAside, // the file could not be read; it was moved aside and reported (see SavedState.h)
};

class IDataSaver {
public:
    virtual ~IDataSaver() = default;

    // Stores the value at once (inside a batch: serialised now, written at the batch's end). An
    // empty value (null record, optional without a value) deletes the key's file instead.
    // File-system and serialisation errors reach the caller. A key that could leave the save
    // folder is refused with std::invalid_argument.
    virtual void Save(const std::string& key, const void* data, const Platform::TypeDesc& desc, bool useGameId) = 0;

    // Serialises on the calling thread, writes on a worker. The write is retried once after a
    // logged failure; a second failure is rethrown by the future's get(). A newer value of the
    // key asked for before the write starts replaces it; the future then follows that write.
    virtual std::shared_future<void> SaveAsync(const std::string& key, const void* data,
                                               const Platform::TypeDesc& desc, bool useGameId) = 0;

    // Prepares the store; called once before any other operation.
    virtual void Init() = 0;

    virtual void Delete(const std::string& key, bool useGameId) = 0;

    // Fills `value` (a default-constructed slot of the described type) and returns true, or
    // returns false when nothing is stored or the file cannot be read (logged once); the slot is
    // then left as it was. A stored object of an unrelated class throws
    // Platform::InvalidCastError.
    virtual bool Load(const std::string& key, void* value, const Platform::TypeDesc& desc, bool useGameId) = 0;

    // Like Load, for the state an engine keeps: a file that exists but cannot be read (damaged,
    // over its size limit, not a regular file, or holding another class) is moved aside in the
    // save folder under a name no key can take, reported once through SaveNotices, and the key
    // then reads as missing, so the engine starts from its default and saves a fresh file. Engines
    // call it through LoadSavedState.
    virtual LoadOutcome LoadOrKeepAside(const std::string& key, void* value, const Platform::TypeDesc& desc,
                                        bool useGameId) = 0;

    // Removes every key file of the save folder; files kept aside stay.
    virtual void DeleteAll() = 0;

    virtual void SetCurrentGameId(const std::string& gameId) = 0;
    virtual std::string GetCurrentGameId() const = 0;

    // Replaces the save folder by its backup copy.
    virtual void RestoreSaveFolder() = 0;

    // Sweeps leftover game-day files; never fails.
    virtual void DeleteAllGameDays() = 0;

    // A batch holds the saves and deletes that the thread which opened it makes: each key keeps
    // only its newest value, Load sees it, and the end of the outermost batch hands every held
    // key to the worker once, as one save that lands whole or not at all (SaveBatch opens and
    // ends one). Batches nest; one thread at a time.
    // A store that writes at once needs none of this: the defaults do nothing.
    virtual void BeginBatch() {}
    // Rethrows a write that failed on the worker since the last report (after handing over).
    virtual void EndBatch() {}
    // Hands the held values to the worker now; the batch stays open.
    virtual void Flush() {}
    // True while the calling thread holds a batch open: a save it makes lands with the batch.
    virtual bool IsBatchOpenOnThisThread() const { return false; }
    // Flushes, then blocks until everything handed to the worker is on disk; rethrows a write
    // that failed since the last report. Call it before the process ends.
    virtual void WaitForWrites() {}
    // Inside a batch of this thread, `save` (which saves `key`) runs once, when the batch ends or
    // hands its values over, or when the key is loaded: a value saved many times in a day is
    // serialised once, as it stands then. A later call for the key replaces it; a Save, SaveAsync
    // or Delete of the key drops it. Outside a batch it runs at once. Its errors reach whoever
    // ran it (EndBatch, Flush, WaitForWrites, the load).
    virtual void SaveAtBatchEnd(const std::string& /*key*/, std::function<void()> save) { save(); }
    // Rethrows a write that failed on the worker since the last report, without waiting.
    virtual void ReportFailedWrites() {}
    // Outermost batches ended so far, and how many of the first of them are wholly on disk (the
    // rest wait for the worker or failed): a driver that numbers its days by batch can name the
    // first day a failed write lost.
    virtual uint64_t BatchesEnded() const { return 0; }
    virtual uint64_t BatchesOnDisk() const { return 0; }

    // Typed front ends.
    template <class T>
    void Save(const std::string& key, const T& data, bool useGameId) {
        Save(key, &data, Platform::DescFor<T>::Get(), useGameId);
    }

    template <class T>
    std::shared_future<void> SaveAsync(const std::string& key, const T& data, bool useGameId) {
        return SaveAsync(key, &data, Platform::DescFor<T>::Get(), useGameId);
    }

    // True and `out` replaced when something was loaded; `out` untouched otherwise.
    template <class T>
    bool TryLoad(const std::string& key, T& out, bool useGameId) {
        T loaded{};
        if (!Load(key, &loaded, Platform::DescFor<T>::Get(), useGameId)) return false;
        out = std::move(loaded);
        return true;
    }

    // The stored value, or T's empty value (null record, no value, empty list or text) when
    // nothing usable is stored. T = std::shared_ptr<Base> also returns derived classes.
    template <class T>
    T Load(const std::string& key, bool useGameId) {
        T loaded{};
        if (!Load(key, &loaded, Platform::DescFor<T>::Get(), useGameId)) return T{};
        return loaded;
    }
};

} // namespace VexoEngine20
