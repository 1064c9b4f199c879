/*
 * Turns a tween's active state into a task, checked through a copied handle and cancellable by
 * token.
 */
#include "foundation/utils/TweenWaits.h"

#include <utility>

#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"

namespace game {

engine::Task<void> UntilTweenEnds(const engine::Tween& tween, engine::CancellationToken token) {
    return engine::WaitWhile([tween] { return tween.IsActive(); }, std::move(token));
}

}  // namespace game
