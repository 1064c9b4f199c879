/*
 * Turns an object through a looping list of headings, one step per Rotate call, carrying the
 * player along. Rotate starts a tween and attaches the player; its completion releases the player,
 * advances the index and reports the change before asking for a navigation rescan. A respawn cuts
 * this short through ResetRotation, which goes back to the rotation stored in Awake and to the
 * first step. The index and the rotating flag are shared by all these paths.
 */
#include "world/triggers/RotationStepsSequence.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "world/INavigationService.h"
#include "world/triggers/CarriedPlayer.h"

namespace game {
void RotationStepsSequence::Describe(engine::Schema<RotationStepsSequence>& s) {
    s.Implements<IRotationStepsSequence>();
    s.Field("rotationDuration", &RotationStepsSequence::rotationDuration);
    s.Field("rotationCurve", &RotationStepsSequence::rotationCurve);
    s.Field("navigationRescanSizeMultiplier",
            &RotationStepsSequence::navigationRescanSizeMultiplier);
    s.Field("rotationSteps", &RotationStepsSequence::rotationSteps);
    s.Field("animationsOnRotationStart", &RotationStepsSequence::animationsOnRotationStart);
    s.Field("animationsOnRotationEnd", &RotationStepsSequence::animationsOnRotationEnd);
}

void RotationStepsSequence::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &RotationStepsSequence::Construct);
}

void RotationStepsSequence::Construct(IPlayerGameplayFacade& playerGameplayFacade,
                                      INavigationService& navigationService) {
    playerGameplayFacade_ = &playerGameplayFacade;
    navigationService_ = &navigationService;
    respawned_ = engine::ScopedSubscription(playerGameplayFacade.Combat().OnPlayerRespawn(),
                                            [this] { ResetRotation(); });
}

void RotationStepsSequence::Awake() {
    // This is the pose ResetRotation returns to, so it has to be read before a turn changes it.
    defaultRotation_ = transform()->EulerAngles();
}

void RotationStepsSequence::OnDestroy() {
    respawned_.Reset();
    // The tween's completion captures this object by raw pointer, so it must not outlive it.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(transform()));
}

float RotationStepsSequence::Duration() const {
    // Negative, infinite and NaN durations all become 0.
    return std::isfinite(rotationDuration) ? std::max(rotationDuration, 0.0F) : 0.0F;
}

engine::Vector3 RotationStepsSequence::GetRotationEndValue() const {
    if (rotationSteps.empty()) {
        return {};
    }
    const RotationSequenceStep& step = rotationSteps[static_cast<std::size_t>(currentStepIndex_)];
    // The turn is measured from the present heading and added to it: at 90 with a clockwise step
    // to 180 it is +90. Starting from a half-finished turn therefore still lands on the step's
    // angle.
    return {0.0F, TurnToStep(transform()->EulerAngles().y, step), 0.0F};
}

void RotationStepsSequence::Rotate(std::function<void()> onComplete) {
    // An empty list is logged but not refused: a turn of 0 still runs, so the caller's onComplete
    // is still reached.
    if (rotationSteps.empty()) {
        engine::log::Error("[RotationStepsSequence] " + gameObject()->Name() +
                           " has no rotation steps; it turns 0 degrees");
    }
    // A turn under way is dropped without its completion, so its callback is not called and the
    // index stays; the new turn heads for the same step.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(transform()));
    rotating_ = true;
    engine::Tween turn =
        engine::DoRotate(*transform(), GetRotationEndValue(), Duration(),
                         engine::RotateMode::WorldAxisAdd)
            .SetUpdate(true)
            .OnComplete([this, done = std::move(onComplete)] {
                // Runs first so that the caller's callback and the event below find the player
                // released and the index already advanced.
                HandleRotationComplete();
                if (done) {
                    done();
                }
                if (!rotationSteps.empty()) {
                    // The index has moved on by now, so the angle sent is that of the step to
                    // come. With steps 90 and 180, finishing the first turn sends 180.
                    onRotationStepChanged_.Raise(
                        rotationSteps[static_cast<std::size_t>(currentStepIndex_)].angle);
                }
                RequestNavigationRescan();
            });
    // A curve without keys leaves the tween's own default easing in place.
    if (!rotationCurve.Keys().empty()) {
        turn.SetEase(rotationCurve);
    }
    SetPlayerMovementState(true);
    PlayEach(animationsOnRotationStart);
}

void RotationStepsSequence::HandleRotationComplete() {
    rotating_ = false;
    SetPlayerMovementState(false);
    PlayEach(animationsOnRotationEnd);
    if (!rotationSteps.empty()) {
        // Wraps at the end of the list: with three steps, index 2 goes to (2 + 1) % 3 = 0.
        currentStepIndex_ = (currentStepIndex_ + 1) % static_cast<int>(rotationSteps.size());
    }
}

void RotationStepsSequence::SetPlayerMovementState(bool isRotationStart) {
    IDamageable* player =
        playerGameplayFacade_ != nullptr ? playerGameplayFacade_->GetPlayer() : nullptr;
    if (engine::Transform* body = player != nullptr ? player->GetTransform() : nullptr) {
        // The turning object itself becomes the player's carrier, and null lets the player go.
        SetPlayerCarried(*body, isRotationStart ? transform() : nullptr);
    }
}

void RotationStepsSequence::RequestNavigationRescan() {
    if (navigationService_ != nullptr) {
        navigationService_->RequestLocalRescan(transform()->Position(),
                                               navigationRescanSizeMultiplier);
    }
}

void RotationStepsSequence::ResetRotation() {
    // The tween is stopped first, or it would go on turning the object away from the default
    // rotation set below.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(transform()));
    // Checked so that a respawn with no turn running leaves the player's carried state alone.
    if (rotating_) {
        // A turn cut short never reaches its end: the player is let go as a finished turn does.
        rotating_ = false;
        SetPlayerMovementState(false);
    }
    transform()->SetEulerAngles(defaultRotation_);
    // Asked for after the rotation is restored, because the rescan has to see the object in its
    // final pose.
    RequestNavigationRescan();
    currentStepIndex_ = 0;
}

}  // namespace game
