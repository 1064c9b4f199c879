#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace game {

struct CameraShakeConfig;

// Camera shake for the whole run: requests add running shakes whose offsets are summed under
// a global cap; the scene's executor names the shaken transform and drives it late each frame.
class IShakeHandlerService {
public:
    virtual ~IShakeHandlerService() = default;
    // Strength scaled by the config's power curve at `power`. The shake ends early when
    // `activator` (optional) is disabled; a destroyed one does not end it. A missing or
    // unusable config, or a power that is not a finite number, is logged and shakes nothing.
    virtual void Shake(const CameraShakeConfig* config, float power,
                       engine::Component* activator) = 0;
    // The power is the distance from the player to `position`; no player, no shake.
    virtual void Shake(const CameraShakeConfig* config, const engine::Vector3& position,
                       engine::Component* activator) = 0;
    // Shakes `newTransform` from now on, around its current local position.
    virtual void SetTransform(engine::Transform& newTransform) = 0;
    // One frame: advances the running shakes and eases the transform towards rest + offset.
    virtual void Process() = 0;
};

}  // namespace game
