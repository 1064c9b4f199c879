/*
 * Each late update moves the rig part of the way to the target plus offsets, turns the child
 * camera, then clamps the rig to the bounds. Awake claims the scene's single camera slot and finds
 * the camera and shaker. The player's combat state arrives only once the scene is ready, and until
 * then no target counts as the player. SetFollowTarget picks the target and speeds, while the
 * offset applied each frame is read back from the cached config.
 */
#include "audiofx/camera/CameraBehaviour.h"

#include <algorithm>

#include "config/records/CameraFollowTargetConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/time/Time.h"
#include "foundation/scenes/Scene.h"
#include "ui/input/IInputService.h"

namespace game {

void CameraBehaviour::Describe(engine::Schema<CameraBehaviour>& s) {
    s.Field("combatDistance", &CameraBehaviour::combatDistance);
    s.Field("minX", &CameraBehaviour::minX);
    s.Field("maxX", &CameraBehaviour::maxX);
    s.Field("minZ", &CameraBehaviour::minZ);
    s.Field("maxZ", &CameraBehaviour::maxZ);
    s.Field("rotationLerpSpeed", &CameraBehaviour::rotationLerpSpeed);
}

void CameraBehaviour::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &CameraBehaviour::Construct);
}

void CameraBehaviour::Construct(IInputService& input) {
    input_ = &input;
}

void CameraBehaviour::Awake() {
    // The return comes before the slot is set, so a duplicate never displaces the live camera.
    if (ICameraBehaviour* live = ICameraBehaviour::Instance(); live != nullptr && live != this) {
        engine::log::Error("CameraBehaviour already exists, deleting this component (" +
                           gameObject()->Name() + ")");
        gameObject()->DestroyComponent(*this);
        return;
    }
    SceneInstance<ICameraBehaviour>::Set(this);
    camera_ = GetComponentInChildren<engine::Camera>(true);
    shaker_ = GetComponentInChildren<engine::CameraShaker>(true);
    initialRotation_ = transform()->Rotation();
    // The callback may run after this component is gone, so it holds a weak reference and checks
    // it first.
    Scene::Ready([self = engine::Ref<CameraBehaviour>(this)] {
        if (CameraBehaviour* camera = self.Get()) {
            camera->playerCombat_ = IPlayerCombatState::Current();
        }
    });
}

void CameraBehaviour::OnDestroy() {
    SceneInstance<ICameraBehaviour>::Clear(this);
}

void CameraBehaviour::SetFollowTarget(engine::Transform& target,
                                      const CameraFollowTargetConfig* config, bool lookAtTarget,
                                      bool snapToPos, bool snapToRot) {
    // Checked before any field is written, so a call without a config leaves the target, look-at
    // mode and focus offset as they were.
    if (config == nullptr) {
        engine::log::Error("[CameraBehaviour] SetFollowTarget on " + target.gameObject()->Name() +
                           " without a follow config; the camera keeps its target");
        return;
    }
    lookAtTarget_ = lookAtTarget;
    focusOffset_ = config->focusPositionOffset;
    followTarget_ = &target;
    cachedFollowTarget_ = &target;
    // Kept as a pointer and read again each frame by GetPositionOffset, so the config must outlive
    // its use here.
    cachedFollowConfig_ = config;
    SetFollowTarget(target, config->positionOffset, config->targetRotation,
                    config->positionSmoothing, snapToPos, snapToRot,
                    config->cameraRotationLerpSpeed);
}

void CameraBehaviour::SetFollowTarget(engine::Transform& target,
                                      const engine::Vector3& positionOffset,
                                      const engine::Vector3& targetRotation,
                                      float positionSmoothing, bool snapToPos, bool snapToRot,
                                      float cameraLerpSpeed) {
    followTarget_ = &target;
    // Overwrites the schema field, so the configured turning speed lasts only until the first
    // follow call.
    rotationLerpSpeed = cameraLerpSpeed;
    positionSmoothing_ = positionSmoothing;
    // The snap leaves out the player's lead and combat offsets; later frames ease those in, and
    // the bounds apply at the next late update.
    if (snapToPos) {
        transform()->SetPosition(target.Position() + positionOffset);
    }
    // Turns the child camera, not the rig. Without look-at, later frames turn it on towards
    // GoalRotation, so this angle lasts only if the two agree.
    if (engine::Camera* camera = camera_.Get(); snapToRot && camera != nullptr) {
        camera->transform()->SetEulerAngles(targetRotation);
    }
}

engine::Vector3 CameraBehaviour::GetPositionOffset() const {
    return cachedFollowConfig_ != nullptr ? cachedFollowConfig_->positionOffset
                                          : engine::Vector3::zero;
}

