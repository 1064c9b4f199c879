#pragma once

namespace engine::behaviour {

// The numbers matter where a status is stored.
enum class TaskStatus { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

enum class TaskKind { Action, Conditional, Decorator, Composite };

}  // namespace engine::behaviour
