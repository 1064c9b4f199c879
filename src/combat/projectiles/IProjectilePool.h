#pragma once

#include "assets/AssetReference.h"
#include "assets/pools/IComponentPool.h"
#include "combat/projectiles/TargetPositionRequest.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

namespace game {

class IDamageable;
class Projectile;

// Projectiles of the whole run, copied from the caller's template and reused: each goes back
// through Put at its impact or the end of its life. A template that cannot be loaded fails
// the task.
class IProjectilePool : public IComponentPool {
public:
    // Placed at the start and activated towards the target.
    virtual engine::Task<Projectile*> TakeProjectile(AssetReference assetRef,
                                                     IDamageable* damageable,
                                                     engine::Vector3 startPosition,
                                                     TargetPositionRequest targetRequest,
                                                     int damage) = 0;
};

}  // namespace game
