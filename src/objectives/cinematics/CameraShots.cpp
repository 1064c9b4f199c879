/*
 * Scripts camera shots as coroutines that advance frame by frame. FollowSequence takes the camera
 * from target to target and, for each shot it plays, starts AnimateCameraDepth alongside to vary
 * the camera child's local z. Objects are looked up again after waits, because they can be
 * destroyed between frames. Input stays off for the whole sequence, so the loop leaves by break
 * instead of return when the camera is gone, and the closing steps still run.
 */
#include "objectives/cinematics/CameraShots.h"

#include <algorithm>
#include <utility>

#include "config/records/CameraFollowTargetConfig.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/utils/Async.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "ui/input/IInputService.h"

namespace game::CameraShots {
namespace {

// Gives an empty reference when the camera has no view; AnimateCameraDepth then ends at its first
// lookup.
engine::Ref<engine::Transform> CameraChildOf(ICameraBehaviour& camera) {
    engine::Camera* view = camera.Camera();
    return engine::Ref<engine::Transform>(view != nullptr ? view->transform() : nullptr);
}

// The camera may be gone once a wait ends.
bool CameraLive() {
    return ICameraBehaviour::Instance() != nullptr;
}

engine::Routine WaitInRange() {
    while (CameraLive() && !ICameraBehaviour::Instance()->InRangeOfFollowTarget()) {
        co_yield engine::NextFrame();
    }
}

}  // namespace

engine::Routine AnimateCameraDepth(engine::Ref<engine::Transform> cameraChild,
                                   engine::AnimationCurve curve) {
    const float duration = curve.LastKeyTime();
    if (duration <= 0.0f) {
        co_return;
    }
    // With a last key at 0.5 and frames of 0.2 seconds, z takes the curve's values at 0, 0.2 and
    // 0.4, and is then set to 0, not to the value at 0.5.
    for (float elapsed = 0.0f; elapsed < duration; elapsed += engine::Time::DeltaTime()) {
        engine::Transform* child = cameraChild.Get();
        if (child == nullptr) {
            co_return;
        }
        // The position is read afresh each frame and only z is replaced, so changes made elsewhere
        // to x and y survive.
        engine::Vector3 local = child->LocalPosition();
        local.z = curve.Evaluate(elapsed);
        child->SetLocalPosition(local);
        co_yield engine::NextFrame();
    }
    if (engine::Transform* child = cameraChild.Get()) {
        engine::Vector3 local = child->LocalPosition();
        local.z = 0.0f;
        child->SetLocalPosition(local);
    }
}

engine::Routine FollowSequence(std::vector<CameraFollowSequenceElement> sequence,
                               IInputService& input) {
    if (PlayerBehaviour* player = PlayerBehaviour::Instance()) {
        player->Movement().Stop();
    }
    input.Toggle(false);
    for (const CameraFollowSequenceElement& element : sequence) {
        if (element.delay > 0.0f) {
            co_yield engine::Delay(element.delay);
        }
        ICameraBehaviour* camera = ICameraBehaviour::Instance();
        if (camera == nullptr) {
            break;
        }
        if (element.followTarget.Get() == nullptr) {
            engine::log::Warning("[CinematicsService] A camera follow shot has no target; skipped");
            // The shot's delay has already been waited by now; only its move, range wait and hold
            // are skipped.
            continue;
        }
        camera->SetFollowTarget(*element.followTarget.Get(), engine::Vector3::zero,
                                element.followTarget.Get()->EulerAngles(),
                                element.positionSmoothing, false, false,
                                element.cameraRotationLerpSpeed);
        // Not awaited: the shot's length comes from the range wait and the hold, not from the
        // curve.
        Async::Start(AnimateCameraDepth(CameraChildOf(*camera), element.curve));
        if (!camera->InRangeOfFollowTarget()) {
            co_yield WaitInRange();
        }
        if (element.holdDuration > 0.0f) {
            co_yield engine::Delay(element.holdDuration);
        }
    }
    input.Toggle(true);
    if (PlayerBehaviour* player = PlayerBehaviour::Instance()) {
        player->FollowCameraToPlayer();
    }
}

}  // namespace game::CameraShots
