#pragma once
#include <exception>
#include <future>
#include <memory>
#include <string>

#include "engine/core/IDataSaver.h"

namespace VexoEngine20 {

// One piece of work whose saves are written together at its end (a game day): every key it
// saves is written once, with its newest value, by the save worker. Commit ends the batch and
// reports a write that failed earlier; a batch left by an exception hands over what it holds
// without throwing.
class SaveBatch {
public:
    explicit SaveBatch(std::shared_ptr<IDataSaver> saver);
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    void Commit();

private:
    std::shared_ptr<IDataSaver> saver;
};

// An asynchronous save asked while the calling thread holds a batch joins that batch: written from
// the worker at once it would land ahead of the batch's other keys, and a run stopped before the
// batch's end would resume on half of its work. Outside a batch it is the saver's own SaveAsync.
// Inside one the future is ready at once; a failed write is reported by the batch's commit.
template <class T>
std::shared_future<void> SaveAsyncWithBatch(IDataSaver& saver, const std::string& key, const T& value, bool useGameId) {
    if (!saver.IsBatchOpenOnThisThread()) return saver.SaveAsync(key, value, useGameId);
    std::promise<void> held;
    try {
        saver.Save(key, value, useGameId);
        held.set_value();
    } catch (...) {
        held.set_exception(std::current_exception());
    }
    return held.get_future().share();
}

} // namespace VexoEngine20
