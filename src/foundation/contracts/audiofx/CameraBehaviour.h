#pragma once

#include "engine/camera/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// The scene's game camera rig as the UI sees it: the shared instance and the camera it drives.
class CameraBehaviour : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;  // set in the scene; may be missing

    // The current scene's instance, or nullptr while none is awake.
    static CameraBehaviour* Instance();
    engine::Camera* Camera() const { return camera.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
