/*
 * Decorators shape a single child's result through OverrideStatus, and the repeating ones also
 * decide in CanExecute whether it runs again.
 */
#include "engine/behaviour/Decorators.h"

namespace engine::behaviour {

TaskStatus Inverter::OverrideStatus(TaskStatus status) {
    switch (status) {
        case TaskStatus::Success:
            return TaskStatus::Failure;
        case TaskStatus::Failure:
            return TaskStatus::Success;
        default:
            return status;
    }
}

bool Repeater::CanExecute() const {
    if (endOnFailure && ExecutionStatus() == TaskStatus::Failure) {
        return false;
    }
    // FinishedChildren() counts runs here, as the child index stays 0: with count 3 it allows runs
    // at 0, 1 and 2.
    return repeatForever || FinishedChildren() < count;
}

TaskStatus Repeater::OverrideStatus(TaskStatus status) {
    return endOnFailure && status == TaskStatus::Failure ? TaskStatus::Failure
                                                         : TaskStatus::Success;
}

bool UntilFailure::CanExecute() const {
    // The base check is left out because it would stop after one run.
    return ExecutionStatus() != TaskStatus::Failure;
}

TaskStatus UntilFailure::OverrideStatus(TaskStatus) {
    return TaskStatus::Success;
}

}  // namespace engine::behaviour
