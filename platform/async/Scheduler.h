#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/async/Task.h"

namespace Platform {

class WorkerPool;

// The main thread's queue: every task resumes here, between frames. One scheduler exists at a
// time (the frame loop owns it; async tests make their own) and is reachable as Current().
//
// Each frame the loop calls, in order: BeginFrame(now), RunRoutines(), DrainQueue().
// - RunRoutines resumes what waited for the next frame (asked in an earlier frame) and what
//   waited on a delay due by now, in that order, delays by due time. Waits asked while it runs
//   wait for a later frame.
// - DrainQueue runs posted callbacks and resumes awaits whose task or source completed, in
//   arrival order, until the queue is empty: an await chain that completes link by link finishes
//   in the same drain.
// Time is the frame loop's clock in seconds, so tests move it by hand.
class Scheduler {
public:
    Scheduler();  // std::logic_error when another scheduler is alive
    ~Scheduler(); // lets queued worker jobs finish, then drops every task still parked here
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    static Scheduler& Current(); // std::logic_error when there is none
    static Scheduler* TryCurrent() noexcept;

    void BeginFrame(double nowSeconds);
    void RunRoutines();
    void DrainQueue();

    double Now() const noexcept { return now; }
    uint64_t FrameIndex() const noexcept { return frame; }

    // Runs `callback` on the main thread in the next drain; callable from any thread. A callback
    // that throws is logged.
    void Post(std::function<void()> callback);

    // Something waits here: a delay, a next-frame wait, a queued resume or callback, a worker
    // job. Waits of tasks whose owner is gone are dropped first and do not count.
    bool HasPendingWork();
    // The earliest frame time at which a frame has work to do here: Now() when something is ready
    // or waits for the next frame; none when nothing waits on time (only a worker or an outside
    // completion can bring work).
    std::optional<double> NextDueTime();
    // Blocks until no worker job is queued or running; their resumes are then in the queue.
    void WaitForWorkers();
    // Called, on the posting thread, whenever work arrives from outside the frame (Post, a worker
    // finishing): a sleeping window wakes up on it. Set before any worker runs.
    void SetWakeCallback(std::function<void()> callback) { wake = std::move(callback); }

    // For awaitables.
    void ScheduleResume(detail::Parked p);
    void ScheduleAt(double dueSeconds, detail::Parked p);
    void ScheduleNextFrame(detail::Parked p);
    void ScheduleDrop(detail::Parked p);
    void SubmitWork(std::function<void()> job);
    void PostFromWorker(detail::Parked p); // any thread

private:
    struct Entry {
        detail::Parked parked;
        std::function<void()> callback;
    };
    struct Timer {
        double due;
        uint64_t seq;
        detail::Parked parked;
    };
    struct FrameWait {
        uint64_t frame;
        detail::Parked parked;
    };

    void TakeIncoming();
    void RunDrops();
    void SweepOrphans();
    static void Run(Entry& e);

    double now = 0;
    uint64_t frame = 0;
    uint64_t timerSeq = 0;
    std::deque<Entry> ready;
    std::vector<Timer> timers; // min-heap on (due, seq)
    std::vector<FrameWait> frameWaits;
    std::vector<detail::Parked> drops;

    std::mutex incomingMutex;
    std::vector<Entry> incoming; // from other threads

    std::unique_ptr<WorkerPool> workers;
    std::function<void()> wake;
};

namespace detail {
// The awaiters' work is out of line on purpose: clang 14 crashes splitting a coroutine whose
// branches hold inlined suspends that it can merge (an if/else with a wait in each branch).
struct DelayAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        Suspend(Park(h));
    }
    void await_resume() const noexcept {}
    void Suspend(Parked p) const;
};

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        Suspend(Park(h));
    }
    void await_resume() const noexcept {}
    void Suspend(Parked p) const;
};
} // namespace detail

// Resumes once the frame clock has moved on by `seconds` (at the earliest in the next frame's
// routines, even for 0).
inline detail::DelayAwaiter Delay(double seconds) { return {seconds}; }
inline detail::DelayAwaiter DelayMs(int64_t milliseconds) { return {static_cast<double>(milliseconds) / 1000.0}; }
// Resumes in the next frame's routines.
inline detail::NextFrameAwaiter NextFrame() { return {}; }

} // namespace Platform
