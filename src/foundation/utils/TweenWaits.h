#pragma once

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace engine {
class Tween;
}

namespace game {

// Waits until the tween is no longer active (completed or killed). A plain function, not a
// coroutine: a tween handle copied into a lambda inside a coroutine's co_await was freed early
// by the compiler, so the handle must live in the wait alone.
engine::Task<void> UntilTweenEnds(const engine::Tween& tween, engine::CancellationToken token);

}  // namespace game
