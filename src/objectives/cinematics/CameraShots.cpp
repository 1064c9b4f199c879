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

constexpr float kMinPanDistance = 10.0f;
constexpr float kMaxPanDistance = 20.0f;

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
    for (float elapsed = 0.0f; elapsed < duration; elapsed += engine::Time::DeltaTime()) {
        engine::Transform* child = cameraChild.Get();
        if (child == nullptr) {
            co_return;
        }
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

engine::Routine Pan(engine::Ref<engine::Transform> followTarget, CameraFollowTargetConfig config,
                    engine::Ref<engine::Transform> previousTarget,
                    const CameraFollowTargetConfig* previousConfig, IInputService& input,
                    std::function<void()> onEnd) {
    input.Toggle(false);
    if (config.delay > 0.0f) {
        co_yield engine::Delay(config.delay);
    }
    if (CameraLive() && followTarget.Get() != nullptr) {
        ICameraBehaviour& live = *ICameraBehaviour::Instance();
        const PlayerBehaviour* player = PlayerBehaviour::Instance();
        const float distance = player != nullptr
                                   ? engine::Vector3::Distance(player->transform()->Position(),
                                                               followTarget.Get()->Position())
                                   : kMinPanDistance;
        const float seconds = std::clamp(distance, kMinPanDistance, kMaxPanDistance) /
                              live.CameraPanDurationSensitivity();
        // The rig closes its gap by delta x smoothing each frame: about one pan time to arrive.
        live.SetFollowTarget(*followTarget.Get(), config.positionOffset, config.targetRotation,
                             1.0f / seconds, false, config.snapToRotation,
                             config.cameraRotationLerpSpeed);
        Async::Start(AnimateCameraDepth(CameraChildOf(live), config.zoomCurve));
        co_yield WaitInRange();
        if (config.targetReachedHoldDuration > 0.0f) {
            co_yield engine::Delay(config.targetReachedHoldDuration);
        }
    }
    // A camera that followed nothing before goes to the player, when there is one.
    if (ICameraBehaviour* back = ICameraBehaviour::Instance();
        back != nullptr && previousTarget.Get() != nullptr) {
        back->SetFollowTarget(*previousTarget.Get(), previousConfig, false, false, false);
    } else if (PlayerBehaviour* player = PlayerBehaviour::Instance()) {
        player->FollowCameraToPlayer();
    }
    input.Toggle(true);
    onEnd();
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
            continue;
        }
        camera->SetFollowTarget(*element.followTarget.Get(), engine::Vector3::zero,
                                element.followTarget.Get()->EulerAngles(),
                                element.positionSmoothing, false, false,
                                element.cameraRotationLerpSpeed);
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
