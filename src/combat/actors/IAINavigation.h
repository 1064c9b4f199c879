#pragma once

#include "combat/actors/IActorMovement.h"

namespace engine {
class PathFollower;
}  // namespace engine

namespace game {

// An actor's path following; switched off stops it.
class IAINavigation : public IActorMovement {
public:
    virtual engine::PathFollower* Path() const = 0;
    // Within twice the follower's end distance of its destination.
    virtual bool DestinationReached() const = 0;
    virtual void MoveTo(const engine::Vector3& position) = 0;
    virtual void Stop() = 0;
    virtual void SetRotationSpeed(float speed) = 0;
    virtual void ResetRotationSpeed() = 0;
    // Frozen: neither walks nor turns, and the follower is off.
    virtual void Freeze(bool value) = 0;
};

}  // namespace game
