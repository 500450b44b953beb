#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

// A few threads for work that leaves the main thread. Jobs run in submission order across the
// threads; destruction lets queued jobs finish, then joins.
class WorkerPool {
public:
    explicit WorkerPool(size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Submit(std::function<void()> job);
    bool Busy();     // a job is queued or running
    void WaitIdle(); // blocks until not Busy()

private:
    void Loop();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    size_t running = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};

} // namespace Platform
