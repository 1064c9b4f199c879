#pragma once

#include "engine/tween/Tween.h"
#include "foundation/utils/AnimationArgs.h"

namespace engine {
class Transform;
}

namespace game {

// The merge screens' tweens: on unscaled time, stopped with their target.
namespace merge_tweens {

// The args' duration scaled by `factor`, eased by their curve (an empty curve eases out).
engine::Tween Eased(engine::Tween tween, const AnimationArgs& args);
float Duration(const AnimationArgs& args, float factor = 1.0F);
engine::Tween Unscaled(engine::Tween tween, const engine::Transform& target);

}  // namespace merge_tweens
}  // namespace game
