/*
 * Creates explosions and damage areas from asset references. The create methods for these two
 * follow one pattern: wait for Take to deliver an instance, activate it with the caller's values
 * and return it, or return null if none came. LoadResources populates both kinds by label, while
 * line explosions are only taken on request.
 */
#include "combat/effects/EffectAreaFactory.h"

#include "combat/effects/DamageArea.h"
#include "combat/effects/Explosion.h"
#include "combat/effects/IExplosionConfig.h"
#include "combat/effects/LineExplosion.h"
#include "foundation/utils/Constants.h"

namespace game {

engine::Task<void> EffectAreaFactory::LoadResources() {
    // The two steps run in turn: damage areas start only once the explosions are done.
    co_await Populate<Explosion>(std::string(Constants::Prefabs::ExplosionsLabel), 1);
    co_await Populate<DamageArea>(std::string(Constants::Prefabs::DamageAreasLabel), 1);
}

engine::Task<Explosion*> EffectAreaFactory::CreateExplosion(AssetReference assetRef,
                                                            const IExplosionConfig& config,
                                                            IDamageable* damageable,
                                                            engine::Vector3 position, int damage) {
    // Not a coroutine itself: the three values are read from the configuration at once and passed
    // by value, so the reference to it is not needed during the wait.
    return CreateExplosion(std::move(assetRef), config.Radius(), config.LifeTime(),
                           config.KnockbackForce(), damageable, position, damage);
}

engine::Task<Explosion*> EffectAreaFactory::CreateExplosion(AssetReference assetRef, float radius,
                                                            float lifeTime, float knockbackForce,
                                                            IDamageable* damageable,
                                                            engine::Vector3 position, int damage) {
    Explosion* explosion = co_await Take<Explosion>(std::move(assetRef));
    // A null instance is passed on without activation, so callers have to check the result.
    if (explosion != nullptr) {
        explosion->Activate(radius, lifeTime, knockbackForce, damageable, position, damage);
    }
    co_return explosion;
}

engine::Task<DamageArea*> EffectAreaFactory::CreateDamageArea(AssetReference damageAreaPrefab,
                                                              IDamageable* owner,
                                                              engine::Vector3 position,
                                                              float radius, float lifeTime,
                                                              float interval, int damage) {
    // The owner is held as a plain pointer during this wait and Activate then calls into it, so it
    // must be null or still alive when the instance arrives.
    DamageArea* area = co_await Take<DamageArea>(std::move(damageAreaPrefab));
    if (area != nullptr) {
        area->Activate(owner, position, radius, lifeTime, interval, damage);
    }
    co_return area;
}

void EffectAreaFactory::SpawnExplosion(const std::string& templateGuid, float radius,
                                       float lifeTime, float knockbackForce, IDamageable* owner,
                                       engine::Vector3 position, int damage) {
    // Nobody awaits this task: the caller goes on at once, gets no pointer to the explosion and
    // does not learn whether one was made.
    CreateExplosion(AssetReference(templateGuid), radius, lifeTime, knockbackForce, owner, position,
                    damage)
        .Forget();
}

engine::Task<LineExplosion*> EffectAreaFactory::CreateLineExplosion(AssetReference assetRef) {
    // Returns the task from Take directly. Unlike the other create methods it activates nothing,
    // so setting up the line explosion is left to the caller, who must also expect null.
    return Take<LineExplosion>(std::move(assetRef));
}

}  // namespace game
