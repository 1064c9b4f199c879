#pragma once

#include "engine/camera/Camera.h"
#include "engine/camera/CameraShaker.h"
#include "engine/scene/Transform.h"
#include "foundation/utils/SceneInstance.h"

namespace game {

struct CameraFollowTargetConfig;  // a config record; callers that pass one include it

// The scene's game camera as every layer below the camera's own sees it: the camera it
// drives, its rig and whom it follows. The game camera component registers itself as the
// scene's instance on awake; a destroyed one reads as absent.
class ICameraBehaviour {
public:
    virtual ~ICameraBehaviour() = default;

    // The current scene's game camera, or nullptr while none is awake.
    static ICameraBehaviour* Instance() { return SceneInstance<ICameraBehaviour>::Get(); }

    // The engine camera the rig drives; may be missing.
    virtual engine::Camera* Camera() const = 0;
    // The shaker on the rig or under it, which scripted moments play their jolts on; may be
    // missing.
    virtual engine::CameraShaker* Shaker() const { return nullptr; }
    // The rig the camera moves: its position and forward direction are the camera's.
    virtual engine::Transform& Rig() = 0;
    // Follows `target` with the offsets and smoothing of `config`; a missing config is logged
    // and ignored.
    virtual void SetFollowTarget(engine::Transform& target, const CameraFollowTargetConfig* config,
                                 bool lookAtTarget, bool snapToPos, bool snapToRot) = 0;
    // Follows `target` with this smoothing and turning speed, keeping the cached follow
    // offset; the offset and rotation act only in the snaps.
    virtual void SetFollowTarget(engine::Transform& target, const engine::Vector3& positionOffset,
                                 const engine::Vector3& targetRotation, float positionSmoothing,
                                 bool snapToPos, bool snapToRot, float cameraLerpSpeed) = 0;
    // After following, the rig's x stays in [minX, maxX] and its z in [minZ, maxZ].
    virtual void SetBounds(float minX, float maxX, float minZ, float maxZ) = 0;
    // The rig is within 3 units of where it is heading.
    virtual bool InRangeOfFollowTarget() const = 0;
    // Pans last (distance clamped to 10..20) / this seconds.
    virtual float CameraPanDurationSensitivity() const = 0;
    // The target and config of the last configured follow, to come back to after a pan.
    virtual engine::Transform* CachedFollowTarget() const = 0;
    virtual const CameraFollowTargetConfig* CachedFollowConfig() const = 0;

    // The implementing component calls SceneInstance<ICameraBehaviour>::Set on awake and
    // Clear on destroy.
};

}  // namespace game
