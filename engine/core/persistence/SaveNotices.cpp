/*
 * Passes notices of kept-aside files from the thread that reports them to a shared queue and an
 * optional listener. Both sit behind one mutex, while the default outcome is per thread, so a
 * scope on one thread does not affect another's reports.
 */
#include "engine/core/persistence/SaveNotices.h"

#include <mutex>
#include <utility>

namespace VexoEngine20 {
namespace {

struct State {
    std::mutex mutex; // guards everything below
    std::vector<KeptAsideFile> pending;
    std::function<void(const KeptAsideFile&)> listener;
};

State& TheState() {
    static State state;
    return state;
}

thread_local std::string scopedOutcome;

} // namespace

void SaveNotices::Report(KeptAsideFile notice) {
    if (notice.Outcome.empty()) notice.Outcome = scopedOutcome;
    State& s = TheState();
    std::function<void(const KeptAsideFile&)> listener;
    {
        std::lock_guard lock(s.mutex);
        s.pending.push_back(notice);
        // Copied under the lock, so SetListener can replace the stored function while this copy
        // runs; a replaced listener may thus still get a notice already under way.
        listener = s.listener;
    }
    if (listener) listener(notice); // outside the lock: a listener may take the queue
}

std::vector<KeptAsideFile> SaveNotices::Take() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return std::exchange(s.pending, {});
}

void SaveNotices::SetListener(std::function<void(const KeptAsideFile&)> listener) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.listener = std::move(listener);
}

std::string SaveNotices::Describe(const KeptAsideFile& notice) {
    // The outcome completes the sentence after "and", so it must read as a clause, such as "it was
    // rebuilt from ...".
    return "the saved " + notice.Key + " could not be read (" + notice.Reason + "); it was kept as " +
           notice.Copy.string() + " and " +
           (notice.Outcome.empty() ? std::string("the game goes on without it") : notice.Outcome);
}

void SaveNotices::ResetForTests() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.pending.clear();
    s.listener = nullptr;
}

// Keeps the outer scope's text, so nested scopes must end in reverse order to restore it.
SaveNotices::ScopedOutcome::ScopedOutcome(std::string outcome) : previous(std::exchange(scopedOutcome, std::move(outcome))) {}

SaveNotices::ScopedOutcome::~ScopedOutcome() { scopedOutcome = std::move(previous); }

} // namespace VexoEngine20
