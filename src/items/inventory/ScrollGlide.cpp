/*
 * Tweens a scroll view's normalized position from wherever it is to 1.0, its top.
 */
#include "items/inventory/ScrollGlide.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void GlideToTop(engine::ScrollRect& scroll, float seconds) {
    engine::TweenManager& tweens = engine::TweenManager::Current();
    // An older glide would go on writing the same position against the new one. It is found
    // through the target that SetTarget assigns below.
    tweens.KillTarget(static_cast<const engine::Object*>(&scroll));
    engine::ScrollRect* target = &scroll;
    tweens
        .To<float>([target] { return target->VerticalNormalizedPosition(); },
                   [target](const float& value) { target->SetVerticalNormalizedPosition(value); },
                   1.0F, seconds)
        .SetEase(engine::Ease::OutExpo)
        .SetUpdate(true)
        .SetTarget(scroll);
}

}  // namespace game
