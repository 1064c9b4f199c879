/*
 * Describes a combat weapon's data on top of the equipment record, then checks its enums once
 * reading is done. The model is bound as address text and the projectiles as template references.
 * The type is answered by the class and is not read from data.
 */
#include "config/records/CombatWeaponConfig.h"

#include "config/records/KnownEnumValue.h"

namespace game {

void CombatWeaponConfig::Describe(engine::Schema<CombatWeaponConfig>& s) {
    s.Base<EquipmentConfig>();
    s.Field("legendaryType", &CombatWeaponConfig::legendaryType);
    // A plain string, so the schema sees only text here; turning it into a template is left to
    // whoever shows the weapon.
    s.Field("visual", &CombatWeaponConfig::visual);
    s.Field("projectile", &CombatWeaponConfig::projectile);
    s.Field("stickyProjectile", &CombatWeaponConfig::stickyProjectile);
    s.Field("holsterType", &CombatWeaponConfig::holsterType);
    s.Field("damageType", &CombatWeaponConfig::damageType);
    s.Field("combatLocomotion", &CombatWeaponConfig::combatLocomotion);
    s.Field("reloadGunClip", &CombatWeaponConfig::reloadGunClip);
    s.Field("takeOutGunClip", &CombatWeaponConfig::takeOutGunClip);
    s.Field("shootClip", &CombatWeaponConfig::shootClip);
    s.Field("shootSoundSE", &CombatWeaponConfig::shootSoundSE);
    s.Field("reloadSoundSE", &CombatWeaponConfig::reloadSoundSE);
    s.Field("takeOutSoundSE", &CombatWeaponConfig::takeOutSoundSE);
    // Damage is stored per bullet and the bullet count apart from it, so changing bulletsPerShot
    // does not alter this number.
    s.Field("damagePerBullet", &CombatWeaponConfig::damagePerBullet);
    s.Field("bulletsPerShot", &CombatWeaponConfig::bulletsPerShot);
    s.Field("attackCooldown", &CombatWeaponConfig::attackCooldown);
    s.Field("attackRange", &CombatWeaponConfig::attackRange);
    s.Field("knockbackForce", &CombatWeaponConfig::knockbackForce);
    s.Field("deathKnockbackForce", &CombatWeaponConfig::deathKnockbackForce);
    s.Field("spreadAngle", &CombatWeaponConfig::spreadAngle);
    s.Field("alertRange", &CombatWeaponConfig::alertRange);
    s.Field("hitAlertRange", &CombatWeaponConfig::hitAlertRange);
    // The checks wait until the read ends because they need the final enum values and the Id
    // quoted in their message.
    s.AfterRead([](CombatWeaponConfig& config) {
        const std::string asset = "Combat weapon config \"" + config.Id + "\"";
        // The second argument of each check repeats that member's initial value in the header;
        // keep the two in step when a default changes.
        KeepKnownValue(config.legendaryType, WeaponLegendaryTypes::None, asset, "legendaryType");
        KeepKnownValue(config.holsterType, HolsterType::Hip, asset, "holsterType");
        KeepKnownValue(config.damageType, DamageType::Bullet, asset, "damageType");
    });
}

// Overrides the virtual from the equipment side, so code holding only a base reference can still
// tell that this is a weapon.
ItemType CombatWeaponConfig::GetType() const {
    return ItemType::Weapon;
}

}  // namespace game
