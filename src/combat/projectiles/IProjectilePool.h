#pragma once

#include "assets/AssetReference.h"
#include "combat/projectiles/TargetPositionRequest.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace game {

class IDamageable;
class Projectile;

// Projectiles of the whole run, copied from the caller's template and reused: each goes back
// through Put at its impact or the end of its life. A template that cannot be loaded fails
// the task.
class IProjectilePool {
public:
    virtual ~IProjectilePool() = default;

    virtual void PutProjectile(engine::Component* itemToPool) = 0;
    template <typename T>
    void Put(T* itemToPool) {
        PutProjectile(itemToPool);
    }

    // Placed at the start and activated towards the target.
    virtual engine::Task<Projectile*> TakeProjectile(AssetReference assetRef,
                                                     IDamageable* damageable,
                                                     engine::Vector3 startPosition,
                                                     TargetPositionRequest targetRequest,
                                                     int damage) = 0;
};

}  // namespace game
