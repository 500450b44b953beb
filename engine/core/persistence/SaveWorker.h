#pragma once
// The background thread that runs asynchronous saves. One thread, first in first out: two
// asynchronous saves of the same key land in the order they were asked for, and the last one
// asked for is the one left on disk.
#include <functional>
#include <future>

namespace VexoEngine20 {

class SaveWorker {
public:
    // Queues the job; the future completes when it has run and rethrows what it threw.
    static std::shared_future<void> Run(std::function<void()> job);
    // Blocks until every job queued so far has run (shutdown, tests). Never call it from a job.
    static void WaitIdle();
    // True on the worker's own thread: a job must not wait for jobs queued after it.
    static bool IsWorkerThread();
};

} // namespace VexoEngine20
