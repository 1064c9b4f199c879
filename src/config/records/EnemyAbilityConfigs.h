/*
 * Declares the data records that tune each enemy ability: numbers, clips, sounds and template
 * references. Each class is final and derives straight from EnemyAbilityConfig, which supplies the
 * kind flags, cooldown, range and field of view, so a class adds just what its own ability needs.
 * None holds run-time state, and the getters return a field unchanged. Describe takes a schema of
 * the class's own type and is the route from named data keys to the public fields. Configs that
 * make an explosion also share three getter names, whatever their fields are called.
 */
#pragma once

#include <vector>

#include "config/records/EnemyConfigs.h"
#include "engine/animation/ClipTransition.h"
#include "engine/audio/SoundEvent.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/References.h"
#include "foundation/contracts/audiofx/CameraShakeConfig.h"
#include "foundation/contracts/combat/DamageArgs.h"
#include "foundation/utils/AnimationArgs.h"

// The configuration of each enemy ability kind, found by the kind of the enemy that uses it.
// Values without a default here are set per enemy kind in the data.
namespace game {

// Lists the fields of AnimationArgs from outside that type, as a free overload, whereas the
// configs below carry a static member. The glow and jump curves further down are of this type.
void Describe(engine::Schema<AnimationArgs>& s);

class AttackEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    // Overrides a virtual destructor inherited through EnemyAbilityConfig, so deleting a config
    // through a base pointer also destroys its clips and vectors. Declaring it removes the
    // implicit move operations, so a move falls back on copying. Both hold for each class below.
    ~AttackEnemyAbilityConfig() override;

    float knockbackForce = 0.0F;
    float damageMultiplier = 0.0F;
    DamageSoundType damageSoundType = DamageSoundType::Default;
    engine::SoundEvent attackSound;
    // Starts empty, so picking a clip by index or by a number modulo size() has to rule out zero
    // entries first. The lists in the smash and spit configs are alike.
    std::vector<engine::ClipTransition> attackAnimations;

    // Hides the inherited static of the same name, which takes a Schema<EnemyAbilityConfig>. A new
    // ability class without its own Describe would offer just that base version, and its added
    // fields would stay unregistered.
    static void Describe(engine::Schema<AttackEnemyAbilityConfig>& s);
};

class ChargeEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    ~ChargeEnemyAbilityConfig() override;

    // Starts at 1, which leaves a multiplied amount unchanged; configs that start at 0 cancel it
    // until the data gives a value. For an amount of 20, 1 keeps 20 and 0 gives 0.
    float damageMultiplier = 1.0F;
    float prepartionDuration = 3.0F;
    float damageRadius = 0.0F;
    float stunDuration = 0.0F;
    engine::SoundEvent prepareSound;
    engine::ClipTransition prepareAnimation;
    engine::ClipTransition prepareLoopAnimation;
    engine::ClipTransition chargePrepareAnimation;
    engine::ClipTransition chargeLoopAnimation;
    engine::AssetRef<engine::Template> chargeVfx;
    engine::AssetRef<CameraShakeConfig> stunShakeConfig;

    static void Describe(engine::Schema<ChargeEnemyAbilityConfig>& s);
};

class ExplodeEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    ~ExplodeEnemyAbilityConfig() override;

    engine::AssetRef<engine::Template> explosionPrefab;
    engine::AssetRef<engine::Template> damageAreaPrefab;
    engine::AssetRef<engine::Template> indicatorPrefab;
    // One radius is stored beside three templates, so explosion, damage area and indicator have no
    // separate sizes here.
    float radius = 0.0F;
    float lifetime = 0.0F;
    float knockbackForce = 0.0F;
    float damageMultiplier = 1.0F;
    engine::ClipTransition prepareClip;
    engine::ClipTransition explodeClip;
    engine::AssetRef<engine::Template> prepareVFX;
    AnimationArgs glowCurve;
    engine::SoundEvent explodeSound;
    engine::SoundEvent prepareSound;

    // The explosion it makes.
    float Radius() const { return radius; }
    // These getters are not virtual and EnemyAbilityConfig does not declare them, so a caller
    // needs the concrete type or a template parameter. The smash, hammer slam and super jump
    // configs repeat the same three signatures; change them together.
    float LifeTime() const { return lifetime; }
    float KnockbackForce() const { return knockbackForce; }

    static void Describe(engine::Schema<ExplodeEnemyAbilityConfig>& s);
};

class HookEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    ~HookEnemyAbilityConfig() override;

    engine::AssetRef<engine::Template> projectilePrefab;
    float preparationDuration = 0.0F;
    float damageMultiplier = 0.0F;
    float knockbackForce = 0.0F;
    engine::ClipTransition prepareAnimation;
    engine::ClipTransition prepareLoopAnimation;
    engine::ClipTransition shootAnimation;
    engine::ClipTransition pullAnimation;
    engine::ClipTransition pullHitAnimation;
    engine::ClipTransition pullFromWallAnimation;
    engine::AssetRef<CameraShakeConfig> hitShake;

    static void Describe(engine::Schema<HookEnemyAbilityConfig>& s);
};

// The one ability config here without a damage multiplier: it adds a curve, clips and sounds, and
// its numeric gates come from the base.
class JumpEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    ~JumpEnemyAbilityConfig() override;

    AnimationArgs jumpCurve;
    engine::ClipTransition prepareAnimation;
    engine::ClipTransition jumpAnimation;
    engine::ClipTransition landAnimation;
    engine::SoundEvent jumpSound;
    engine::SoundEvent landSound;
    engine::SoundEvent prepareSound;

    static void Describe(engine::Schema<JumpEnemyAbilityConfig>& s);
};

class RicochetEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    ~RicochetEnemyAbilityConfig() override;

    engine::AssetRef<engine::Template> projectilePrefab;
    float preparationDuration = 0.0F;
    float damageMultiplier = 0.0F;
    engine::ClipTransition prepareAnimation;
    engine::ClipTransition prepareLoopAnimation;
    engine::ClipTransition prepareEndAnimation;

    static void Describe(engine::Schema<RicochetEnemyAbilityConfig>& s);
};

class ShockwaveEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    ~ShockwaveEnemyAbilityConfig() override;

    engine::AssetRef<engine::Template> damageAreaPrefab;
    engine::AssetRef<engine::Template> indicatorPrefab;
    float radius = 0.0F;
    // Interval and duration both stay 0 until the data sets them. Dividing duration by interval
    // needs an interval above 0: 6 / 2 gives 3, while 0 / 0 gives NaN.
    float interval = 0.0F;
    float duration = 0.0F;
    float damageMultiplier = 0.0F;
    float knockbackForce = 0.0F;
    engine::ClipTransition prepareAnimation;
    engine::ClipTransition prepareLoopAnimation;
    engine::ClipTransition endAnimation;
    AnimationArgs prepGlowCurve;
    AnimationArgs endGlowCurve;
    engine::AssetRef<CameraShakeConfig> hitShake;
    engine::SoundEvent chargeSound;
    engine::SoundEvent releaseSound;

    static void Describe(engine::Schema<ShockwaveEnemyAbilityConfig>& s);
};

class SkullEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    ~SkullEnemyAbilityConfig() override;

    engine::AssetRef<engine::Template> projectileRef;
    float duration = 2.0F;
    float damageMultiplier = 0.0F;
    engine::ClipTransition prepareAnimation;
    engine::ClipTransition loopAnimation;
    engine::ClipTransition endAnimation;
    engine::SoundEvent prepareSfx;
    engine::SoundEvent shootSkullSfx;

    static void Describe(engine::Schema<SkullEnemyAbilityConfig>& s);
};

class SmashEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    ~SmashEnemyAbilityConfig() override;

    engine::AssetRef<engine::Template> explosionPrefab;
    float radius = 0.0F;
    float lifetime = 0.0F;
    float knockbackForce = 0.0F;
    float damageMultiplier = 0.0F;
    engine::SoundEvent smashSound;
    std::vector<engine::ClipTransition> attackAnimations;

    // The explosion it makes.
    float Radius() const { return radius; }
    float LifeTime() const { return lifetime; }
    float KnockbackForce() const { return knockbackForce; }

    static void Describe(engine::Schema<SmashEnemyAbilityConfig>& s);
};

class SpitEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    ~SpitEnemyAbilityConfig() override;

    engine::AssetRef<engine::Template> projectilePrefab;
    float damageMultiplier = 1.0F;
    engine::SoundEvent spitSound;
    std::vector<engine::ClipTransition> attackAnimations;

    static void Describe(engine::Schema<SpitEnemyAbilityConfig>& s);
};

class SpitRainEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    ~SpitRainEnemyAbilityConfig() override;

    engine::AssetRef<engine::Template> projectilePrefab;
    float damageMultiplier = 1.0F;
    // Dividing projectileCount by projectilePerShot is integer division: 10 / 3 gives 3 and drops
    // the remainder of 1, so uneven pairs need a rounding rule.
    int projectilePerShot = 1;
    int projectileCount = 1;
    // Two components rather than one number, so the spread can differ between its axes.
    engine::Vector2 spreadRadius;
    engine::SoundEvent spitSound;
    engine::ClipTransition prepareAnimation;
    engine::ClipTransition loopAnimation;
    engine::ClipTransition endAnimation;
    engine::AssetRef<engine::Template> rageVfx;

    static void Describe(engine::Schema<SpitRainEnemyAbilityConfig>& s);
};

class SpreadfireEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    ~SpreadfireEnemyAbilityConfig() override;

    float spreadAngle = 0.0F;
    // A rate, 0 until the data sets it. Turning it into a delay as 1 / rate needs a value above 0;
    // 8 gives 0.125 seconds.
    float bulletPerSecond = 0.0F;
    float reachRotationSpeed = 0.0F;
    float rotationSpeed = 0.0F;
    engine::AnimationCurve rotationCurve;
    float shootDuration = 0.0F;
    float distance = 0.0F;
    float damageMultiplier = 0.0F;
    float knockback = 0.0F;
    engine::ClipTransition prepareAnimation;
    engine::ClipTransition readyAnimation;
    engine::ClipTransition shootAnimation;
    engine::ClipTransition endAnimation;

    static void Describe(engine::Schema<SpreadfireEnemyAbilityConfig>& s);
};

class WindmillEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    ~WindmillEnemyAbilityConfig() override;

    engine::AssetRef<engine::Template> damageAreaRef;
    engine::AssetRef<engine::Template> indicatorRef;
    float radius = 0.0F;
    float rotationSpeed = 0.0F;
    float holdDuration = 0.0F;
    // An int that starts at 0. Spacing zones around a circle as 360 / damageZoneAmount works for
    // 4, giving 90, but with 0 it is an undefined integer division.
    int damageZoneAmount = 0;
    int attackAmount = 0;
    float damageMultiplier = 0.0F;
    // The six clips and the six sounds below pair up by name and order, so adding or removing a
    // stage touches both lists.
    engine::ClipTransition teleportInAnimation;
    engine::ClipTransition teleportOutAnimation;
    engine::ClipTransition prepareAnimation;
    engine::ClipTransition loopAnimation;
    engine::ClipTransition attackAnimation;
    engine::ClipTransition finalAttackAnimation;
    engine::SoundEvent teleportInSfx;
    engine::SoundEvent teleportOutSfx;
    engine::SoundEvent prepareSfx;
    engine::SoundEvent loopSfx;
    engine::SoundEvent attackSfx;
    engine::SoundEvent finalAttackSfx;

    static void Describe(engine::Schema<WindmillEnemyAbilityConfig>& s);
};

// Every number here starts above zero, so a record may leave one out and still have a usable
// value. The clips, the rotation curve and the indicator have no such fallback in this class.
class CannonAttackEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    ~CannonAttackEnemyAbilityConfig() override;

    engine::ClipTransition cannonAttackDashPreparationAnimation;
    engine::ClipTransition cannonAttackDashLoopAnimation;
    engine::ClipTransition cannonAttackPreparationAnimation;
    engine::ClipTransition cannonAttackAimingLoopAnimation;
    engine::ClipTransition cannonAttackAnimation;
    engine::AssetRef<engine::Template> indicatorPrefab;
    float dashStartDelay = 1.0F;
    float dashMovementSpeed = 3.0F;
    float dashRotationSpeed = 10.0F;
    float dashDistanceToPlayer = 1.0F;
    float cannonAttackChargeTime = 3.0F;
    float cannonAttackRotationSpeedMultiplier = 1.0F;
    engine::AnimationCurve cannonAttackRotationCurve;
    float damageAreaDistance = 1.0F;
    float damageAreaAngle = 30.0F;
    float damageMultiplier = 1.0F;
    float knockBackForce = 1.0F;

    static void Describe(engine::Schema<CannonAttackEnemyAbilityConfig>& s);
};

class HammerSlamEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    ~HammerSlamEnemyAbilityConfig() override;

    engine::ClipTransition slamPreparationAnimation;
    engine::ClipTransition slamFlightAnimation;
    engine::ClipTransition slamEndAnimation;
    engine::AssetRef<engine::Template> indicatorPrefab;
    engine::AssetRef<engine::Template> explosionPrefab;
    float indicatorMovementSpeed = 1.2F;
    float indicatorScaleDuration = 0.5F;
    // Also the explosion's size, because Radius() returns this field. Indicator and explosion
    // therefore cannot be tuned apart; at the default both read 3.5.
    float indicatorRadius = 3.5F;
    float aimingDuration = 0.7F;
    float actorRotationSpeed = 8.0F;
    float explosionLifeTime = 2.0F;
    float explosionKnockbackForce = 1.1F;
    float explosionDamageMultiplier = 1.5F;

    // The explosion it makes.
    float Radius() const { return indicatorRadius; }
    float LifeTime() const { return explosionLifeTime; }
    float KnockbackForce() const { return explosionKnockbackForce; }

    static void Describe(engine::Schema<HammerSlamEnemyAbilityConfig>& s);
};

class StompEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    ~StompEnemyAbilityConfig() override;

    engine::ClipTransition stompStartAnimation;
    engine::ClipTransition stompLoopAnimation;
    engine::ClipTransition stompEndAnimation;
    float holdDuration = 0.0F;
    float rotationDuration = 0.0F;
    engine::AssetRef<engine::Template> indicatorPrefab;
    float indicatorChargeDuration = 0.0F;
    float startRotationSpeed = 0.0F;
    float endRotationSpeed = 0.0F;
    engine::AssetRef<engine::Template> projectilePrefab;
    int projectilesAmount = 0;
    // An int, so fractions are lost: assigning 22.5 stores 22.
    int angleBetweenProjectiles = 0;
    float damageMultiplier = 0.0F;
    engine::SoundEvent stompPrepareSound;
    engine::SoundEvent stompSound;
    engine::SoundEvent stompEndSound;

    static void Describe(engine::Schema<StompEnemyAbilityConfig>& s);
};

class SuperJumpEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    ~SuperJumpEnemyAbilityConfig() override;

    engine::ClipTransition jumpStartAnimation;
    engine::ClipTransition jumpEndAnimation;
    engine::AssetRef<engine::Template> jumpIndicatorPrefab;
    engine::AssetRef<engine::Template> landExplosionPrefab;
    // The outer and inner indicators have separate growth times, 0.35 on the jump and 1 on the
    // landing by default, so changing one leaves the other as it was.
    float outerIndicatorGrowDurationOnJump = 0.35F;
    float innerIndicatorGrowDurationOnLand = 1.0F;
    float landingDelay = 0.3F;
    float radius = 2.0F;
    float explosionLifeTime = 2.0F;
    float knockbackForce = 1.1F;
    float damageMultiplier = 1.5F;
    float jumpDuration = 3.5F;
    float followSpeed = 3.0F;
    engine::SoundEvent JumpStartSound;
    engine::SoundEvent JumpEndSound;

    // The explosion it makes.
    float Radius() const { return radius; }
    // Maps to the explosion's own time, not to jumpDuration: 2 against 3.5 by default.
    float LifeTime() const { return explosionLifeTime; }
    float KnockbackForce() const { return knockbackForce; }

    static void Describe(engine::Schema<SuperJumpEnemyAbilityConfig>& s);
};

}  // namespace game
