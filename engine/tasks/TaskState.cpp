/*
 * Logs a faulted task's error if nobody observed it; cancelled tasks are skipped.
 */
#include "engine/tasks/TaskState.h"

namespace engine::detail {

StateBase::~StateBase() {
    if (status_ == TaskStatus::Faulted && !observed_) {
        LogUnobservedError(error_);
    }
}

}  // namespace engine::detail
