#pragma once
#include <exception>
#include <memory>
#include <utility>

#include "platform/async/Task.h"

namespace Platform {

// The producer side of a task: the first completion wins, later ones are ignored and return
// false. Copies share one source. When the last copy goes away uncompleted, the task can never
// finish and whatever awaits it is dropped (see Task.h). Main thread only.
template <class T>
class CompletionSource {
public:
    CompletionSource() : producer(std::make_shared<Producer>()) {}

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool SetResult(U value) {
        return producer->state->SetValue(std::move(value));
    }
    bool SetResult()
        requires std::is_void_v<T>
    {
        return producer->state->SetValue();
    }
    bool SetException(std::exception_ptr error) {
        if (producer->state->status != detail::TaskStateBase::Status::Running) return false;
        producer->state->Fail(std::move(error));
        return true;
    }

    bool IsCompleted() const noexcept { return producer->state->IsFinished(); }
    Task<T> GetTask() const { return Task<T>(producer->state); }

private:
    struct Producer {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        Producer() = default;
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;
        ~Producer() {
            if (state->status == detail::TaskStateBase::Status::Running) state->Abandon();
        }
    };
    std::shared_ptr<Producer> producer;
};

} // namespace Platform
