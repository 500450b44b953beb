/*
 * Resumes coroutines and runs posted callbacks on the main thread. RunRoutines serves frameWaits
 * and timers, DrainQueue serves ready, and drops holds frames waiting to be destroyed. Work from
 * other threads enters through incoming under its mutex and moves to ready when a drain takes it;
 * the other queues have no lock and belong to the main thread. BeginFrame comes first in a frame,
 * because it sets the clock and index that the waits are compared with.
 */
#include "platform/async/Scheduler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/async/WorkerPool.h"
#include "platform/system/Log.h"

namespace Platform {
namespace {
Scheduler* current = nullptr;

// A drain that keeps finding new work after this many rounds leaves the rest for the next frame
// (a callback that posts itself again would otherwise hold the frame forever).
constexpr int MAX_DRAIN_ROUNDS = 10000;

// The std heap functions keep the greatest element in front, so comparing by "later" puts the
// earliest timer there. Ties go by seq: of seq 3 and 5, both due at 2.0, 3 comes out first.
bool Later(const auto& a, const auto& b) { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
} // namespace

Scheduler::Scheduler() {
    if (current) throw std::logic_error("a main-thread scheduler already exists");
    current = this;
}

Scheduler::~Scheduler() {
    workers.reset(); // queued jobs finish and post their resumes to `incoming`
    // Dropping a frame can abandon tasks whose awaiters land back here; go until all is empty.
    for (;;) {
        TakeIncoming();
        if (ready.empty() && timers.empty() && frameWaits.empty() && drops.empty()) break;
        // Each list is moved out before its frames are destroyed, as their destructors may add to
        // the members.
        auto r = std::move(ready);
        ready.clear();
        auto t = std::move(timers);
        timers.clear();
        auto f = std::move(frameWaits);
        frameWaits.clear();
        auto d = std::move(drops);
        drops.clear();
        for (auto& e : r)
            if (e.parked.handle) e.parked.Drop();
        for (auto& e : t) e.parked.Drop();
        for (auto& e : f) e.parked.Drop();
        for (auto& p : d) p.Drop();
    }
    // Cleared last, so that tasks woken by the drops above still queue here, where the loop finds
    // them.
    current = nullptr;
}

Scheduler& Scheduler::Current() {
    if (!current) throw std::logic_error("no main-thread scheduler: a task waited outside the main loop");
    return *current;
}

Scheduler* Scheduler::TryCurrent() noexcept { return current; }

void Scheduler::BeginFrame(double nowSeconds) {
    now = nowSeconds;
    ++frame;
}

void Scheduler::Run(Entry& e) {
    if (e.parked.handle) {
        // The owner is checked at this point because it may have expired while the entry was
        // queued.
        e.parked.ResumeOrDrop();
        return;
    }
    try {
        e.callback();
    } catch (const std::exception& ex) {
        WriteLog(LogChannel::Dev, LogLevel::Error, std::string("Unhandled exception in a posted callback: ") + ex.what());
    } catch (...) {
        WriteLog(LogChannel::Dev, LogLevel::Error, "Unhandled exception in a posted callback");
    }
}

void Scheduler::RunRoutines() {
    RunDrops();
    // Everything due is collected before anything resumes, since a resumed coroutine may add to
    // frameWaits or timers. A Delay(0) asked by one of them therefore waits for the next call.
    std::vector<detail::Parked> batch;
    // Next-frame waits asked in an earlier frame, in the order asked.
    auto split = std::stable_partition(frameWaits.begin(), frameWaits.end(), [this](const FrameWait& w) { return w.frame < frame; });
    for (auto it = frameWaits.begin(); it != split; ++it) batch.push_back(it->parked);
    frameWaits.erase(frameWaits.begin(), split);
    // Delays due by now, asked before this step began.
    const uint64_t seqLimit = timerSeq;
    while (!timers.empty() && timers.front().due <= now && timers.front().seq < seqLimit) {
        std::pop_heap(timers.begin(), timers.end(), [](const Timer& a, const Timer& b) { return Later(a, b); });
        batch.push_back(timers.back().parked);
        timers.pop_back();
    }
    for (auto& p : batch) p.ResumeOrDrop();
}

void Scheduler::TakeIncoming() {
    // Held only for the move; callbacks run after it is released, so they can call Post without
    // deadlock.
    std::lock_guard lock(incomingMutex);
    for (auto& e : incoming) ready.push_back(std::move(e));
    incoming.clear();
}

void Scheduler::RunDrops() {
    while (!drops.empty()) {
        auto d = std::move(drops);
        drops.clear();
        for (auto& p : d) p.Drop();
    }
}

void Scheduler::DrainQueue() {
    RunDrops();
    // Work queued by a batch waits for the next round, so a callback that posts itself runs once
    // per round.
    for (int round = 0; round < MAX_DRAIN_ROUNDS; ++round) {
        TakeIncoming();
        if (ready.empty()) break;
        auto batch = std::move(ready);
        ready.clear();
        for (auto& e : batch) Run(e);
        RunDrops();
    }
}

void Scheduler::Post(std::function<void()> callback) {
    {
        std::lock_guard lock(incomingMutex);
        incoming.push_back(Entry{{}, std::move(callback)});
    }
    if (wake) wake();
}

void Scheduler::SweepOrphans() {
    RunDrops();
    auto orphan = [](const detail::Parked& p) { return p.promise && p.promise->IsDropped(); };
    std::vector<detail::Parked> dead;
    auto f = std::remove_if(frameWaits.begin(), frameWaits.end(), [&](const FrameWait& w) {
        if (!orphan(w.parked)) return false;
        dead.push_back(w.parked);
        return true;
    });
    frameWaits.erase(f, frameWaits.end());
    auto t = std::remove_if(timers.begin(), timers.end(), [&](const Timer& w) {
        if (!orphan(w.parked)) return false;
        dead.push_back(w.parked);
        return true;
    });
    if (t != timers.end()) {
        timers.erase(t, timers.end());
        // Removing entries from the middle breaks the heap order that push_heap and pop_heap rely
        // on.
        std::make_heap(timers.begin(), timers.end(), [](const Timer& a, const Timer& b) { return Later(a, b); });
    }
    for (auto& p : dead) p.Drop();
    RunDrops();
}

bool Scheduler::HasPendingWork() {
    SweepOrphans();
    if (!ready.empty() || !timers.empty() || !frameWaits.empty()) return true;
    {
        std::lock_guard lock(incomingMutex);
        if (!incoming.empty()) return true;
    }
    return workers && workers->Busy();
}

std::optional<double> Scheduler::NextDueTime() {
    SweepOrphans();
    bool queued = !ready.empty() || !frameWaits.empty();
    if (!queued) {
        std::lock_guard lock(incomingMutex);
        queued = !incoming.empty();
    }
    if (queued) return now;
    if (!timers.empty()) return timers.front().due;
    return std::nullopt;
}

void Scheduler::WaitForWorkers() {
    if (workers) workers->WaitIdle();
}

void Scheduler::ScheduleResume(detail::Parked p) { ready.push_back(Entry{p, {}}); }

void Scheduler::ScheduleAt(double dueSeconds, detail::Parked p) {
    timers.push_back(Timer{dueSeconds, timerSeq++, p});
    std::push_heap(timers.begin(), timers.end(), [](const Timer& a, const Timer& b) { return Later(a, b); });
}

// Stamped with the current frame: a wait asked in frame 7 is resumed once the index reaches 8.
void Scheduler::ScheduleNextFrame(detail::Parked p) { frameWaits.push_back(FrameWait{frame, p}); }

void Scheduler::ScheduleDrop(detail::Parked p) { drops.push_back(p); }

void Scheduler::SubmitWork(std::function<void()> job) {
    if (!workers) {
        unsigned hw = std::thread::hardware_concurrency();
        // Leaves one hardware thread for the main loop, within 1 to 4 workers: 8 threads give 4, 2
        // give 1, and an unknown count (0) gives 1.
        workers = std::make_unique<WorkerPool>(std::clamp<unsigned>(hw > 1 ? hw - 1 : 1, 1, 4));
    }
    workers->Submit(std::move(job));
}

void detail::DelayAwaiter::Suspend(Parked p) const {
    Scheduler& s = Scheduler::Current();
    // Counted from the frame's time, not the moment of the call: Delay(0.5) in a frame at 10.0 is
    // due at 10.5.
    s.ScheduleAt(s.Now() + seconds, p);
}

void detail::NextFrameAwaiter::Suspend(Parked p) const { Scheduler::Current().ScheduleNextFrame(p); }

// Uses incoming instead of ready, which has no lock.
void Scheduler::PostFromWorker(detail::Parked p) {
    {
        std::lock_guard lock(incomingMutex);
        incoming.push_back(Entry{p, {}});
    }
    if (wake) wake();
}

} // namespace Platform
