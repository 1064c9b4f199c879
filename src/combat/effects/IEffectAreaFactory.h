#pragma once

#include "assets/AssetReference.h"
#include "assets/pools/IComponentPool.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

namespace game {

class DamageArea;
class Explosion;
class IDamageable;
class IExplosionConfig;
class LineExplosion;

// Explosions and damage areas of the whole run, copied from the caller's template and reused:
// each goes back through Put when it ends. A template that cannot be loaded fails the task.
class IEffectAreaFactory : public IComponentPool {
public:
    // Started with the configuration's radius, lifetime and knockback.
    virtual engine::Task<Explosion*> CreateExplosion(AssetReference assetRef,
                                                     const IExplosionConfig& config,
                                                     IDamageable* damageable,
                                                     engine::Vector3 position, int damage) = 0;
    virtual engine::Task<Explosion*> CreateExplosion(AssetReference assetRef, float radius,
                                                     float lifeTime, float knockbackForce,
                                                     IDamageable* damageable,
                                                     engine::Vector3 position, int damage) = 0;
    virtual engine::Task<DamageArea*> CreateDamageArea(AssetReference damageAreaPrefab,
                                                       IDamageable* owner, engine::Vector3 position,
                                                       float radius, float lifeTime, float interval,
                                                       int damage) = 0;
    // Not started: the caller sets it up first.
    virtual engine::Task<LineExplosion*> CreateLineExplosion(AssetReference assetRef) = 0;
};

}  // namespace game
