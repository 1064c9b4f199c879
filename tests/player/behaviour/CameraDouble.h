#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"

namespace game::player_test {

// The scene's game camera as a plain rig (with the engine camera beside it, if any) that
// records whom it was told to follow.
class CameraDouble : public engine::Component, public ICameraBehaviour {
public:
    static void Describe(engine::Schema<CameraDouble>&) {}

    engine::Camera* Camera() const override { return GetComponent<engine::Camera>(); }
    engine::Transform& Rig() override { return *transform(); }
    void SetFollowTarget(engine::Transform& target, const CameraFollowTargetConfig* config,
                         bool lookAtTarget, bool snapToPos, bool snapToRot) override {
        followed = &target;
        followConfig = config;
        follows.push_back({lookAtTarget, snapToPos, snapToRot});
    }

    engine::Transform* followed = nullptr;
    const CameraFollowTargetConfig* followConfig = nullptr;
    std::vector<std::vector<bool>> follows;

protected:
    void Awake() override { SceneInstance<ICameraBehaviour>::Set(this); }
    void OnDestroy() override { SceneInstance<ICameraBehaviour>::Clear(this); }
};

}  // namespace game::player_test
