#pragma once

#include "combat/projectiles/TargetPositionRequest.h"

namespace game {

class IDamageable;

// The one part of a projectile that moves it and reports its hits to the impact handlers.
class IProjectileTrajectory {
public:
    virtual ~IProjectileTrajectory() = default;
    // Starts a flight; resets whatever the last flight left.
    virtual void Activate(IDamageable* owner, const TargetPositionRequest& targetRequest,
                          int damage) = 0;
};

}  // namespace game
