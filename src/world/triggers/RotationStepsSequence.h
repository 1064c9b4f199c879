#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/world/IRotationStepsSequence.h"
#include "foundation/utils/AnimancerClipTuple.h"
#include "world/triggers/RotationSequenceStep.h"

namespace game {

class INavigationService;
class IPlayerGameplayFacade;

// A platform that turns about the vertical axis to its next heading on each Rotate, carrying
// the player standing on it. The index moves on only when a turn ends, so a Rotate mid-turn
// starts again toward the same step; a player respawn snaps it back to step 0 at once.
class RotationStepsSequence : public engine::Component,
                              public engine::IInjectable,
                              public IRotationStepsSequence {
public:
    float rotationDuration = 0.5F;
    engine::AnimationCurve rotationCurve;
    float navigationRescanSizeMultiplier = 10.0F;
    std::vector<RotationSequenceStep> rotationSteps;
    std::vector<AnimancerClipTuple> animationsOnRotationStart;
    std::vector<AnimancerClipTuple> animationsOnRotationEnd;

    static void Describe(engine::Schema<RotationStepsSequence>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IPlayerGameplayFacade& playerGameplayFacade,
                   INavigationService& navigationService);

    void Rotate(std::function<void()> onComplete) override;
    // After each turn: the heading of the step the next turn goes to.
    engine::Event<float>& OnRotationStepChanged() { return onRotationStepChanged_; }
    // The turn the next Rotate makes, about the world's vertical axis.
    engine::Vector3 GetRotationEndValue() const;
    bool IsRotating() const { return rotating_; }
    int CurrentStepIndex() const { return currentStepIndex_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleRotationComplete();
    void SetPlayerMovementState(bool isRotationStart);
    void RequestNavigationRescan();
    void ResetRotation();
    float Duration() const;

    IPlayerGameplayFacade* playerGameplayFacade_ = nullptr;
    INavigationService* navigationService_ = nullptr;
    engine::Vector3 defaultRotation_;
    int currentStepIndex_ = 0;
    bool rotating_ = false;
    engine::ScopedSubscription respawned_;
    engine::Event<float> onRotationStepChanged_;
};

}  // namespace game
