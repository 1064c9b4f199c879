#pragma once

#include "engine/math/AnimationCurve.h"

namespace game {

// Duration and easing of a widget or light tween, set in configurations.
struct AnimationArgs {
    float time = 0.0f;
    engine::AnimationCurve curve;
};

}  // namespace game
