/*
 * Eased and Unscaled take a tween, configure it and return it, so calls can be nested; Eased
 * leaves the length alone, which Duration computes separately, as 0.4 by 0.5 gives 0.2.
 */
#include "items/merge/MergeTweens.h"

#include "engine/scene/Transform.h"

namespace game::merge_tweens {

engine::Tween Eased(engine::Tween tween, const AnimationArgs& args) {
    if (args.curve.Keys().empty()) {
        tween.SetEase(engine::Ease::OutQuad);
    } else {
        tween.SetEase(args.curve);
    }
    return tween;
}

float Duration(const AnimationArgs& args, float factor) {
    return args.time * factor;
}

engine::Tween Unscaled(engine::Tween tween, const engine::Transform& target) {
    tween.SetUpdate(true).SetLink(target.Watch());
    return tween;
}

}  // namespace game::merge_tweens