bool CameraBehaviour::IsFollowingPlayer() const {
    const auto* player = dynamic_cast<const engine::Component*>(playerCombat_.Get());
    const engine::Transform* target = followTarget_.Get();
    if (player == nullptr || target == nullptr) {
        return false;
    }
    // The combat state may sit on a child of the player's object.
    for (const engine::Transform* at = player->transform(); at != nullptr; at = at->Parent()) {
        if (at == target) {
            return true;
        }
    }
    return false;
}

void CameraBehaviour::LateUpdate() {
    // A target that is gone stops both steps and leaves the rig in place. The helpers below
    // dereference the target unchecked and rely on this test.
    if (!Scene::IsReady() || followTarget_.Get() == nullptr) {
        return;
    }
    UpdateTargetFollowing();
    // Clamping runs as a separate last step, so it also bounds the result of an overridden
    // UpdateTargetFollowing.
    FitIntoBounds();
}

engine::Vector3 CameraBehaviour::Destination() const {
    engine::Vector3 destination = followTarget_.Get()->Position() + GetPositionOffset();
    if (IsFollowingPlayer()) {
        destination += GetPlayerOffset();
    }
    return destination;
}

// The additional offset counts only while the player is followed. With none set, a player moving
// along +z leads by (0, 0, 4). In combat, at distance 3 and with the camera facing (0, -0.6, 0.8),
// (0, -1.8, 2.4) is subtracted, giving (0, 1.8, 1.6): higher and further back.
engine::Vector3 CameraBehaviour::GetPlayerOffset() const {
    const float lead = input_ != nullptr && input_->InputExists() ? kMovingLead : kIdleLead;
    engine::Vector3 offset = additionalOffset_ + followTarget_.Get()->Forward() * lead;
    const IPlayerCombatState* combat = playerCombat_.Get();
    if (const engine::Camera* camera = camera_.Get();
        combat != nullptr && camera != nullptr && combat->InCombat()) {
        offset -= camera->transform()->Forward() * combatDistance;
    }
    return offset;
}

engine::Quaternion CameraBehaviour::GoalRotation() const {
    // Identity stands for "no override", so an identity rotation cannot itself be requested as
    // one.
    return rotationOverride_ == engine::Quaternion::identity ? initialRotation_ : rotationOverride_;
}

void CameraBehaviour::UpdateTargetFollowing() {
    engine::Transform& target = *followTarget_.Get();
    engine::Transform& rig = *transform();
    engine::Camera* camera = camera_.Get();
    const engine::Vector3 destination = Destination();
    const engine::Quaternion goal = GoalRotation();
    const float delta = engine::Time::DeltaTime();
    float factor = delta * positionSmoothing_;
    if (IsFollowingPlayer()) {
        const bool settled = camera != nullptr && camera->transform()->Rotation() == goal;
        const bool idle = input_ == nullptr || !input_->InputExists();
        // With smoothing 5 and a 0.02 s frame the factor is 0.1. For the player it drops to 0.025,
        // or to 0.05 once input has stopped and the camera has reached its goal rotation.
        factor *= settled && idle ? 0.5f : 0.25f;
    }
    // A long frame could push the factor past 1 and overshoot: 0.5 s at smoothing 5 gives 2.5,
    // which becomes 1 and lands exactly on the destination.
    const float step = std::clamp(factor, 0.0f, 1.0f);
    rig.SetPosition(step >= 1.0f ? destination
                                 : rig.Position() + (destination - rig.Position()) * step);
    if (camera == nullptr) {
        return;
    }
    engine::Transform& view = *camera->transform();
    // Runs after the rig has moved, so the direction is taken from the camera's new position. It
    // turns at once, without easing, and ignores the goal rotation. A zero vector has no
    // direction, so the camera then keeps its rotation.
    if (lookAtTarget_) {
        const engine::Vector3 toTarget = target.Position() - view.Position();
        if (toTarget != engine::Vector3::zero) {
            view.SetRotation(engine::Quaternion::LookRotation(toTarget));
        }
        return;
    }
    view.SetRotation(engine::Quaternion::Lerp(view.Rotation(), goal,
                                              std::clamp(rotationLerpSpeed * delta, 0.0f, 1.0f)));
}

void CameraBehaviour::FitIntoBounds() {
    engine::Transform& rig = *transform();
    engine::Vector3 position = rig.Position();
    // Height stays free. If the limits are ever reversed the maximum wins, whereas std::clamp
    // requires them in order.
    position.x = std::min(maxX, std::max(minX, position.x));
    position.z = std::min(maxZ, std::max(minZ, position.z));
    rig.SetPosition(position);
}

bool CameraBehaviour::InRangeOfFollowTarget() const {
    if (followTarget_.Get() == nullptr) {
        return false;
    }
    // Measured to the unclamped destination. With maxX at 1000 and a destination at x 1010, the
    // rig stops at least 10 units short and this stays false.
    return engine::Vector3::Distance(transform()->Position(), Destination()) <=
           kCameraDistanceCheck;
}

}  // namespace game
