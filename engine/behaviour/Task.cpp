/*
 * Fixes the kinds that actions and conditionals report, and defines the virtual destructor.
 */
#include "engine/behaviour/Task.h"

namespace engine::behaviour {

Task::~Task() = default;

TaskKind Action::Kind() const {
    return TaskKind::Action;
}

TaskKind Conditional::Kind() const {
    return TaskKind::Conditional;
}

}  // namespace engine::behaviour
