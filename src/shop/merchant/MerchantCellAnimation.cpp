/*
 * Puts a merchant cell at its start scale and adds a delayed tween to full size to the caller's
 * group.
 */
#include "shop/merchant/MerchantCellAnimation.h"

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/utils/TweenGroup.h"

namespace game {

void PlayMerchantCellOpen(engine::Transform& cell, TweenGroup& tweens, float delay,
                          float startScale, float openDuration,
                          const engine::AnimationCurve& curve) {
    // Applied at once, so the cell doesn't stand at full size during the delay.
    cell.SetLocalScale(engine::Vector3(startScale, startScale, startScale));
    tweens.Add(engine::DoScale(cell, engine::Vector3::one, openDuration)
                   .SetDelay(delay)
                   .SetEase(curve)
                   .SetUpdate(true));
}

}  // namespace game
