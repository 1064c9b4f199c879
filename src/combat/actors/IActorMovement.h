#pragma once

#include "combat/actors/IActorComponent.h"
#include "engine/math/Vector3.h"

namespace game {

// How fast an actor moves and may move.
class IActorMovement : public virtual IActorComponent {
public:
    // The reported (smoothed) speed.
    virtual float Speed() const = 0;
    virtual engine::Vector3 Velocity() const = 0;
    virtual float MaxSpeed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual void ResetSpeed() = 0;
    // Off leaves the actor standing where it is.
    virtual void SetEnabled(bool value) = 0;
    // Taken by the next ResetSpeed.
    virtual void SetDefaultSpeed(float speed) = 0;
};

}  // namespace game
