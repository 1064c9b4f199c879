#pragma once

#include "engine/math/AnimationCurve.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class TweenGroup;

// The open animation every merchant cell plays: from `startScale` to 1 over `openDuration`
// after `delay`, in real time, eased by `curve`; the tween joins `tweens`.
void PlayMerchantCellOpen(engine::Transform& cell, TweenGroup& tweens, float delay,
                          float startScale, float openDuration,
                          const engine::AnimationCurve& curve);

}  // namespace game
