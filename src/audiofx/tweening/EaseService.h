/*
 * Implements the ease interface on top of the engine's ease evaluation and default parameters. The
 * class has no data members, so calls do not influence one another and need no order.
 */
#pragma once

#include "audiofx/tweening/IEaseService.h"
#include "engine/di/Declarations.h"

namespace game {

// The ease kinds as the particle bursts shape their acceleration; one instance for the run.
class EaseService final : public IEaseService {
public:
    // Both defaults come from the engine, so the short Evaluate and the sampled curves follow its
    // values.
    static constexpr float DEFAULT_EASE_OVERSHOOT_OR_AMPLITUDE = engine::DefaultEaseOvershoot;
    static constexpr float DEFAULT_EASE_PERIOD = engine::DefaultEasePeriod;

    using Deps = engine::Deps<>;
    using Contracts = engine::Contracts<IEaseService>;

    engine::AnimationCurve EaseToAnimationCurve(const EaseFunction& easeFunction, float amplitude,
                                                int resolution) const override;
    float Evaluate(EaseTypeId ease, const EaseFunction& easeFunction, float time,
                   float duration) const override;
    float Evaluate(EaseTypeId ease, const EaseFunction& customEase, float time, float duration,
                   float overshootOrAmplitude, float period) const override;
    // Returned by value, so the caller can keep it independently of this object.
    EaseFunction ToEaseFunction(EaseTypeId ease) const override;
};

}  // namespace game
