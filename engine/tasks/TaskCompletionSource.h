#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "engine/tasks/Task.h"

namespace engine {

// Turns a callback API into a Task. Copies share one source. The first TrySet* wins; later
// ones return false. If the last copy is dropped before any TrySet*, the task is cancelled,
// so its awaiters do not wait forever. Main thread only: a worker thread finishes it through
// TaskScheduler::Post.
template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : producer_(std::make_shared<detail::Producer<T>>()) {}

    Task<T> GetTask() const { return detail::TaskAccess::Make<Task<T>>(producer_->State()); }
    bool IsDone() const { return producer_->IsDone(); }

    template <typename... Args>
    bool TrySetResult(Args&&... value) {
        return producer_->Complete(std::forward<Args>(value)...);
    }
    // An OperationCanceledError cancels the task; any other error faults it.
    bool TrySetException(std::exception_ptr error) { return producer_->Fail(std::move(error)); }
    bool TrySetCancelled() { return producer_->Cancel(); }

private:
    std::shared_ptr<detail::Producer<T>> producer_;
};

}  // namespace engine
