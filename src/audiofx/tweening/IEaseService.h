#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace game {

using EaseTypeId = engine::Ease;
using EaseFunction = engine::EaseFunction;

// Eased progress of a time within a duration, over the engine's one ease table. Holds no state.
class IEaseService {
public:
    virtual ~IEaseService() = default;
    // Keys (i / resolution, ease(i / resolution over 1) + amplitude) for i = 0..resolution; a
    // negative resolution gives an empty curve. The amplitude is an offset, not an ease argument.
    virtual engine::AnimationCurve EaseToAnimationCurve(const EaseFunction& easeFunction,
                                                        float amplitude, int resolution) const = 0;
    // The kind's ease, or `easeFunction` for INTERNAL_Custom only, with the default overshoot
    // and period.
    virtual float Evaluate(EaseTypeId ease, const EaseFunction& easeFunction, float time,
                           float duration) const = 0;
    virtual float Evaluate(EaseTypeId ease, const EaseFunction& customEase, float time,
                           float duration, float overshootOrAmplitude, float period) const = 0;
    // Unset, INTERNAL_Custom and unknown kinds give the OutQuad function.
    virtual EaseFunction ToEaseFunction(EaseTypeId ease) const = 0;
};

}  // namespace game
