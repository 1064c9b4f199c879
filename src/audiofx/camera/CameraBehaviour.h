#pragma once

#include "engine/camera/Camera.h"
#include "engine/di/Injectable.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/player/IPlayerCombatState.h"

namespace game {

class IInputService;

// The scene's game camera on its rig: late each frame it eases the rig towards its target
// plus offsets, turns the child camera to its goal rotation and keeps the rig inside the
// ground-plane bounds. Following the player it looks ahead of the player and backs off in
// combat. One per scene: a second one logs and removes itself.
class CameraBehaviour : public engine::Component,
                        public ICameraBehaviour,
                        public engine::IInjectable {
public:
    static constexpr float kCameraPanDurationSensitivity = 12.0f;
    static constexpr float kCameraDistanceCheck = 3.0f;
    static constexpr float kMovingLead = 4.0f;
    static constexpr float kIdleLead = 1.3f;

    float combatDistance = 3.0f;
    float minX = -1000.0f;
    float maxX = 1000.0f;
    float minZ = -1000.0f;
    float maxZ = 1000.0f;
    float rotationLerpSpeed = 1.5f;

    static void Describe(engine::Schema<CameraBehaviour>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IInputService& input);

    engine::Camera* Camera() const override { return camera_.Get(); }
    engine::CameraShaker* Shaker() const override { return shaker_.Get(); }
    engine::Transform& Rig() override { return *transform(); }
    // Caches the target and config (the follow offset from then on), then follows as the
    // explicit overload does with the config's values. Without a config: logged, ignored.
    void SetFollowTarget(engine::Transform& target, const CameraFollowTargetConfig* config,
                         bool lookAtTarget, bool snapToPos, bool snapToRot) override;
    // Follows `target` with this smoothing and turning speed. The offset and rotation act only
    // in the snaps; the follow offset stays the cached config's.
    void SetFollowTarget(engine::Transform& target, const engine::Vector3& positionOffset,
                         const engine::Vector3& targetRotation, float positionSmoothing,
                         bool snapToPos, bool snapToRot, float cameraLerpSpeed) override;

    void SetBounds(float newMinX, float newMaxX, float newMinZ, float newMaxZ) override {
        minX = newMinX;
        maxX = newMaxX;
        minZ = newMinZ;
        maxZ = newMaxZ;
    }
    // Within 3 units (inclusive) of where the rig is heading.
    bool InRangeOfFollowTarget() const override;
    // The cached config's offset, zero without one.
    engine::Vector3 GetPositionOffset() const;
    float CameraPanDurationSensitivity() const override { return kCameraPanDurationSensitivity; }
    // True while the target is the player (the object that carries its combat state).
    bool IsFollowingPlayer() const;

    const CameraFollowTargetConfig* CachedFollowConfig() const override {
        return cachedFollowConfig_;
    }
    engine::Transform* CachedFollowTarget() const override { return cachedFollowTarget_.Get(); }
    engine::Transform* FollowTarget() const { return followTarget_.Get(); }
    float PositionSmoothing() const { return positionSmoothing_; }
    void SetPositionSmoothing(float smoothing) { positionSmoothing_ = smoothing; }
    const engine::Vector3& FocusOffset() const { return focusOffset_; }
    void SetFocusOffset(const engine::Vector3& offset) { focusOffset_ = offset; }
    const engine::Quaternion& InitialRotation() const { return initialRotation_; }
    void SetInitialRotation(const engine::Quaternion& rotation) { initialRotation_ = rotation; }
    const engine::Vector3& TargetAdditionalPositionOffset() const { return additionalOffset_; }
    void SetTargetAdditionalPositionOffset(const engine::Vector3& offset) {
        additionalOffset_ = offset;
    }
    const engine::Quaternion& RotationOverride() const { return rotationOverride_; }
    void SetRotationOverride(const engine::Quaternion& rotation) { rotationOverride_ = rotation; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    // The follow step; the driving camera replaces it.
    virtual void UpdateTargetFollowing();

private:
    // Where the rig is heading, offsets only.
    engine::Vector3 Destination() const;
    engine::Vector3 GetPlayerOffset() const;
    engine::Quaternion GoalRotation() const;
    void FitIntoBounds();

    IInputService* input_ = nullptr;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::CameraShaker> shaker_;
    engine::Ref<IPlayerCombatState> playerCombat_;
    engine::Ref<engine::Transform> followTarget_;
    engine::Ref<engine::Transform> cachedFollowTarget_;
    const CameraFollowTargetConfig* cachedFollowConfig_ = nullptr;
    float positionSmoothing_ = 0.0f;
    bool lookAtTarget_ = false;
    engine::Vector3 focusOffset_;
    engine::Quaternion initialRotation_ = engine::Quaternion::identity;
    engine::Vector3 additionalOffset_;
    engine::Quaternion rotationOverride_ = engine::Quaternion::identity;
};

}  // namespace game
