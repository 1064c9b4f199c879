#pragma once

#include <memory>

#include "combat/ai/AbilityNode.h"
#include "combat/ai/abilities/AbilityMovement.h"
#include "config/records/EnemyAbilityConfigs.h"

namespace engine {
class SoundEventLibrary;
}  // namespace engine

namespace game {

class ICombat;
class IDamageable;
class IPlayingEffect;
class IPooledEffects;
class IProjectilePool;

// Volleys of projectiles scattered around the target kept from the start: one volley at each
// "RainProjectile" of the loop clip, and after the last the end clip and success. Without a
// target every projectile aims at the world origin. The rage effect plays over the volleys.
class SpitRainAbilityNode final : public AbilityNode<SpitRainEnemyAbilityConfig> {
public:
    static constexpr const char* RAIN_SPIT_EVENT = "RainProjectile";

    static void Describe(engine::Schema<SpitRainAbilityNode>& s) {
        s.Base<AbilityNode<SpitRainEnemyAbilityConfig>>();
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IProjectilePool& projectilePool, engine::SoundEventLibrary& sounds,
                   IPooledEffects& effects);

    int CreatedProjectiles() const { return createdProjectiles_; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnEnd() override;

private:
    void StartVolleys();
    void Volley();
    void StopRage();
    // The target's position while it is still the combat target, else the origin.
    bool TargetPosition(engine::Vector3& position) const;

    int createdProjectiles_ = 0;
    IDamageable* target_ = nullptr;
    AbilityMovement movement_;
    ICombat* combat_ = nullptr;
    IProjectilePool* projectilePool_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
    IPooledEffects* effects_ = nullptr;
    std::shared_ptr<IPlayingEffect> rageVfx_;
};

}  // namespace game
