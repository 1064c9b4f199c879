/*
 * Sets up the preview without arrow or equipped label, places it at the start point and tweens it
 * to the target.
 */
#include "items/ui/FloatingItemPreview.h"

#include <utility>

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void FloatingItemPreview::MoveTo(const IItem& item, const engine::Vector3& pivot,
                                 const engine::Vector3& target, float duration,
                                 engine::TweenCallback onComplete) {
    Setup(&item, false, false);
    // Set before the tween is made, because the move runs from the current position.
    transform()->SetPosition(pivot);
    engine::DoMove(*transform(), target, duration)
        .SetEase(engine::Ease::OutQuad)
        .SetUpdate(true)
        .SetLink(Watch())
        .OnComplete(std::move(onComplete));
}

}  // namespace game
