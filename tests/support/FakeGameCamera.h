#pragma once

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"

namespace test_support {

// The scene's game camera as lower layers see it, for tests below the camera's own: it
// registers itself on awake, drives the camera it is given (else one beside it) and records
// whom it was told to follow.
class FakeGameCamera : public engine::Component, public game::ICameraBehaviour {
public:
    engine::Ref<engine::Camera> camera;
    engine::Transform* followed = nullptr;
    const game::CameraFollowTargetConfig* followConfig = nullptr;
    // The target rotation of the last explicit follow.
    engine::Vector3 rotation;
    // lookAtTarget, snapToPos, snapToRot of each request.
    std::vector<std::vector<bool>> follows;

    engine::Camera* Camera() const override {
        return camera ? camera.Get() : GetComponent<engine::Camera>();
    }
    engine::Transform& Rig() override { return *transform(); }
    void SetFollowTarget(engine::Transform& target, const game::CameraFollowTargetConfig* config,
                         bool lookAtTarget, bool snapToPos, bool snapToRot) override {
        followed = &target;
        followConfig = config;
        cached = &target;
        follows.push_back({lookAtTarget, snapToPos, snapToRot});
    }
    void SetFollowTarget(engine::Transform& target, const engine::Vector3&,
                         const engine::Vector3& targetRotation, float, bool snapToPos,
                         bool snapToRot, float) override {
        followed = &target;
        rotation = targetRotation;
        follows.push_back({false, snapToPos, snapToRot});
    }
    void SetBounds(float minX, float maxX, float minZ, float maxZ) override {
        bounds = {minX, maxX, minZ, maxZ};
    }
    bool InRangeOfFollowTarget() const override { return inRange; }
    float CameraPanDurationSensitivity() const override { return 12.0f; }
    // Only the config overload changes what the camera comes back to.
    engine::Transform* CachedFollowTarget() const override { return cached; }
    const game::CameraFollowTargetConfig* CachedFollowConfig() const override {
        return followConfig;
    }
    engine::Transform* cached = nullptr;
    bool inRange = true;
    // minX, maxX, minZ, maxZ of the last SetBounds.
    std::vector<float> bounds;

protected:
    void Awake() override { game::SceneInstance<game::ICameraBehaviour>::Set(this); }
    void OnDestroy() override { game::SceneInstance<game::ICameraBehaviour>::Clear(this); }
};

}  // namespace test_support
