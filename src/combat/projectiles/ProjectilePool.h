/*
 * Joins the general pooling of AbstractPoolV2 with the launch call of IProjectilePool. The base
 * does the storing and reuse, and this class adds the placing and activating of what is taken.
 */
#pragma once

#include <string>

#include "assets/IAssets.h"
#include "assets/pools/AbstractPoolV2.h"
#include "combat/projectiles/IProjectilePool.h"
#include "engine/di/Declarations.h"

namespace game {

// One copy of the default projectile is made in advance; later takes of that template by
// reference reuse it.
class ProjectilePool final : public AbstractPoolV2, public IProjectilePool {
public:
    using Deps = engine::Deps<IAssets, engine::World>;
    using Contracts = engine::Contracts<IProjectilePool, engine::IInitializable>;

    using AbstractPoolV2::AbstractPoolV2;
    using IComponentPool::Put;

    // Meets the interface's declaration with the base's code; the qualified name keeps the call
    // from coming back to this override.
    void PutComponent(engine::Component* itemToPool) override {
        AbstractPoolV2::PutComponent(itemToPool);
    }
    engine::Task<Projectile*> TakeProjectile(AssetReference assetRef, IDamageable* damageable,
                                             engine::Vector3 startPosition,
                                             TargetPositionRequest targetRequest,
                                             int damage) override;

protected:
    std::string GetName() const override { return "ProjectilePool"; }
    engine::Task<void> LoadResources() override;
};

}  // namespace game
