#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tasks/Task.h"

namespace engine {

// Checked forms of waiting on a task: its failure or cancellation is read, never raised, so
// an expected outcome (a cancelled wait, a missing asset) costs no exception.

// Calls `settled` with the task once it has finished in any way (at once when it already has,
// otherwise from the scheduler like any awaiter). The task counts as observed.
template <typename T, typename Settled>
void WhenSettled(const Task<T>& task, Settled settled) {
    const auto& state = detail::TaskAccess::State(task);
    if (!state) {
        settled(task);
        return;
    }
    state->MarkObserved();
    state->OnFinished([task, settled = std::move(settled)]() mutable { settled(task); });
}

namespace detail {

// Resumes once the task has finished in any way and hands it back, without raising.
template <typename T>
class SettledAwaiter {
public:
    explicit SettledAwaiter(Task<T> task) : task_(std::move(task)) {}
    bool await_ready() const noexcept { return task_.IsDone(); }
    void await_suspend(std::coroutine_handle<> handle) {
        TaskAccess::State(task_)->AddContinuation(handle);
    }
    Task<T> await_resume() const {
        if (const auto& state = TaskAccess::State(task_)) {
            state->MarkObserved();
        }
        return task_;
    }

protected:
    Task<T> task_;
};

template <typename T>
class UnlessCancelledAwaiter : public SettledAwaiter<T> {
public:
    using SettledAwaiter<T>::SettledAwaiter;
    bool await_resume() const {
        const Task<T> done = SettledAwaiter<T>::await_resume();
        if (done.IsFaulted()) {
            std::rethrow_exception(done.Exception());
        }
        return done.IsCompleted();
    }
};

}  // namespace detail

// `co_await Settle(task)` gives the task back once it has finished, completed, faulted or
// cancelled alike; its outcome is read from it.
template <typename T>
detail::SettledAwaiter<T> Settle(Task<T> task) {
    return detail::SettledAwaiter<T>(std::move(task));
}

// `co_await UnlessCancelled(task)` is true once the task completed and false once it was
// cancelled; only a real fault is raised.
template <typename T>
detail::UnlessCancelledAwaiter<T> UnlessCancelled(Task<T> task) {
    return detail::UnlessCancelledAwaiter<T>(std::move(task));
}

// A task of `map` applied to the task's value. A fault or a cancellation passes to the new
// task as it is; a fault raised by `map` itself faults it.
template <typename T, typename Map>
requires(!std::is_void_v<T>) Task<std::invoke_result_t<Map, const T&>> Then(const Task<T>& task,
                                                                            Map map) {
    using U = std::invoke_result_t<Map, const T&>;
    auto producer = std::make_shared<detail::Producer<U>>();
    Task<U> mapped = detail::TaskAccess::Make<Task<U>>(producer->State());
    WhenSettled(task, [producer, map = std::move(map)](const Task<T>& done) mutable {
        if (!done.IsCompleted()) {
            producer->Fail(done.Exception());
            return;
        }
        try {
            producer->Complete(map(done.Result()));
        } catch (...) {
            producer->Fail(std::current_exception());
        }
    });
    return mapped;
}

}  // namespace engine
