#pragma once
// A sport's live game under one key of the engine's saver (IDataSaver): the cached game, its
// saves and its delete. A save serialises the game on the caller's thread and only the write runs
// on the saver's worker (IDataSaver::SaveAsync), so the game can be played on at once. While the
// last save is still being written a new save is skipped: the next one catches up. The delete goes
// through the same worker, after any write of the key, and is never skipped.
#include <future>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/persistence/SaveBatch.h"
#include "platform/serialization/TypeDesc.h"

namespace VexoEngine20 {

// The writes of one key: what is still on the worker and the report of a failed write.
class LiveGameWrites {
public:
    explicit LiveGameWrites(std::string key) : key(std::move(key)) {}

    const std::string& Key() const { return key; }
    // A save handed to the worker is not written yet.
    bool IsSaveLocked() const;
    // Blocks until the last save or delete is written; a failed write is logged, not thrown.
    void Wait();

protected:
    // Keeps the future of the write just handed over, after reporting the one before it.
    void Handed(std::shared_future<void> write);

private:
    void ReportIfDone();

    std::string key;
    std::shared_future<void> pending;
};

template <class Game>
class LiveGameStore : public LiveGameWrites {
public:
    using GamePtr = std::shared_ptr<Game>;

    explicit LiveGameStore(std::string key) : LiveGameWrites(std::move(key)) {}

    // The cached live game, else the one stored under the key (none when nothing usable is).
    GamePtr Get() {
        if (current) return current;
        auto saver = DataContainer::Instance().DataSaver;
        if (!saver) return nullptr;
        GamePtr loaded;
        if (saver->TryLoad(Key(), loaded, true)) current = std::move(loaded);
        return current;
    }

    // Caches the game and saves it (skipped while the last save is being written); returns at
    // once. No game forgets the cached one and deletes the stored key.
    void Save(GamePtr game) {
        if (game && IsSaveLocked()) return;
        current = game;
        auto saver = DataContainer::Instance().DataSaver;
        if (!saver) return;
        // Inside the caller's batch (a day that ends its live game) it lands with the day.
        Handed(SaveAsyncWithBatch(*saver, Key(), game, true));
    }

    // Back to the first-use state: waits for the writes, forgets the cached game (the stored one stays).
    void Reset() {
        Wait();
        current.reset();
    }

private:
    GamePtr current;
};

} // namespace VexoEngine20
