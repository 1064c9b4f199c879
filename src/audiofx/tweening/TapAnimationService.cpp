/*
 * Keeps two progress values, a target that taps raise and decay lowers, and a shown one that Tick
 * moves towards it and reports as complete at 1.
 */
#include "audiofx/tweening/TapAnimationService.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace game {

void TapAnimationService::Start(const engine::AnimationCurve& curve, float decreaseRate,
                                float interpolation, float targetProgress) {
    curve_ = curve;
    decreaseRate_ = decreaseRate;
    interpolation_ = interpolation;
    updatedProgress_ = targetProgress;
    currentProgress_ = targetProgress;
    isEnabled_ = true;
}

void TapAnimationService::Stop() {
    isEnabled_ = false;
    currentProgress_ = 0.0f;
    updatedProgress_ = 0.0f;
}

void TapAnimationService::AddProgress() {
    if (isEnabled_) {
        updatedProgress_ += curve_.Evaluate(currentProgress_);
    }
}

void TapAnimationService::DecreaseProgress(float deltaTime) {
    updatedProgress_ -= deltaTime * decreaseRate_;
}

void TapAnimationService::Tick() {
    if (!isEnabled_) {
        return;
    }
    // Only while above 0, so the target ends at most one step below it.
    if (isDecreasingProgress_ && updatedProgress_ > 0.0f) {
        DecreaseProgress(engine::Time::DeltaTime());
    }
    // With interpolation 0.5 and a target of 0.1, the shown value goes 0, 0.05, 0.075: a share per
    // tick, whatever the frame time.
    currentProgress_ +=
        (updatedProgress_ - currentProgress_) * std::clamp(interpolation_, 0.0f, 1.0f);
    if (currentProgress_ < 0.0f) {
        currentProgress_ = 0.0f;
        return;
    }
    currentProgress_ = std::min(currentProgress_, 1.0f);
    // The exact comparison holds because min has just returned 1.0f itself for anything above it.
    if (currentProgress_ == 1.0f) {
        onTapAnimationCompleted_.Raise();
    }
}

}  // namespace game
