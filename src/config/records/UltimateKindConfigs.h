#pragma once

#include <string>

#include "config/records/UltimateWeaponConfig.h"
#include "engine/math/AnimationCurve.h"

namespace game {

// The templates of the kinds are named by address and loaded when first used: their
// components belong to the player, which the configuration database does not know.

// A grenade thrown at the current target; it explodes where the target stood at the throw.
class GrenadeUltimateWeaponConfig final : public UltimateWeaponConfig {
public:
    int baseDamage = 50;
    float attackRange = 7.0f;
    engine::ClipTransition attackAnimation;  // carries the event "UltimateAttack"
    engine::LinearMixerTransition locomotionAnimation;
    engine::AnimationCurve grenadeEase;  // no keys: the jumps run linearly
    std::string grenadePrefab;           // template address, loaded at the first throw
    SoundEventAddress throwSound;
    SoundEventAddress explodeSound;
    std::string explosionPrefab;  // the explosion template's catalog GUID
    float radius = 0.0f;
    float lifetime = 0.0f;
    float knockbackForce = 0.0f;

    const engine::LinearMixerTransition* GetLocomotion() const override;
    float GetAttackRange() const override { return attackRange; }
    int GetDamage() const override { return baseDamage; }

    static void Describe(engine::Schema<GrenadeUltimateWeaponConfig>& s);
};

// A charge laid at the player's feet; the next use detonates it.
class PlantedExplosiveUltimateWeaponConfig final : public UltimateWeaponConfig {
public:
    std::string placedExplosivePrefab;  // template address, loaded at the first use
    std::string explosionPrefab;        // the explosion template's catalog GUID
    int baseDamage = 50;
    float radius = 5.0f;
    float knockbackForce = 5.0f;
    SpriteAddress placedExplosiveIcon;
    SoundEventAddress placeExplosive;
    SoundEventAddress explodeExplosive;

    int GetDamage() const override;

    static void Describe(engine::Schema<PlantedExplosiveUltimateWeaponConfig>& s);
};

// A timed boost of movement, harvesting speed and damage, on real time.
class AdrenalineUltimateWeaponConfig final : public UltimateWeaponConfig {
public:
    ~AdrenalineUltimateWeaponConfig() override;

    float addedSpeed = 0.2f;
    float addedDamage = 0.2f;
    float duration = 10.0f;     // seconds
    std::string adrenalineVfx;  // template addresses, loaded at the first use
    std::string adrenalineStopVfx;
    SoundEventAddress adrenalineStartSound;
    SoundEventAddress adrenalineStopSound;

    static void Describe(engine::Schema<AdrenalineUltimateWeaponConfig>& s);
};

// A flying turret that follows the player and fires lasers for a while.
class DroneUltimateWeaponConfig final : public UltimateWeaponConfig {
public:
    std::string dronePrefab;  // template address, loaded at the first use
    int baseDamage = 50;
    float attackRange = 7.0f;  // scan radius around the player, not a combat range
    float duration = 10.0f;    // flying time after the first shot
    float shotCooldown = 0.3f;
    SoundEventAddress droneShootSound;
    SoundEventAddress droneStartSound;
    SoundEventAddress droneStopSound;

    int GetDamage() const override;

    static void Describe(engine::Schema<DroneUltimateWeaponConfig>& s);
};

}  // namespace game
