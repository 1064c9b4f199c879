/*
 * Declares one pool that hands out explosions, damage areas and line explosions and takes them
 * back when they end. Callers reach it through two contracts: IEffectAreaFactory answers with
 * tasks that yield the object, while IExplosionSpawner asks for a blast by template guid and
 * returns nothing. Both work on the pool state held by AbstractPoolV2, so a blast comes back by
 * the same route whichever contract asked for it.
 */
#pragma once

#include <string>

#include "assets/IAssets.h"
#include "assets/pools/AbstractPoolV2.h"
#include "combat/effects/IEffectAreaFactory.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/combat/IExplosionSpawner.h"

namespace game {

// One copy each of the default explosion and damage area is made in advance; later takes of
// those templates by reference reuse them.
class EffectAreaFactory final : public AbstractPoolV2,
                                public IEffectAreaFactory,
                                public IExplosionSpawner {
public:
    using Deps = engine::Deps<IAssets, engine::World>;
    using Contracts =
        engine::Contracts<IEffectAreaFactory, IExplosionSpawner, engine::IInitializable>;

    using AbstractPoolV2::AbstractPoolV2;
    using IComponentPool::Put;

    // Every returned item passes through this one override.
    void PutComponent(engine::Component* itemToPool) override {
        // The base is named explicitly because an unqualified call would find this override again
        // and recurse without end.
        AbstractPoolV2::PutComponent(itemToPool);
    }
    engine::Task<Explosion*> CreateExplosion(AssetReference assetRef,
                                             const IExplosionConfig& config,
                                             IDamageable* damageable, engine::Vector3 position,
                                             int damage) override;
    engine::Task<Explosion*> CreateExplosion(AssetReference assetRef, float radius, float lifeTime,
                                             float knockbackForce, IDamageable* damageable,
                                             engine::Vector3 position, int damage) override;
    engine::Task<DamageArea*> CreateDamageArea(AssetReference damageAreaPrefab, IDamageable* owner,
                                               engine::Vector3 position, float radius,
                                               float lifeTime, float interval, int damage) override;
    engine::Task<LineExplosion*> CreateLineExplosion(AssetReference assetRef) override;
    // There is no task to await here and no Explosion to hold, so a caller that needs the object
    // must use CreateExplosion.
    void SpawnExplosion(const std::string& templateGuid, float radius, float lifeTime,
                        float knockbackForce, IDamageable* owner, engine::Vector3 position,
                        int damage) override;

protected:
    std::string GetName() const override { return "EffectAreaPool"; }
    engine::Task<void> LoadResources() override;
};

}  // namespace game
