#pragma once

#include "engine/core/Event.h"

namespace game {

// A lift between two floors that carries the player.
class ILift {
public:
    virtual ~ILift() = default;
    // Rides with the player inside; the floor flag flips just before OnMovementStarted.
    virtual void MoveWithPlayerInside() = 0;
    virtual bool IsOnFirstFloor() const = 0;
    virtual engine::Event<>& OnMovementStarted() = 0;
    // Raised only for rides with the player inside.
    virtual engine::Event<>& OnMovementCompleted() = 0;
};

}  // namespace game
