#pragma once

#include "assets/pools/IPoolable.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "items/ui/ItemPreview.h"

namespace game {

// An item preview that flies across the screen, taken from the component pool.
class FloatingItemPreview final : public ItemPreview, public IPoolable {
public:
    static void Describe(engine::Schema<FloatingItemPreview>& s) { s.Base<ItemPreview>(); }

    // From `pivot` to `target` (world positions) in `duration` real seconds, easing out.
    void MoveTo(const IItem& item, const engine::Vector3& pivot, const engine::Vector3& target,
                float duration, engine::TweenCallback onComplete);
};

}  // namespace game
