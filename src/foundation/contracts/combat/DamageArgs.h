#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/math/Vector3.h"

namespace engine {
class Template;
}  // namespace engine

namespace game {

class IDamageable;

enum class DamageType {
    Bullet = 0,
    Explosive = 1,
    Silent = 2,
    Acid = 3,
    AcidExplosive = 4,
    HarvestTool = 5,
};

// Which hit sound the target plays.
enum class DamageSoundType {
    Default = 0,
    ChargeAbility = 1,
    ExplosiveDamage = 2,
    HookPullAbility = 3,
    HookImpactAbility = 4,
    FloatingWeaponImpact = 5,
    MeleeDamage = 6,
    SpreadFireDamage = 7,
};

// One hit as it travels from the dealer through the damage facade to the target. The two
// parties are borrowed: a hit is applied in the frame it is made.
struct DamageArgs {
    DamageArgs() = default;
    DamageArgs(std::int32_t damage, IDamageable* attacker, IDamageable* damageTarget,
               float knockbackForce = 0.0F, float deathKnockbackForce = 0.0F,
               engine::Vector3 damageOrigin = {},
               std::shared_ptr<const engine::Template> projectilePrefab = nullptr,
               DamageType damageType = DamageType::Bullet, bool criticalDamage = false,
               DamageSoundType damageSoundType = DamageSoundType::Default)
        : criticalDamage(criticalDamage),
          damage(damage),
          damageOrigin(damageOrigin),
          knockbackForce(knockbackForce),
          deathKnockbackForce(deathKnockbackForce),
          projectilePrefab(std::move(projectilePrefab)),
          damageType(damageType),
          attacker(attacker),
          damageTarget(damageTarget),
          damageSoundType(damageSoundType) {}

    bool criticalDamage = false;
    std::int32_t damage = 0;
    engine::Vector3 damageOrigin;
    float knockbackForce = 0.0F;
    float deathKnockbackForce = 0.0F;
    std::shared_ptr<const engine::Template> projectilePrefab;
    DamageType damageType = DamageType::Bullet;
    IDamageable* attacker = nullptr;
    IDamageable* damageTarget = nullptr;
    DamageSoundType damageSoundType = DamageSoundType::Default;
};

}  // namespace game
