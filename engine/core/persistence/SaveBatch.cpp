/*
 * Pairs one BeginBatch with one EndBatch, called by Commit, whose errors reach the caller, or else
 * by the destructor.
 */
#include "engine/core/persistence/SaveBatch.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/Logger.h"

namespace VexoEngine20 {

SaveBatch::SaveBatch(std::shared_ptr<IDataSaver> store) : saver(std::move(store)) {
    if (!saver) throw std::logic_error("SaveBatch: no save store");
    saver->BeginBatch();
}

SaveBatch::~SaveBatch() {
    if (!saver) return;
    try {
        saver->EndBatch();
    } catch (const std::exception& e) {
        Logger::LogException(e); // already unwinding from the work's own failure
    }
}

void SaveBatch::Commit() {
    if (!saver) return;
    // Emptied before the call: if EndBatch throws, the destructor finds null and does not end the
    // batch twice.
    auto store = std::move(saver);
    store->EndBatch();
}

} // namespace VexoEngine20
