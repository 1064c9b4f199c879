#pragma once

#include "config/records/CameraFollowTargetConfig.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/RoutineRunner.h"

namespace game {

// Points the game camera at a target when asked; the base points it nowhere.
class AbstractCameraTargetSetter : public engine::Component {
public:
    static void Describe(engine::Schema<AbstractCameraTargetSetter>&) {}

    virtual void SetCameraTarget() {}
};

// After `delay` real seconds has the scene's camera follow `followTarget` with
// `followTargetConfig`, without look-at or snaps. Nothing happens when the camera, the target
// or the setter is gone by then.
class DelayedCameraTargetSetter : public AbstractCameraTargetSetter {
public:
    engine::Ref<engine::Transform> followTarget;
    engine::AssetRef<CameraFollowTargetConfig> followTargetConfig;
    float delay = 0.0f;

    static void Describe(engine::Schema<DelayedCameraTargetSetter>& s);

    void SetCameraTarget() override;
};

}  // namespace game
