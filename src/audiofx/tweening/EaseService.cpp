/*
 * Evaluates eases through the engine and hands out ready functions for the built-in kinds. Both
 * Evaluate overloads go straight to the engine; ToEaseFunction picks from one shared array that is
 * filled on first use. EaseToAnimationCurve samples any given ease function into curve keys.
 */
#include "audiofx/tweening/EaseService.h"

#include <array>

namespace game {
namespace {

// The custom kind's enum value serves as the array size, so the built-in kinds must lie below it,
// counted from 0.
constexpr int kKinds = static_cast<int>(EaseTypeId::INTERNAL_Custom);

EaseFunction Of(EaseTypeId ease) {
    // The kind is captured by value, so the function needs neither the service nor the array.
    return [ease](float time, float duration, float overshoot, float period) {
        return engine::EvaluateEase(ease, time, duration, overshoot, period);
    };
}

// Made once, so evaluating per particle per frame allocates nothing.
const std::array<EaseFunction, kKinds>& Shared() {
    static const std::array<EaseFunction, kKinds> functions = [] {
        std::array<EaseFunction, kKinds> made;
        for (int kind = 0; kind < kKinds; ++kind) {
            made[kind] = Of(static_cast<EaseTypeId>(kind));
        }
        return made;
    }();
    return functions;
}

}  // namespace

engine::AnimationCurve EaseService::EaseToAnimationCurve(const EaseFunction& easeFunction,
                                                         float amplitude, int resolution) const {
    engine::AnimationCurve curve;
    // The end is inclusive: resolution 4 gives five keys, at 0, 0.25, 0.5, 0.75 and 1. An empty
    // function counts as 0, which leaves the amplitude as each key's value.
    for (int i = 0; i <= resolution; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(resolution);
        const float value =
            easeFunction
                ? easeFunction(x, 1.0f, DEFAULT_EASE_OVERSHOOT_OR_AMPLITUDE, DEFAULT_EASE_PERIOD)
                : 0.0f;
        curve.AddKey(x, value + amplitude);
    }
    return curve;
}

float EaseService::Evaluate(EaseTypeId ease, const EaseFunction& easeFunction, float time,
                            float duration) const {
    return Evaluate(ease, easeFunction, time, duration, DEFAULT_EASE_OVERSHOOT_OR_AMPLITUDE,
                    DEFAULT_EASE_PERIOD);
}

float EaseService::Evaluate(EaseTypeId ease, const EaseFunction& customEase, float time,
                            float duration, float overshootOrAmplitude, float period) const {
    return engine::EvaluateEase(ease, customEase, time, duration, overshootOrAmplitude, period);
}

EaseFunction EaseService::ToEaseFunction(EaseTypeId ease) const {
    const int kind = static_cast<int>(ease);
    // Keeps the array index in range. Kind 0 is turned away too, so its slot is filled but never
    // handed out.
    if (kind <= 0 || kind >= kKinds) {
        return Shared()[static_cast<int>(EaseTypeId::OutQuad)];
    }
    return Shared()[kind];
}

}  // namespace game
