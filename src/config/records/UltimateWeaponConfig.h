#pragma once

#include "config/records/EquipmentConfigs.h"
#include "engine/animation/ClipTransition.h"

namespace game {

// An ultimate weapon: equipment with a cooldown whose kinds (grenade, placed explosive, drone,
// adrenaline) each say what damage they deal.
class UltimateWeaponConfig : public EquipmentConfig {
public:
    float cooldown = 20.0f;  // seconds

    ItemType GetType() const override;
    // The walk blend while the ultimate is armed; none keeps the weapon's own.
    virtual const engine::LinearMixerTransition* GetLocomotion() const { return nullptr; }
    // How far the ultimate reaches; 0 when it has no range of its own.
    virtual float GetAttackRange() const { return 0.0f; }
    // The base damage before the player's attack scales it.
    virtual int GetDamage() const { return 0; }

    static void Describe(engine::Schema<UltimateWeaponConfig>& s);
};

}  // namespace game
