#pragma once

#include "engine/camera/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"

namespace test_support {

// The scene's game camera as lower layers see it, for tests below the camera's own: it
// registers itself on awake, names the camera it drives and counts follow requests.
class FakeGameCamera : public engine::Component, public game::ICameraBehaviour {
public:
    engine::Ref<engine::Camera> camera;
    engine::Transform* followed = nullptr;

    engine::Camera* Camera() const override { return camera.Get(); }
    engine::Transform& Rig() override { return *transform(); }
    void SetFollowTarget(engine::Transform& target, const game::CameraFollowTargetConfig*, bool,
                         bool, bool) override {
        followed = &target;
    }

protected:
    void Awake() override { game::SceneInstance<game::ICameraBehaviour>::Set(this); }
    void OnDestroy() override { game::SceneInstance<game::ICameraBehaviour>::Clear(this); }
};

}  // namespace test_support
