#pragma once

#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"

namespace game {

// The progress of a running tap animation, 0 to 1: taps add to a target value, the target may
// decay, and the shown progress follows the target smoothly.
class ITapAnimationService {
public:
    virtual ~ITapAnimationService() = default;
    virtual bool IsEnabled() const = 0;
    virtual bool IsDecreasingProgress() const = 0;
    virtual void SetDecreasingProgress(bool value) = 0;
    // The shown progress.
    virtual float CurrentProgress() const = 0;
    // Raised on every tick the shown progress stands at 1, until the service is stopped.
    virtual engine::Event<>& OnTapAnimationCompleted() = 0;
    // Both the target and the shown progress start at `targetProgress`.
    virtual void Start(const engine::AnimationCurve& curve, float decreaseRate, float interpolation,
                       float targetProgress) = 0;
    // Disabled, with both progress values back at 0.
    virtual void Stop() = 0;
    // Adds the curve's value at the shown progress to the target; nothing while disabled.
    virtual void AddProgress() = 0;
};

}  // namespace game
