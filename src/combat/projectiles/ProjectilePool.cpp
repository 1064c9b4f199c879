/*
 * Fills the pool in advance and launches each projectile taken from it: wait for the copy, place
 * it, activate it.
 */
#include "combat/projectiles/ProjectilePool.h"

#include "combat/projectiles/Projectile.h"
#include "foundation/utils/Constants.h"

namespace game {

engine::Task<void> ProjectilePool::LoadResources() {
    return Populate<Projectile>(std::string(Constants::Prefabs::ProjectilesLabel), 1);
}

engine::Task<Projectile*> ProjectilePool::TakeProjectile(AssetReference assetRef,
                                                         IDamageable* damageable,
                                                         engine::Vector3 startPosition,
                                                         TargetPositionRequest targetRequest,
                                                         int damage) {
    Projectile* projectile = co_await Take<Projectile>(std::move(assetRef));
    if (projectile != nullptr) {
        // The position comes before Activate because a trajectory may measure its path from where
        // the transform stands, as the parabola does.
        projectile->transform()->SetPosition(startPosition);
        projectile->Activate(damageable, std::move(targetRequest), damage);
    }
    // A null from the pool reaches the caller without a launch.
    co_return projectile;
}

}  // namespace game
