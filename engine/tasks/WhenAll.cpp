/*
 * Joins several task states into one task, either by awaiting them in turn and then reporting
 * failure, or by letting the first to finish complete a shared source. Task values are not read
 * here, so callers fetch them from their own tasks afterwards.
 */
#include "engine/tasks/WhenAll.h"

#include <stdexcept>

#include "engine/tasks/TaskCompletionSource.h"

namespace engine {
namespace detail {
namespace {

// A null state counts as finished, so await_suspend runs only with a real one. The reference
// points into AllDone's by-value vector, which lives in the coroutine frame across the wait.
class FinishedAwaiter {
public:
    explicit FinishedAwaiter(const std::shared_ptr<StateBase>& state) : state_(state) {}
    bool await_ready() const noexcept { return !state_ || state_->IsDone(); }
    void await_suspend(std::coroutine_handle<> handle) { state_->AddContinuation(handle); }
    void await_resume() const noexcept {}

private:
    const std::shared_ptr<StateBase>& state_;
};

}  // namespace

Task<void> AllDone(std::vector<std::shared_ptr<StateBase>> states) {
    for (const auto& state : states) {
        co_await FinishedAwaiter(state);
    }
    std::exception_ptr fault;
    std::exception_ptr cancellation;
    for (const auto& state : states) {
        if (!state) {
            continue;
        }
        // Nothing is thrown inside this loop, so states after the first fault are still marked.
        state->MarkObserved();
        if (state->Status() == TaskStatus::Faulted && !fault) {
            fault = state->Error();
        } else if (state->Status() == TaskStatus::Cancelled && !cancellation) {
            cancellation = state->Error();
        }
    }
    if (fault) {
        std::rethrow_exception(fault);
    }
    if (cancellation) {
        std::rethrow_exception(cancellation);
    }
}

Task<std::size_t> FirstDone(std::vector<std::shared_ptr<StateBase>> states) {
    if (states.empty()) {
        return Task<std::size_t>::FromException(
            std::make_exception_ptr(std::invalid_argument("WhenAny needs at least one task")));
    }
    TaskCompletionSource<std::size_t> first;
    for (std::size_t i = 0; i < states.size() && !first.IsDone(); ++i) {
        if (!states[i]) {
            first.TrySetResult(i);
        } else {
            // Several callbacks may fire, but each holds a copy of the source and only the first
            // TrySetResult counts.
            states[i]->OnFinished([first, i]() mutable { first.TrySetResult(i); });
        }
    }
    return first.GetTask();
}

}  // namespace detail

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    co_await detail::AllDone(detail::StatesOf(tasks));
}

}  // namespace engine
