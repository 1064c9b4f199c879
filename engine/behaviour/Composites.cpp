/*
 * Each composite adds one stop condition to the base position check; before a child has finished
 * the status is Inactive, which stops none.
 */
#include "engine/behaviour/Composites.h"

namespace engine::behaviour {

bool Sequence::CanExecute() const {
    return ParentTask::CanExecute() && ExecutionStatus() != TaskStatus::Failure;
}

bool Selector::CanExecute() const {
    return ParentTask::CanExecute() && ExecutionStatus() != TaskStatus::Success;
}

bool Parallel::CanExecute() const {
    return ParentTask::CanExecute() && ExecutionStatus() != TaskStatus::Failure;
}

}  // namespace engine::behaviour
