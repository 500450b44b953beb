#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

// Main-thread asynchronous tasks.
//
// A `Task<T>` is a C++20 coroutine that starts eagerly: calling it runs its body up to its first
// wait, then hands back a handle. Every resumption after a wait happens on the main thread through
// the `Scheduler` (platform/async/Scheduler.h), between frames, never inline in the code that
// completed the wait. Waits: another task, a `CompletionSource<T>`, `Delay(seconds)`,
// `NextFrame()`, `RunOnWorker(fn)`.
//
// Lifetime rules:
// - The coroutine frame owns itself while it runs and frees itself when it finishes; a dropped
//   `Task` handle does not stop it (fire and forget).
// - A task bound to an owner (`BindTo`) is dropped instead of resumed once the owner is gone: its
//   frame is destroyed, nothing after the wait runs. The frame's locals are destroyed then, after
//   the owner: their destructors must not use it.
// - A task that can never finish (its source went away uncompleted, or it was dropped) drops
//   everything that awaits it: those awaiters never resume, as if they waited forever, and their
//   frames are freed.
// - An error that nobody observes is logged: at once for a task marked `Forget()`, else when the
//   last handle goes away. The app goes on.

namespace Platform {

template <class T = void>
class Task;
template <class T = void>
class CompletionSource;

namespace detail {

class TaskStateBase;

// The common part of every promise of ours, so the scheduler can tell a dropped task from a live one.
struct PromiseBase {
    TaskStateBase* state = nullptr;
    bool IsDropped() const noexcept;
};

// A suspended coroutine parked somewhere (a task's waiter list, a timer, the ready queue). Exactly
// one place holds it; that place either resumes it or destroys it.
struct Parked {
    std::coroutine_handle<> handle;
    PromiseBase* promise = nullptr;

    void ResumeOrDrop() const;
    void Drop() const { handle.destroy(); }
};

template <class P>
Parked Park(std::coroutine_handle<P> h) {
    static_assert(std::is_base_of_v<PromiseBase, P>, "platform awaitables are awaited only inside a Platform::Task");
    return Parked{h, &h.promise()};
}

class TaskStateBase {
public:
    enum class Status : uint8_t { Running, Succeeded, Failed, Dropped };

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase();

    Status status = Status::Running;
    std::exception_ptr error;
    bool observed = false;  // an awaiter or Result() saw the error
    bool forgotten = false; // fire and forget: an error is logged when it happens
    bool bound = false;
    std::weak_ptr<const void> owner;

    bool OwnerGone() const noexcept { return bound && owner.expired(); }
    bool IsFinished() const noexcept { return status == Status::Succeeded || status == Status::Failed; }

    void AddWaiter(Parked p) { waiters.push_back(p); }
    void Succeed();
    void Fail(std::exception_ptr e);
    // No result will ever come: every waiter is dropped.
    void Abandon() noexcept;
    void MarkForgotten();

private:
    void WakeWaiters();
    std::vector<Parked> waiters;
};

template <class T>
class TaskState final : public TaskStateBase {
public:
    std::optional<T> value;
    template <class U>
    bool SetValue(U&& v) {
        if (status != Status::Running) return false;
        value.emplace(std::forward<U>(v));
        Succeed();
        return true;
    }
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    bool SetValue() {
        if (status != Status::Running) return false;
        Succeed();
        return true;
    }
};

// Queues the dropped awaiter for destruction (a frame cannot destroy itself while suspending).
void DropLater(Parked p);
// Parks `p` on the task (out of line: see DelayAwaiter in Scheduler.h).
void Await(TaskStateBase& st, Parked p);

template <class T, bool Move>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> st;

    bool await_ready() const noexcept { return st->IsFinished(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        Await(*st, Park(h));
    }
    T await_resume() {
        if (st->status == TaskStateBase::Status::Failed) {
            st->observed = true;
            std::rethrow_exception(st->error);
        }
        if constexpr (!std::is_void_v<T>) {
            if constexpr (Move)
                return std::move(*st->value);
            else
                return *st->value;
        }
    }
};

template <class T>
class TaskPromiseBase : public PromiseBase {
public:
    std::shared_ptr<TaskState<T>> st = std::make_shared<TaskState<T>>();

    TaskPromiseBase() { state = st.get(); }
    ~TaskPromiseBase() {
        if (st->status == TaskStateBase::Status::Running) st->Abandon();
    }
    Task<T> get_return_object() noexcept;
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { st->Fail(std::current_exception()); }
};

template <class T>
class TaskPromise final : public TaskPromiseBase<T> {
public:
    template <class U>
    void return_value(U&& v) {
        this->st->SetValue(std::forward<U>(v));
    }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase<void> {
public:
    void return_void() { st->SetValue(); }
};

} // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using State = detail::TaskStateBase::Status;

    Task() = default;

    bool Valid() const noexcept { return st != nullptr; }
    bool IsRunning() const noexcept { return st && st->status == State::Running && !st->OwnerGone(); }
    bool IsCompleted() const noexcept { return st && st->IsFinished(); }
    bool IsSucceeded() const noexcept { return st && st->status == State::Succeeded; }
    bool IsFaulted() const noexcept { return st && st->status == State::Failed; }
    bool IsDropped() const noexcept { return st && (st->status == State::Dropped || (st->status == State::Running && st->OwnerGone())); }

    // The result of a finished task; rethrows its error; std::logic_error while it runs or once dropped.
    T Result() const {
        if (!st || !st->IsFinished()) throw std::logic_error("task result asked before the task finished");
        return detail::TaskAwaiter<T, false>{st}.await_resume();
    }

    // From now on the task is dropped, not resumed, once `owner` has expired.
    Task& BindTo(std::weak_ptr<const void> owner) & {
        Bind(std::move(owner));
        return *this;
    }
    Task&& BindTo(std::weak_ptr<const void> owner) && {
        Bind(std::move(owner));
        return std::move(*this);
    }

    // Nobody will await this task: an error it ends with is logged as soon as it happens.
    void Forget() {
        if (st) st->MarkForgotten();
    }

    auto operator co_await() const& noexcept { return detail::TaskAwaiter<T, false>{st}; }
    auto operator co_await() && noexcept { return detail::TaskAwaiter<T, true>{std::move(st)}; }

    // A finished task with this value.
    template <class U = T>
        requires(!std::is_void_v<U>)
    static Task FromResult(U value) {
        auto s = std::make_shared<detail::TaskState<T>>();
        s->SetValue(std::move(value));
        return Task(std::move(s));
    }
    static Task Completed()
        requires std::is_void_v<T>
    {
        auto s = std::make_shared<detail::TaskState<void>>();
        s->SetValue();
        return Task(std::move(s));
    }

private:
    friend class detail::TaskPromiseBase<T>;
    friend class CompletionSource<T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> s) : st(std::move(s)) {}

    void Bind(std::weak_ptr<const void> owner) {
        if (!st) return;
        st->owner = std::move(owner);
        st->bound = true;
    }

    std::shared_ptr<detail::TaskState<T>> st;
};

template <class T>
Task<T> detail::TaskPromiseBase<T>::get_return_object() noexcept {
    return Task<T>(st);
}

} // namespace Platform
