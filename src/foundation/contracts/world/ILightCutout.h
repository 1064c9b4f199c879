#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// One soft-edged hole in the darkness, handed out by the light service, that follows a world
// object on screen. It goes back to its pool when its object is deactivated.
class ILightCutout {
public:
    virtual ~ILightCutout() = default;

    // Follows the target from now on (once at once) and activates the cutout.
    virtual void SetTarget(engine::Transform& target) = 0;
    // The hole's sprite by address; empty for none.
    virtual void SetImage(const std::string& sprite) = 0;
    // 0 no hole, 1 full light.
    virtual void SetAlpha(float value) = 0;
    virtual float Alpha() const = 0;
    // The cutout's uniform local scale.
    virtual void SetRadius(float value) = 0;
    // The edge fades across 0..value.
    virtual void SetSoftness(float value) = 0;
    // Added to the followed screen position.
    virtual void SetOffset(const engine::Vector3& offset) = 0;
    // Square instead of the wider ground ellipse.
    virtual void SetOrthographic(bool value) = 0;
    // Fades the hole out over `duration` seconds, then returns it to the pool.
    virtual void Disable(float duration) = 0;
    virtual engine::GameObject& CutoutObject() const = 0;
};

}  // namespace game
