#include "platform/async/Task.h"

#include <string>

#include "platform/async/Scheduler.h"
#include "platform/system/Log.h"

namespace Platform::detail {
namespace {
void LogTaskError(const std::exception_ptr& error) {
    std::string what = "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    WriteLog(LogChannel::Dev, LogLevel::Error, "Unhandled exception in a task: " + what);
}
} // namespace

bool PromiseBase::IsDropped() const noexcept { return state && state->OwnerGone(); }

void Parked::ResumeOrDrop() const {
    if (promise && promise->IsDropped())
        handle.destroy();
    else
        handle.resume();
}

void DropLater(Parked p) {
    if (Scheduler* s = Scheduler::TryCurrent())
        s->ScheduleDrop(p);
    else
        p.Drop();
}

void Await(TaskStateBase& st, Parked p) {
    if (st.status == TaskStateBase::Status::Dropped)
        DropLater(p);
    else
        st.AddWaiter(p);
}

TaskStateBase::~TaskStateBase() {
    if (status == Status::Failed && !observed) LogTaskError(error);
    // Waiters hold this state through the task they await, so none can be left here; drop any
    // anyway rather than leak them.
    for (auto& w : waiters) w.Drop();
}

void TaskStateBase::Succeed() {
    status = Status::Succeeded;
    WakeWaiters();
}

void TaskStateBase::Fail(std::exception_ptr e) {
    status = Status::Failed;
    error = std::move(e);
    if (forgotten && waiters.empty()) {
        observed = true;
        LogTaskError(error);
    }
    WakeWaiters();
}

void TaskStateBase::MarkForgotten() {
    forgotten = true;
    if (status == Status::Failed && !observed) {
        observed = true;
        LogTaskError(error);
    }
}

void TaskStateBase::Abandon() noexcept {
    status = Status::Dropped;
    // Dropping a waiter can abandon further tasks; take the list first.
    auto list = std::move(waiters);
    waiters.clear();
    for (auto& w : list) w.Drop();
}

void TaskStateBase::WakeWaiters() {
    if (waiters.empty()) return;
    auto list = std::move(waiters);
    waiters.clear();
    Scheduler* s = Scheduler::TryCurrent();
    for (auto& w : list) {
        if (s)
            s->ScheduleResume(w);
        else
            w.Drop(); // the main loop is gone: nothing can resume any more
    }
}

} // namespace Platform::detail
