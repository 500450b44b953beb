/*
 * Runs posted jobs one at a time on a single thread, which starts on the first Run or WaitIdle.
 * Post queues a job and wakes Loop, which runs it outside the lock and completes its future; one
 * mutex guards the queue and both flags.
 */
#include "engine/core/persistence/SaveWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace VexoEngine20 {
namespace {

thread_local bool onWorkerThread = false;

class Worker {
public:
    Worker() : thread([this] { Loop(); }) {}
    ~Worker() {
        // Drains what is queued before the process goes on tearing down.
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }

    std::shared_future<void> Post(std::function<void()> job) {
        auto task = std::make_shared<std::packaged_task<void()>>(std::move(job));
        std::shared_future<void> done = task->get_future().share();
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(task));
        }
        wake.notify_all();
        return done;
    }

    void WaitIdle() {
        std::unique_lock lock(mutex);
        // An empty queue is not enough, as the last job may still be running. Jobs posted during
        // the wait prolong it, and a job calling this would wait for its own busy flag.
        idle.wait(lock, [this] { return queue.empty() && !busy; });
    }

private:
    void Loop() {
        onWorkerThread = true;
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            // Testing the queue rather than the stopping flag lets jobs still queued at shutdown
            // run first.
            if (queue.empty()) return; // stopping and drained
            auto task = std::move(queue.front());
            queue.pop_front();
            // Set under the same lock as the pop, so WaitIdle never sees the job as neither queued
            // nor running.
            busy = true;
            // Other threads, and the job itself, can post while it runs.
            lock.unlock();
            (*task)(); // a packaged task stores the job's exception in its future
            lock.lock();
            busy = false;
            if (queue.empty()) idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::shared_ptr<std::packaged_task<void()>>> queue;
    bool busy = false;
    bool stopping = false;
    std::thread thread; // last: starts once the members above exist
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

} // namespace

std::shared_future<void> SaveWorker::Run(std::function<void()> job) { return TheWorker().Post(std::move(job)); }

void SaveWorker::WaitIdle() { TheWorker().WaitIdle(); }

// Reads a per-thread flag, so asking does not start the worker.
bool SaveWorker::IsWorkerThread() { return onWorkerThread; }

} // namespace VexoEngine20
