/*
 * Holds the default serial walk: a position that advances with each finished child, and that
 * child's status.
 */
#include "engine/behaviour/ParentTask.h"

namespace engine::behaviour {

bool ParentTask::CanExecute() const {
    return currentChild_ < static_cast<int>(children_.size());
}

void ParentTask::OnChildExecuted(TaskStatus status) {
    executionStatus_ = status;
    ++currentChild_;
}

void ParentTask::OnConditionalAbort(int childIndex) {
    currentChild_ = childIndex;
    // Cleared so that the result from before the abort cannot stop CanExecute().
    executionStatus_ = TaskStatus::Inactive;
}

TaskKind Decorator::Kind() const {
    return TaskKind::Decorator;
}

TaskKind Composite::Kind() const {
    return TaskKind::Composite;
}

}  // namespace engine::behaviour
