#pragma once

// Engine-internal: the shared state behind Task<T>, its producers and queued continuations.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Cancellation.h"

namespace engine {

enum class TaskStatus { Pending, Completed, Faulted, Cancelled };

namespace detail {

// Something to run once a task finishes: a suspended coroutine (owned: destroyed if it is
// dropped without being resumed) or a callback.
class Continuation {
public:
    explicit Continuation(std::coroutine_handle<> handle) : handle_(handle) {}
    explicit Continuation(std::function<void()> callback) : callback_(std::move(callback)) {}
    Continuation(Continuation&& other) noexcept
        : handle_(std::exchange(other.handle_, {})), callback_(std::move(other.callback_)) {}
    Continuation& operator=(Continuation&& other) noexcept {
        if (this != &other) {
            Drop();
            handle_ = std::exchange(other.handle_, {});
            callback_ = std::move(other.callback_);
        }
        return *this;
    }
    Continuation(const Continuation&) = delete;
    Continuation& operator=(const Continuation&) = delete;
    ~Continuation() { Drop(); }

    void Run() {
        if (handle_) {
            std::exchange(handle_, {}).resume();
        } else if (callback_) {
            auto callback = std::move(callback_);
            callback_ = nullptr;
            callback();
        }
    }

private:
    void Drop() {
        if (handle_) {
            std::exchange(handle_, {}).destroy();
        }
        callback_ = nullptr;
    }

    std::coroutine_handle<> handle_{};
    std::function<void()> callback_;
};

// Hands finished tasks' continuations to the scheduler (FIFO).
void EnqueueContinuations(std::vector<Continuation>& continuations);
// "what()" of an error, for log lines.
std::string DescribeError(const std::exception_ptr& error);
void LogUnobservedError(const std::exception_ptr& error);

class StateBase {
public:
    StateBase() = default;
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;
    virtual ~StateBase();

    TaskStatus Status() const { return status_; }
    bool IsDone() const { return status_ != TaskStatus::Pending; }
    const std::exception_ptr& Error() const { return error_; }
    void MarkObserved() { observed_ = true; }
    void RethrowIfFailed() const {
        if (error_) {
            std::rethrow_exception(error_);
        }
    }

    // Awaiters only suspend on a pending task, so a coroutine is never added after the end.
    void AddContinuation(std::coroutine_handle<> handle) { continuations_.emplace_back(handle); }
    // Runs at once when already finished, otherwise queued with the coroutine awaiters.
    void OnFinished(std::function<void()> callback) {
        if (IsDone()) {
            callback();
        } else {
            continuations_.emplace_back(std::move(callback));
        }
    }

    void Finish(TaskStatus status, std::exception_ptr error) {
        status_ = status;
        error_ = std::move(error);
        EnqueueContinuations(continuations_);
    }
    void FinishWithError(std::exception_ptr error) {
        const bool cancelled = IsCancellation(error);
        Finish(cancelled ? TaskStatus::Cancelled : TaskStatus::Faulted, std::move(error));
    }

private:
    TaskStatus status_ = TaskStatus::Pending;
    std::exception_ptr error_;
    bool observed_ = false;
    std::vector<Continuation> continuations_;
};

template <typename T>
class TaskState : public StateBase {
public:
    std::optional<T> value;
};

template <>
class TaskState<void> : public StateBase {};

// The one side allowed to finish a task. A producer dropped before finishing cancels its task,
// so nothing waits forever on a source that no longer exists.
template <typename T>
class Producer {
public:
    Producer() : state_(std::make_shared<TaskState<T>>()) {}
    Producer(Producer&&) noexcept = default;
    Producer& operator=(Producer&&) = delete;
    Producer(const Producer&) = delete;
    Producer& operator=(const Producer&) = delete;
    ~Producer() { Abandon(); }

    const std::shared_ptr<TaskState<T>>& State() const { return state_; }
    bool IsDone() const { return state_->IsDone(); }

    template <typename... Args>
    bool Complete(Args&&... value) {
        if (IsDone()) {
            return false;
        }
        if constexpr (!std::is_void_v<T>) {
            state_->value.emplace(std::forward<Args>(value)...);
        }
        state_->Finish(TaskStatus::Completed, nullptr);
        return true;
    }
    bool Fail(std::exception_ptr error) {
        if (IsDone()) {
            return false;
        }
        state_->FinishWithError(std::move(error));
        return true;
    }
    bool Cancel() { return Fail(std::make_exception_ptr(OperationCanceledError())); }

private:
    void Abandon() {
        if (state_ && !state_->IsDone()) {
            state_->Finish(TaskStatus::Cancelled,
                           std::make_exception_ptr(OperationCanceledError(
                               "The task was abandoned before it finished.")));
        }
    }

    std::shared_ptr<TaskState<T>> state_;
};

// Lets engine code build a Task around a state without a public constructor.
struct TaskAccess {
    template <typename TaskType, typename State>
    static TaskType Make(State state) {
        return TaskType(std::move(state));
    }
    template <typename TaskType>
    static const auto& State(const TaskType& task) {
        return task.state_;
    }
};

}  // namespace detail
}  // namespace engine
