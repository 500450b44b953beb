#pragma once
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/async/Scheduler.h"
#include "platform/async/Task.h"

namespace Platform {

namespace detail {
template <class R, class F>
struct WorkerAwaiter {
    F& work;
    std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> result;
    std::exception_ptr error;

    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        Suspend(Park(h));
    }
    // Not inlined into the coroutine (see DelayAwaiter in Scheduler.h).
    [[gnu::noinline]] void Suspend(Parked p) {
        Scheduler* s = &Scheduler::Current();
        // The job must not touch this awaiter after posting: the main thread may resume (and
        // free) the frame at once.
        s->SubmitWork([this, s, p] {
            try {
                if constexpr (std::is_void_v<R>) {
                    work();
                    result.emplace(true);
                } else {
                    result.emplace(work());
                }
            } catch (...) {
                error = std::current_exception();
            }
            s->PostFromWorker(p);
        });
    }
    R await_resume() {
        if (error) std::rethrow_exception(error);
        if constexpr (!std::is_void_v<R>) return std::move(*result);
    }
};
} // namespace detail

// Runs `work` on a worker thread; the task finishes (and its awaiters resume) on the main thread.
// An exception thrown by `work` is the task's error.
template <class F>
auto RunOnWorker(F work) -> Task<std::invoke_result_t<F&>> {
    using R = std::invoke_result_t<F&>;
    if constexpr (std::is_void_v<R>) {
        co_await detail::WorkerAwaiter<R, F>{work, {}, {}};
    } else {
        co_return co_await detail::WorkerAwaiter<R, F>{work, {}, {}};
    }
}

} // namespace Platform
