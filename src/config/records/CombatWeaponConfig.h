#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "config/records/EquipmentConfigs.h"
#include "engine/animation/ClipTransition.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/References.h"
#include "foundation/contracts/combat/DamageArgs.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

// A unique legendary weapon's effect; saved by number.
enum class WeaponLegendaryTypes { None = 0, GrenadeShot = 1, Ricochet = 2 };

// Where a combat weapon hangs out of combat.
enum class HolsterType { Hip = 0, Back = 1 };

template <>
struct EnumInfo<WeaponLegendaryTypes> {
    static constexpr std::array<std::pair<WeaponLegendaryTypes, std::string_view>, 3> entries{{
        {WeaponLegendaryTypes::None, "None"},
        {WeaponLegendaryTypes::GrenadeShot, "GrenadeShot"},
        {WeaponLegendaryTypes::Ricochet, "Ricochet"},
    }};
};

template <>
struct EnumInfo<HolsterType> {
    static constexpr std::array<std::pair<HolsterType, std::string_view>, 2> entries{{
        {HolsterType::Hip, "Hip"},
        {HolsterType::Back, "Back"},
    }};
};

template <>
struct EnumInfo<DamageType> {
    static constexpr std::array<std::pair<DamageType, std::string_view>, 6> entries{{
        {DamageType::Bullet, "Bullet"},
        {DamageType::Explosive, "Explosive"},
        {DamageType::Silent, "Silent"},
        {DamageType::Acid, "Acid"},
        {DamageType::AcidExplosive, "AcidExplosive"},
        {DamageType::HarvestTool, "HarvestTool"},
    }};
};

// Every number of a combat weapon, its clips and sounds, and the templates of its model and
// projectiles. The player's combat reads it; the weapon view builds the model from `visual`.
class CombatWeaponConfig : public EquipmentConfig {
public:
    WeaponLegendaryTypes legendaryType = WeaponLegendaryTypes::None;
    // The address of the weapon model's template; loaded when the weapon is shown, so a
    // configuration reads without the model's component types.
    std::string visual;
    engine::AssetRef<engine::Template> projectile;
    // When set the hit waits for the projectile's arrival; also the hit's projectile template.
    engine::AssetRef<engine::Template> stickyProjectile;
    HolsterType holsterType = HolsterType::Hip;
    DamageType damageType = DamageType::Bullet;
    engine::LinearMixerTransition combatLocomotion;
    engine::ClipTransition reloadGunClip;
    engine::ClipTransition takeOutGunClip;
    // Carries the "BulletShoot" event at the moment the bullet leaves.
    engine::ClipTransition shootClip;
    SoundEventAddress shootSoundSE;
    SoundEventAddress reloadSoundSE;
    SoundEventAddress takeOutSoundSE;
    int damagePerBullet = 20;
    int bulletsPerShot = 1;
    float attackCooldown = 0.8F;
    float attackRange = 6.0F;
    // Also widens the range at an engaged target by half its value.
    float knockbackForce = 0.5F;
    float deathKnockbackForce = 0.5F;
    // Degrees; 0 or less means no spread.
    float spreadAngle = 72.0F;
    float alertRange = 12.0F;
    float hitAlertRange = 2.0F;

    ItemType GetType() const override;

    static void Describe(engine::Schema<CombatWeaponConfig>& s);
};

}  // namespace game
