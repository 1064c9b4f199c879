/*
 * Binds the four kinds of ultimate weapon to their asset fields and supplies the overrides through
 * which code holding only the base type reads their numbers. Each Describe first takes in the base
 * schema, which adds the cooldown and the equipment fields. A kind that leaves a getter alone
 * reports the base answer: no locomotion, range 0 or damage 0.
 */
#include "config/records/UltimateKindConfigs.h"

namespace game {

void GrenadeUltimateWeaponConfig::Describe(engine::Schema<GrenadeUltimateWeaponConfig>& s) {
    s.Base<UltimateWeaponConfig>();
    s.Field("baseDamage", &GrenadeUltimateWeaponConfig::baseDamage);
    // Also returned by GetAttackRange; among these kinds the grenade alone overrides that getter.
    s.Field("attackRange", &GrenadeUltimateWeaponConfig::attackRange);
    s.Field("attackAnimation", &GrenadeUltimateWeaponConfig::attackAnimation);
    s.Field("locomotionAnimation", &GrenadeUltimateWeaponConfig::locomotionAnimation);
    s.Field("grenadeEase", &GrenadeUltimateWeaponConfig::grenadeEase);
    s.Field("grenadePrefab", &GrenadeUltimateWeaponConfig::grenadePrefab);
    s.Field("throwSound", &GrenadeUltimateWeaponConfig::throwSound);
    s.Field("explodeSound", &GrenadeUltimateWeaponConfig::explodeSound);
    s.Field("explosionPrefab", &GrenadeUltimateWeaponConfig::explosionPrefab);
    // Radius, lifetime and knockback default to 0 here, whereas the planted explosive defaults its
    // radius and knockback to 5.
    s.Field("radius", &GrenadeUltimateWeaponConfig::radius);
    s.Field("lifetime", &GrenadeUltimateWeaponConfig::lifetime);
    s.Field("knockbackForce", &GrenadeUltimateWeaponConfig::knockbackForce);
}

void PlantedExplosiveUltimateWeaponConfig::Describe(
    engine::Schema<PlantedExplosiveUltimateWeaponConfig>& s) {
    s.Base<UltimateWeaponConfig>();
    s.Field("placedExplosivePrefab", &PlantedExplosiveUltimateWeaponConfig::placedExplosivePrefab);
    s.Field("explosionPrefab", &PlantedExplosiveUltimateWeaponConfig::explosionPrefab);
    s.Field("baseDamage", &PlantedExplosiveUltimateWeaponConfig::baseDamage);
    s.Field("radius", &PlantedExplosiveUltimateWeaponConfig::radius);
    s.Field("knockbackForce", &PlantedExplosiveUltimateWeaponConfig::knockbackForce);
    s.Field("placedExplosiveIcon", &PlantedExplosiveUltimateWeaponConfig::placedExplosiveIcon);
    s.Field("placeExplosive", &PlantedExplosiveUltimateWeaponConfig::placeExplosive);
    s.Field("explodeExplosive", &PlantedExplosiveUltimateWeaponConfig::explodeExplosive);
}

// This kind overrides neither damage nor range, so both read 0 through the base type; its effect
// lies in the added speed and damage.
void AdrenalineUltimateWeaponConfig::Describe(engine::Schema<AdrenalineUltimateWeaponConfig>& s) {
    s.Base<UltimateWeaponConfig>();
    s.Field("addedSpeed", &AdrenalineUltimateWeaponConfig::addedSpeed);
    s.Field("addedDamage", &AdrenalineUltimateWeaponConfig::addedDamage);
    s.Field("duration", &AdrenalineUltimateWeaponConfig::duration);
    s.Field("adrenalineVfx", &AdrenalineUltimateWeaponConfig::adrenalineVfx);
    s.Field("adrenalineStopVfx", &AdrenalineUltimateWeaponConfig::adrenalineStopVfx);
    s.Field("adrenalineStartSound", &AdrenalineUltimateWeaponConfig::adrenalineStartSound);
    s.Field("adrenalineStopSound", &AdrenalineUltimateWeaponConfig::adrenalineStopSound);
}

void DroneUltimateWeaponConfig::Describe(engine::Schema<DroneUltimateWeaponConfig>& s) {
    s.Base<UltimateWeaponConfig>();
    s.Field("dronePrefab", &DroneUltimateWeaponConfig::dronePrefab);
    s.Field("baseDamage", &DroneUltimateWeaponConfig::baseDamage);
    // Not passed on through GetAttackRange, which stays 0 for the drone, so code that needs the
    // scan radius must read this field from the concrete type.
    s.Field("attackRange", &DroneUltimateWeaponConfig::attackRange);
    s.Field("duration", &DroneUltimateWeaponConfig::duration);
    s.Field("shotCooldown", &DroneUltimateWeaponConfig::shotCooldown);
    s.Field("droneShootSound", &DroneUltimateWeaponConfig::droneShootSound);
    s.Field("droneStartSound", &DroneUltimateWeaponConfig::droneStartSound);
    s.Field("droneStopSound", &DroneUltimateWeaponConfig::droneStopSound);
}

// The blend is a plain member and so exists even when the asset sets none; a blend without inputs
// is turned into null so that the caller keeps the weapon's own walk. Otherwise the pointer refers
// into this config and is valid only while the config lives.
const engine::LinearMixerTransition* GrenadeUltimateWeaponConfig::GetLocomotion() const {
    return locomotionAnimation.inputs.empty() ? nullptr : &locomotionAnimation;
}

int PlantedExplosiveUltimateWeaponConfig::GetDamage() const {
    return baseDamage;
}

int DroneUltimateWeaponConfig::GetDamage() const {
    return baseDamage;
}

// The header only declares this destructor, so it must be defined in one source file.
AdrenalineUltimateWeaponConfig::~AdrenalineUltimateWeaponConfig() = default;

}  // namespace game
