#pragma once

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/contracts/audiofx/ITapAnimationService.h"

namespace game {

// The scene's tap progress, ticked each frame. The target is never capped, so a burst of taps
// brings the shown progress to 1 sooner.
class TapAnimationService final : public ITapAnimationService, public engine::ITickable {
public:
    using Deps = engine::Deps<>;
    using Contracts = engine::Contracts<ITapAnimationService, engine::ITickable>;

    bool IsEnabled() const override { return isEnabled_; }
    bool IsDecreasingProgress() const override { return isDecreasingProgress_; }
    void SetDecreasingProgress(bool value) override { isDecreasingProgress_ = value; }
    float CurrentProgress() const override { return currentProgress_; }
    engine::Event<>& OnTapAnimationCompleted() override { return onTapAnimationCompleted_; }

    void Start(const engine::AnimationCurve& curve, float decreaseRate, float interpolation,
               float targetProgress) override;
    void Stop() override;
    void AddProgress() override;
    // The decay step alone, enabled or not.
    void DecreaseProgress(float deltaTime);
    void Tick() override;

private:
    engine::AnimationCurve curve_;
    float decreaseRate_ = 0.0f;
    float interpolation_ = 0.0f;
    float updatedProgress_ = 0.0f;
    bool isEnabled_ = false;
    bool isDecreasingProgress_ = false;
    float currentProgress_ = 0.0f;
    engine::Event<> onTapAnimationCompleted_;
};

}  // namespace game
