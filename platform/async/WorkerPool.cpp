/*
 * Runs submitted jobs on a fixed set of threads. Submit queues a job under the mutex and wakes one
 * thread; Loop takes jobs from the front and runs them unlocked. The queue, the running count and
 * the stop flag all change under that mutex.
 */
#include "platform/async/WorkerPool.h"

#include <exception>
#include <string>

#include "platform/system/Log.h"

namespace Platform {

WorkerPool::WorkerPool(size_t count) {
    // With no threads, queued jobs would never run and WaitIdle would block.
    if (count == 0) count = 1;
    threads.reserve(count);
    for (size_t i = 0; i < count; ++i) threads.emplace_back([this] { Loop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (auto& t : threads) t.join();
}

void WorkerPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

bool WorkerPool::Busy() {
    std::lock_guard lock(mutex);
    return running > 0 || !jobs.empty();
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(mutex);
    // A job must not wait here: it counts as running itself.
    idle.wait(lock, [this] { return running == 0 && jobs.empty(); });
}

void WorkerPool::Loop() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (jobs.empty()) return; // stopping, and every queued job has run
        auto job = std::move(jobs.front());
        jobs.pop_front();
        // Counted before unlocking, so Busy sees no gap between queued and running.
        ++running;
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            WriteLog(LogChannel::Dev, LogLevel::Error, std::string("Unhandled exception in a worker job: ") + e.what());
        } catch (...) {
            WriteLog(LogChannel::Dev, LogLevel::Error, "Unhandled exception in a worker job");
        }
        lock.lock();
        --running;
        if (running == 0 && jobs.empty()) idle.notify_all();
    }
}

} // namespace Platform
