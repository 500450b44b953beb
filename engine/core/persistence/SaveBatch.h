#pragma once
#include <memory>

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

} // namespace VexoEngine20
