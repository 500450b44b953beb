/*
 * Steps coroutine tasks by hand through a scheduler and checks when each one starts, waits,
 * resumes, fails or is dropped. A coroutine runs inside the call that creates it up to its first
 * real wait; after that it goes on only when a test drains the queue or steps a frame. The
 * fixture's clock moves through Frame alone, so delays need no real time. Log vectors and flags
 * are handed to the coroutines by reference, so they must outlive the last resume.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/CompletionSource.h"
#include "platform/async/Scheduler.h"
#include "platform/async/Task.h"
#include "platform/async/Worker.h"
#include "platform/system/Log.h"

using namespace Platform;

namespace {

using Log = std::vector<std::string>;

// Sets a flag when the coroutine frame holding it is freed.
struct FrameProbe {
    // Not owned: it points at a bool in the test, which must outlive the coroutine frame because
    // the destructor writes through it.
    bool* freed;
    ~FrameProbe() { *freed = true; }
};

class TaskTest : public ::testing::Test {
protected:
    // Waits take no scheduler argument and find the current one themselves, so it has to exist
    // before a coroutine that waits is called.
    Scheduler scheduler;
    double now = 0;

    // One frame's worth of the scheduler's steps.
    void Frame(double dt = 1.0 / 60) {
        // The clock moves first, so waits that come due at the new time are served in this same
        // frame. The drain comes last so that awaiters queued by tasks finishing in RunRoutines
        // still resume within the frame.
        now += dt;
        scheduler.BeginFrame(now);
        scheduler.RunRoutines();
        scheduler.DrainQueue();
    }
};

// The task is taken by value, so the coroutine frame keeps its own handle while suspended.
// Doubling the value tells this task's result from the source's: 21 in gives 42 out.
Task<int> AwaitSource(Log& log, Task<int> source) {
    log.push_back("start");
    int v = co_await source;
    log.push_back("resumed " + std::to_string(v));
    co_return v * 2;
}

TEST_F(TaskTest, RunsEagerlyToItsFirstWaitAndResumesOnlyFromTheQueue) {
    Log log;
    CompletionSource<int> source;
    Task<int> task = AwaitSource(log, source.GetTask());
    EXPECT_EQ(log, Log{"start"});
    EXPECT_TRUE(task.IsRunning());

    source.SetResult(21);
    EXPECT_EQ(log, Log{"start"}) << "completion must not resume the awaiter inline";
    scheduler.DrainQueue();
    // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(log, (Log{"start", "resumed 21"}));
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskTest, AnAlreadyCompletedSourceDoesNotSuspend) {
    Log log;
    CompletionSource<int> source;
    source.SetResult(5);
    // Nothing is drained in this test: the 5 is already there, so the coroutine runs to its end
    // inside this call.
    Task<int> task = AwaitSource(log, source.GetTask());
    EXPECT_EQ(log, (Log{"start", "resumed 5"}));
    EXPECT_EQ(task.Result(), 10);
}

Task<int> Outer(Log& log, Task<int> inner) {
    int v = co_await inner;
    log.push_back("outer " + std::to_string(v));
    co_return v + 1;
}

TEST_F(TaskTest, AChainOfAwaitsCompletesWithinOneDrain) {
    Log log;
    CompletionSource<int> source;
    Task<int> a = AwaitSource(log, source.GetTask());
    Task<int> b = Outer(log, a);
    Task<int> c = Outer(log, b);
    source.SetResult(1);
    // The source's 1 becomes 2 in a, 3 in b and 4 in c. Each completion queues the next awaiter
    // while the drain is under way, and the same drain must pick those up too.
    scheduler.DrainQueue();
    EXPECT_EQ(log, (Log{"start", "resumed 1", "outer 2", "outer 3"}));
    EXPECT_EQ(c.Result(), 4);
}

TEST_F(TaskTest, TheFirstCompletionWins) {
    CompletionSource<int> source;
    EXPECT_TRUE(source.SetResult(1));
    EXPECT_FALSE(source.SetResult(2));
    EXPECT_FALSE(source.SetException(std::make_exception_ptr(std::runtime_error("late"))));
    EXPECT_EQ(source.GetTask().Result(), 1);

    // An error counts as a completion as well: a later result cannot replace it, and Result throws
    // it again.
    CompletionSource<bool> failed;
    EXPECT_TRUE(failed.SetException(std::make_exception_ptr(std::runtime_error("first"))));
    EXPECT_FALSE(failed.SetResult(true));
    EXPECT_THROW(failed.GetTask().Result(), std::runtime_error);

    CompletionSource<> done;
    EXPECT_TRUE(done.SetResult());
    EXPECT_FALSE(done.SetResult());
}

// The name is taken by value because it is used after the wait; a reference to the caller's
// temporary string would dangle by then.
Task<> Waits(Log& log, std::string name, double seconds) {
    log.push_back(name + " waits");
    // A negative number of seconds picks NextFrame, which leaves zero free to test a delay of no
    // length.
    if (seconds < 0)
        co_await NextFrame();
    else
        co_await Delay(seconds);
    log.push_back(name + " resumed");
}

TEST_F(TaskTest, DelaysFollowTheFrameClockAndNextFrameWaitsOneFrame) {
    Log log;
    Task<> slow = Waits(log, "slow", 0.5);
    Task<> next = Waits(log, "next", -1);
    Task<> zero = Waits(log, "zero", 0);
    log.clear();

    Frame(0.1); // t = 0.1
    // A delay of zero still suspends until a frame comes, and waits that are due together resume
    // in the order they were asked for.
    EXPECT_EQ(log, (Log{"next resumed", "zero resumed"}));
    log.clear();
    Frame(0.3); // t = 0.4
    EXPECT_TRUE(log.empty());
    Frame(0.1); // t = 0.5: due exactly now
    EXPECT_EQ(log, Log{"slow resumed"});
    EXPECT_FALSE(scheduler.HasPendingWork());
}

// The loop has no exit, so the coroutine ends only by having its frame destroyed.
Task<> Repeats(int& count) {
    for (;;) {
        co_await NextFrame();
        ++count;
    }
}

TEST_F(TaskTest, AWaitAskedDuringRoutinesWaitsForTheNextFrame) {
    int count = 0;
    auto owner = std::make_shared<int>();
    Task<> bound = Repeats(count).BindTo(owner);
    // If a wait asked while routines run were served in the same pass, the loop in Repeats would
    // never let this call return. Three frames must give exactly three counts.
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(count, 3);
    // With the owner gone, the next frame discards the coroutine, which also takes its wait off
    // the pending work.
    owner.reset();
    Frame();
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(scheduler.HasPendingWork());
}

Task<int> BoundWork(Log& log, Task<int> source, bool& freed) {
    // Destroyed when the coroutine finishes or when its suspended frame is destroyed. An empty log
    // together with a set flag therefore proves the second.
    FrameProbe probe{&freed};
    int v = co_await source;
    log.push_back("ran after the owner was gone");
    co_return v;
}

TEST_F(TaskTest, ATaskBoundToAGoneOwnerIsDroppedNotResumed) {
    Log log;
    bool freed = false;
    auto owner = std::make_shared<int>(0);
    CompletionSource<int> source;
    Task<int> task = BoundWork(log, source.GetTask(), freed).BindTo(owner);

    owner.reset();
    // The task reports the drop as soon as the owner goes, before any drain.
    EXPECT_TRUE(task.IsDropped());
    source.SetResult(3);
    scheduler.DrainQueue();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(freed) << "the dropped frame is destroyed, not leaked";
    EXPECT_FALSE(task.IsCompleted());
}

TEST_F(TaskTest, AnAwaiterOfASourceThatIsGoneIsDropped) {
    Log log;
    bool freed = false;
    Task<int> task;
    {
        CompletionSource<int> source;
        task = BoundWork(log, source.GetTask(), freed);
    }
    // Checked before the drain: losing the source frees the waiting frame at once. The drain below
    // then shows that no resume was left in the queue.
    EXPECT_TRUE(freed);
    EXPECT_TRUE(task.IsDropped());
    scheduler.DrainQueue();
    EXPECT_TRUE(log.empty());
}

Task<> ThrowsAfterADelay() {
    co_await Delay(0.1);
    throw std::runtime_error("quest script broke");
}

Task<> ThrowsAtOnce() {
    throw std::runtime_error("broke before any wait");
    // Not reached, but it makes the function a coroutine. Without it the exception would leave the
    // call itself instead of being stored in the task.
    co_return;
}

TEST_F(TaskTest, AFireAndForgetTaskThatThrowsIsLoggedAndTheLoopGoesOn) {
    ScopedLogCapture capture;
    ThrowsAfterADelay().Forget();
    ThrowsAtOnce().Forget();
    // One error so far: ThrowsAtOnce failed within its call, while the other task is still waiting
    // for t = 0.1.
    EXPECT_EQ(capture.Count(LogChannel::Dev, LogLevel::Error), 1u);

    Log log;
    Task<> after = Waits(log, "other", 0.2);
    // 0.15 is past the failing task's 0.1 but short of the 0.2 that the other waits for, so that
    // one has to survive the failure and finish at 0.25.
    Frame(0.15);
    ASSERT_EQ(capture.Count(LogChannel::Dev, LogLevel::Error), 2u);
    auto lines = capture.Lines();
    EXPECT_NE(lines[0].message.find("broke before any wait"), std::string::npos);
    EXPECT_NE(lines[1].message.find("quest script broke"), std::string::npos);
    Frame(0.1);
    EXPECT_TRUE(after.IsSucceeded());
}

TEST_F(TaskTest, AnErrorNobodyAwaitedIsLoggedOnceWhenTheTaskIsReleased) {
    ScopedLogCapture capture;
    {
        Task<> t = ThrowsAfterADelay();
        Frame(0.2);
        EXPECT_TRUE(t.IsFaulted());
        // While a handle exists somebody may still ask for the error, so nothing is logged until
        // the handle is released.
        EXPECT_EQ(capture.Count(LogChannel::Dev, LogLevel::Error), 0u);
    }
    EXPECT_EQ(capture.Count(LogChannel::Dev, LogLevel::Error), 1u);
}

Task<std::thread::id> OnWorker(std::thread::id& resumedOn) {
    // The lambda returns the worker's thread id, and the next line records the thread on which the
    // coroutine goes on, so the test can compare the two.
    std::thread::id worker = co_await RunOnWorker([] { return std::this_thread::get_id(); });
    resumedOn = std::this_thread::get_id();
    co_return worker;
}

Task<std::string> WorkerFails() {
    try {
        // The return type is spelled out because the body only throws. The exception crosses from
        // the worker to the co_await, where an ordinary catch gets it.
        co_await RunOnWorker([]() -> int { throw std::runtime_error("disk full"); });
    } catch (const std::exception& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "no error";
}

TEST_F(TaskTest, WorkerResultsAndErrorsComeBackOnTheMainThread) {
    std::thread::id resumedOn;
    Task<std::thread::id> t = OnWorker(resumedOn);
    Task<std::string> failing = WorkerFails();
    // Blocks until the work is done but resumes nothing. Without it the drain could come before
    // the results and the checks would depend on timing.
    scheduler.WaitForWorkers();
    EXPECT_FALSE(t.IsCompleted()) << "a worker's result waits for the main thread's drain";
    scheduler.DrainQueue();
    ASSERT_TRUE(t.IsSucceeded());
    EXPECT_NE(t.Result(), std::this_thread::get_id());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_EQ(failing.Result(), "caught disk full");
}

TEST_F(TaskTest, PostedCallbacksRunInTheNextDrainAndAThrowingOneIsLogged) {
    ScopedLogCapture capture;
    Log log;
    scheduler.Post([&] { log.push_back("a"); });
    scheduler.Post([] { throw std::runtime_error("bad callback"); });
    scheduler.Post([&] { log.push_back("b"); });
    EXPECT_TRUE(log.empty());
    // A callback waiting in the queue counts as due right now.
    EXPECT_EQ(scheduler.NextDueTime(), scheduler.Now());
    scheduler.DrainQueue();
    // Errors are caught per callback, so "b" still runs after the one that throws, and posting
    // order is kept.
    EXPECT_EQ(log, (Log{"a", "b"}));
    EXPECT_EQ(capture.Count(LogChannel::Dev, LogLevel::Error), 1u);
}

// A plain TEST, since the fixture's own scheduler would already take the single place.
TEST(SchedulerTest, OnlyOneAtATimeAndAWaitOutsideTheLoopIsAClearError) {
    {
        Scheduler first;
        EXPECT_THROW(Scheduler second, std::logic_error);
    }
    EXPECT_EQ(Scheduler::TryCurrent(), nullptr);
    ScopedLogCapture capture;
    Task<> t = ThrowsAfterADelay(); // Delay needs the scheduler: the wait itself fails
    // Delay throws inside the coroutine, so the error lands in the task and the call that made it
    // returns normally.
    EXPECT_TRUE(t.IsFaulted());
    EXPECT_THROW(t.Result(), std::logic_error);
}

} // namespace
