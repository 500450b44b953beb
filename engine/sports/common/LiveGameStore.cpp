/*
 * Tracks the last write handed over through its future, whose outcome is read once it is ready and
 * logged if it failed.
 */
#include "engine/sports/common/LiveGameStore.h"

#include <chrono>
#include <exception>

#include "engine/core/Logger.h"

namespace VexoEngine20 {

bool LiveGameWrites::IsSaveLocked() const {
    return pending.valid() && pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void LiveGameWrites::Wait() {
    if (!pending.valid()) return;
    pending.wait();
    ReportIfDone();
}

void LiveGameWrites::Handed(std::shared_future<void> write) {
    ReportIfDone();
    pending = std::move(write);
}

void LiveGameWrites::ReportIfDone() {
    // A write still running is left alone, since get() would block the caller.
    if (!pending.valid() || IsSaveLocked()) return;
    try {
        pending.get();
    } catch (const std::exception& e) {
        Logger::LogWarning("Live game not saved (" + key + "): " + e.what());
    }
    // Dropping the future keeps one failure from being logged twice.
    pending = {};
}

} // namespace VexoEngine20
