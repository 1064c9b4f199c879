#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/tasks/TaskState.h"

namespace engine {

template <typename T = void>
class Task;

namespace detail {

template <typename T>
class TaskPromiseBase {
public:
    // Hot start: the body runs inside the call up to its first suspension.
    std::suspend_never initial_suspend() noexcept { return {}; }
    // Locals are gone by now; finishing only queues the awaiters, and the frame frees itself.
    std::suspend_never final_suspend() noexcept {
        if (error_) {
            producer_.Fail(std::move(error_));
        } else {
            FinishWithValue();
        }
        return {};
    }
    void unhandled_exception() noexcept { error_ = std::current_exception(); }
    Task<T> get_return_object();

protected:
    virtual void FinishWithValue() = 0;
    Producer<T> producer_;
    std::exception_ptr error_;
};

template <typename T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    template <typename U = T>
    void return_value(U&& value) {
        value_.emplace(std::forward<U>(value));
    }

private:
    void FinishWithValue() override { this->producer_.Complete(std::move(*value_)); }
    std::optional<T> value_;
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    void return_void() noexcept {}

private:
    void FinishWithValue() override { producer_.Complete(); }
};

// What a default-constructed task yields.
template <typename T>
T EmptyResult() {
    if constexpr (std::is_void_v<T>) {
        return;
    } else if constexpr (std::is_default_constructible_v<T>) {
        return T{};
    } else {
        throw std::logic_error("An empty task has no value");
    }
}

template <typename T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}
    bool await_ready() const noexcept { return !state_ || state_->IsDone(); }
    void await_suspend(std::coroutine_handle<> handle) { state_->AddContinuation(handle); }
    T await_resume() const {
        if (!state_) {
            return EmptyResult<T>();
        }
        state_->MarkObserved();
        state_->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            return *state_->value;
        }
    }

private:
    std::shared_ptr<TaskState<T>> state_;
};

template <typename T>
class TaskBase {
public:
    // A default task reads as completed (with a default value).
    TaskStatus Status() const { return state_ ? state_->Status() : TaskStatus::Completed; }
    bool IsPending() const { return Status() == TaskStatus::Pending; }
    // Finished in any way: completed, faulted or cancelled.
    bool IsDone() const { return Status() != TaskStatus::Pending; }
    bool IsCompleted() const { return Status() == TaskStatus::Completed; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCancelled() const { return Status() == TaskStatus::Cancelled; }

    // The failure of a faulted or cancelled task (marks it observed); null otherwise.
    std::exception_ptr Exception() const {
        if (!state_) {
            return nullptr;
        }
        state_->MarkObserved();
        return state_->Error();
    }

    // Fire and forget: the work goes on, and if it fails the error is logged through
    // engine::log::Error. A cancellation is not an error and is not logged.
    void Forget() const {
        if (!state_) {
            return;
        }
        state_->MarkObserved();
        state_->OnFinished([state = state_] {
            if (state->Status() == TaskStatus::Faulted) {
                LogUnobservedError(state->Error());
            }
        });
    }

    // Awaiting does not consume: a task may be awaited any number of times, by many awaiters.
    TaskAwaiter<T> operator co_await() const noexcept { return TaskAwaiter<T>(state_); }

protected:
    friend struct TaskAccess;
    TaskBase() = default;
    explicit TaskBase(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}
    std::shared_ptr<TaskState<T>> state_;
};

}  // namespace detail

// A unit of main-loop work with a result, written as a C++20 coroutine (co_await / co_return).
// Copies share one state. The coroutine starts inside the call and is kept alive by whatever
// it awaits, so dropping the Task does not stop the work.
//
// Continuations never run inline: when a task finishes, its awaiters are queued on the
// TaskScheduler and resumed in FIFO order at the next drain (every phase drains). This keeps
// long await chains off the stack and the order of resumption predictable. Awaiting a task
// that is already done does not suspend.
//
// A faulted task whose error nobody observed (by awaiting, Exception(), Result() or Forget())
// logs that error when its last copy goes. Each awaiter gets a copy of the result.
//
// Main thread only. Mind coroutine lambdas: their captures live in the lambda object, not in
// the coroutine, so the lambda must outlive the task; pass what the body needs as parameters.
template <typename T>
class Task : public detail::TaskBase<T> {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;

    static Task FromResult(T value) {
        detail::Producer<T> producer;
        producer.Complete(std::move(value));
        return Task(producer.State());
    }
    // An OperationCanceledError gives a cancelled task; any other error a faulted one.
    static Task FromException(std::exception_ptr error) {
        detail::Producer<T> producer;
        producer.Fail(std::move(error));
        return Task(producer.State());
    }

    // The value of a completed task; rethrows the failure of a faulted or cancelled one and
    // throws std::logic_error while pending.
    T Result() const {
        if (!this->state_) {
            return detail::EmptyResult<T>();
        }
        this->state_->MarkObserved();
        if (!this->state_->IsDone()) {
            throw std::logic_error("Task result read while the task is pending");
        }
        this->state_->RethrowIfFailed();
        return *this->state_->value;
    }

private:
    friend struct detail::TaskAccess;
    using detail::TaskBase<T>::TaskBase;
};

template <>
class Task<void> : public detail::TaskBase<void> {
public:
    using promise_type = detail::TaskPromise<void>;

    Task() = default;

    static Task FromException(std::exception_ptr error) {
        detail::Producer<void> producer;
        producer.Fail(std::move(error));
        return Task(producer.State());
    }

    // Rethrows the failure of a faulted or cancelled task; throws std::logic_error while
    // pending.
    void Result() const {
        if (!state_) {
            return;
        }
        state_->MarkObserved();
        if (!state_->IsDone()) {
            throw std::logic_error("Task result read while the task is pending");
        }
        state_->RethrowIfFailed();
    }

private:
    friend struct detail::TaskAccess;
    using detail::TaskBase<void>::TaskBase;
};

// An already completed task.
inline Task<void> CompletedTask() {
    return Task<void>();
}

template <typename T>
Task<T> detail::TaskPromiseBase<T>::get_return_object() {
    return TaskAccess::Make<Task<T>>(producer_.State());
}

}  // namespace engine
