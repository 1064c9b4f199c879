#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class AnimationCurve;

// Ease kinds by the numbers configuration stores. Unset and any unknown value ease as OutQuad;
// INTERNAL_Custom evaluates a caller-supplied function.
enum class Ease : std::int32_t {
    Unset = 0,
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
    INTERNAL_Custom = 36,
};

inline constexpr float DefaultEaseOvershoot = 1.70158f;  // also the amplitude / flash count
inline constexpr float DefaultEasePeriod = 0.0f;

// (time, duration, overshootOrAmplitude, period) -> eased progress.
using EaseFunction = std::function<float(float, float, float, float)>;

// Eased progress of `time` within `duration` (> 0). Back eases read the overshoot, elastic
// eases the amplitude and period, flash eases the flash count and period.
float EvaluateEase(Ease ease, float time, float duration,
                   float overshootOrAmplitude = DefaultEaseOvershoot,
                   float period = DefaultEasePeriod);

// As above; `custom` is used only for INTERNAL_Custom (an empty one gives OutQuad).
float EvaluateEase(Ease ease, const EaseFunction& custom, float time, float duration,
                   float overshootOrAmplitude = DefaultEaseOvershoot,
                   float period = DefaultEasePeriod);

// A curve used as an ease: evaluated at (time / duration) x the time of its last key.
EaseFunction EaseFromCurve(const AnimationCurve& curve);

}  // namespace engine
