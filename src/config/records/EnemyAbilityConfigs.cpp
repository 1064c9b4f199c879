/*
 * Binds the settings of the enemy abilities to schema names, one Describe for each config class.
 * The ability classes first take in the fields of EnemyAbilityConfig and then add their own; their
 * schemas do not build on one another, so settings that recur, such as damageMultiplier, are bound
 * separately in each class that has them. Plain values go through Field, while the prefab, effect
 * and similar references go through TemplateAddressField. The string is the schema's name for a
 * value and is independent of the C++ member, so renaming a member does not rename the field.
 */
#include "config/records/EnemyAbilityConfigs.h"

#include "config/records/TemplateAddresses.h"

namespace game {

// A free function, where the ability classes use a static member. It is an ordinary function and
// not a template, so its one definition belongs here, unlike the SmartArray overload in
// DatabaseConfig.h, which has to sit in a header.
void Describe(engine::Schema<AnimationArgs>& s) {
    s.Field("time", &AnimationArgs::time);
    s.Field("curve", &AnimationArgs::curve);
}

void AttackEnemyAbilityConfig::Describe(engine::Schema<AttackEnemyAbilityConfig>& s) {
    s.Base<EnemyAbilityConfig>();
    s.Field("knockbackForce", &AttackEnemyAbilityConfig::knockbackForce);
    s.Field("damageMultiplier", &AttackEnemyAbilityConfig::damageMultiplier);
    // The schema name starts with a capital while the member does not, the one place in these
    // bindings where the two differ. Making them match by editing the string would change the name
    // the value is known by.
    s.Field("DamageSoundType", &AttackEnemyAbilityConfig::damageSoundType);
    s.Field("attackSound", &AttackEnemyAbilityConfig::attackSound);
    s.Field("attackAnimations", &AttackEnemyAbilityConfig::attackAnimations);
}

// The preparation time is bound as "prepartionDuration", whereas the hook and ricochet abilities
// use "preparationDuration". The names are separate strings, so code or data that handles several
// abilities cannot assume one spelling. Of the fields here, only chargeVfx goes through
// TemplateAddressField.
void ChargeEnemyAbilityConfig::Describe(engine::Schema<ChargeEnemyAbilityConfig>& s) {
    s.Base<EnemyAbilityConfig>();
    s.Field("damageMultiplier", &ChargeEnemyAbilityConfig::damageMultiplier);
    s.Field("prepartionDuration", &ChargeEnemyAbilityConfig::prepartionDuration);
    s.Field("damageRadius", &ChargeEnemyAbilityConfig::damageRadius);
    s.Field("stunDuration", &ChargeEnemyAbilityConfig::stunDuration);
    s.Field("prepareSound", &ChargeEnemyAbilityConfig::prepareSound);
    s.Field("prepareAnimation", &ChargeEnemyAbilityConfig::prepareAnimation);
    s.Field("prepareLoopAnimation", &ChargeEnemyAbilityConfig::prepareLoopAnimation);
    s.Field("chargePrepareAnimation", &ChargeEnemyAbilityConfig::chargePrepareAnimation);
    s.Field("chargeLoopAnimation", &ChargeEnemyAbilityConfig::chargeLoopAnimation);
    TemplateAddressField(s, "chargeVfx", &ChargeEnemyAbilityConfig::chargeVfx);
    s.Field("stunShakeConfig", &ChargeEnemyAbilityConfig::stunShakeConfig);
}

// Has four template fields, the most of the abilities here: the explosion, the damage area, the
// indicator and prepareVFX. That last name ends in capitals, unlike chargeVfx and rageVfx
// elsewhere, and its animations are named as clips, so copying a line from another ability needs
// care with the name.
void ExplodeEnemyAbilityConfig::Describe(engine::Schema<ExplodeEnemyAbilityConfig>& s) {
    s.Base<EnemyAbilityConfig>();
    TemplateAddressField(s, "explosionPrefab", &ExplodeEnemyAbilityConfig::explosionPrefab);
    TemplateAddressField(s, "damageAreaPrefab", &ExplodeEnemyAbilityConfig::damageAreaPrefab);
    TemplateAddressField(s, "indicatorPrefab", &ExplodeEnemyAbilityConfig::indicatorPrefab);
    s.Field("radius", &ExplodeEnemyAbilityConfig::radius);
    s.Field("lifetime", &ExplodeEnemyAbilityConfig::lifetime);
    s.Field("knockbackForce", &ExplodeEnemyAbilityConfig::knockbackForce);
    s.Field("damageMultiplier", &ExplodeEnemyAbilityConfig::damageMultiplier);
    s.Field("prepareClip", &ExplodeEnemyAbilityConfig::prepareClip);
    s.Field("explodeClip", &ExplodeEnemyAbilityConfig::explodeClip);
    TemplateAddressField(s, "prepareVFX", &ExplodeEnemyAbilityConfig::prepareVFX);
    s.Field("glowCurve", &ExplodeEnemyAbilityConfig::glowCurve);
    s.Field("explodeSound", &ExplodeEnemyAbilityConfig::explodeSound);
    s.Field("prepareSound", &ExplodeEnemyAbilityConfig::prepareSound);
}

// The pull has three separate animations, pullAnimation, pullHitAnimation and
// pullFromWallAnimation. Each has its own field, so setting one does not fill in the others
// through this schema.
void HookEnemyAbilityConfig::Describe(engine::Schema<HookEnemyAbilityConfig>& s) {
    s.Base<EnemyAbilityConfig>();
    TemplateAddressField(s, "projectilePrefab", &HookEnemyAbilityConfig::projectilePrefab);
    s.Field("preparationDuration", &HookEnemyAbilityConfig::preparationDuration);
    s.Field("damageMultiplier", &HookEnemyAbilityConfig::damageMultiplier);
    s.Field("knockbackForce", &HookEnemyAbilityConfig::knockbackForce);
    s.Field("prepareAnimation", &HookEnemyAbilityConfig::prepareAnimation);
    s.Field("prepareLoopAnimation", &HookEnemyAbilityConfig::prepareLoopAnimation);
    s.Field("shootAnimation", &HookEnemyAbilityConfig::shootAnimation);
    s.Field("pullAnimation", &HookEnemyAbilityConfig::pullAnimation);
    s.Field("pullHitAnimation", &HookEnemyAbilityConfig::pullHitAnimation);
    s.Field("pullFromWallAnimation", &HookEnemyAbilityConfig::pullFromWallAnimation);
    s.Field("hitShake", &HookEnemyAbilityConfig::hitShake);
}

// The only ability here that binds no damage multiplier of its own. SuperJumpEnemyAbilityConfig
// does not extend this schema either, so a field added here does not reach it.
void JumpEnemyAbilityConfig::Describe(engine::Schema<JumpEnemyAbilityConfig>& s) {
    s.Base<EnemyAbilityConfig>();
    s.Field("jumpCurve", &JumpEnemyAbilityConfig::jumpCurve);
    s.Field("prepareAnimation", &JumpEnemyAbilityConfig::prepareAnimation);
    s.Field("jumpAnimation", &JumpEnemyAbilityConfig::jumpAnimation);
    s.Field("landAnimation", &JumpEnemyAbilityConfig::landAnimation);
    s.Field("jumpSound", &JumpEnemyAbilityConfig::jumpSound);
    s.Field("landSound", &JumpEnemyAbilityConfig::landSound);
    s.Field("prepareSound", &JumpEnemyAbilityConfig::prepareSound);
}

// Shares five field names with the hook ability, from projectilePrefab to prepareLoopAnimation,
// but binds its own members. It has no knockbackForce, so a knockback setting would need both a
// new member and a new line here.
void RicochetEnemyAbilityConfig::Describe(engine::Schema<RicochetEnemyAbilityConfig>& s) {
    s.Base<EnemyAbilityConfig>();
    TemplateAddressField(s, "projectilePrefab", &RicochetEnemyAbilityConfig::projectilePrefab);
    s.Field("preparationDuration", &RicochetEnemyAbilityConfig::preparationDuration);
    s.Field("damageMultiplier", &RicochetEnemyAbilityConfig::damageMultiplier);
    s.Field("prepareAnimation", &RicochetEnemyAbilityConfig::prepareAnimation);
    s.Field("prepareLoopAnimation", &RicochetEnemyAbilityConfig::prepareLoopAnimation);
    s.Field("prepareEndAnimation", &RicochetEnemyAbilityConfig::prepareEndAnimation);
}

// Both interval and duration are bound, as two independent numbers; nothing here checks that the
// interval fits into the duration. The same goes for the two glow curves, which are separate
// fields named prepGlowCurve and endGlowCurve.
void ShockwaveEnemyAbilityConfig::Describe(engine::Schema<ShockwaveEnemyAbilityConfig>& s) {
    s.Base<EnemyAbilityConfig>();
    TemplateAddressField(s, "damageAreaPrefab", &ShockwaveEnemyAbilityConfig::damageAreaPrefab);
    TemplateAddressField(s, "indicatorPrefab", &ShockwaveEnemyAbilityConfig::indicatorPrefab);
    s.Field("radius", &ShockwaveEnemyAbilityConfig::radius);
    s.Field("interval", &ShockwaveEnemyAbilityConfig::interval);
    s.Field("duration", &ShockwaveEnemyAbilityConfig::duration);
    s.Field("damageMultiplier", &ShockwaveEnemyAbilityConfig::damageMultiplier);
    s.Field("knockbackForce", &ShockwaveEnemyAbilityConfig::knockbackForce);
    s.Field("prepareAnimation", &ShockwaveEnemyAbilityConfig::prepareAnimation);
    s.Field("prepareLoopAnimation", &ShockwaveEnemyAbilityConfig::prepareLoopAnimation);
    s.Field("endAnimation", &ShockwaveEnemyAbilityConfig::endAnimation);
    s.Field("prepGlowCurve", &ShockwaveEnemyAbilityConfig::prepGlowCurve);
    s.Field("endGlowCurve", &ShockwaveEnemyAbilityConfig::endGlowCurve);
    s.Field("hitShake", &ShockwaveEnemyAbilityConfig::hitShake);
    s.Field("chargeSound", &ShockwaveEnemyAbilityConfig::chargeSound);
    s.Field("releaseSound", &ShockwaveEnemyAbilityConfig::releaseSound);
}

// The template field is called projectileRef here, not projectilePrefab as in the hook, ricochet,
// spit, spit rain and stomp abilities. Its sounds likewise end in Sfx instead of Sound. A search
// by field name across the abilities has to cover both forms.
void SkullEnemyAbilityConfig::Describe(engine::Schema<SkullEnemyAbilityConfig>& s) {
    s.Base<EnemyAbilityConfig>();
    TemplateAddressField(s, "projectileRef", &SkullEnemyAbilityConfig::projectileRef);
    s.Field("duration", &SkullEnemyAbilityConfig::duration);
    s.Field("damageMultiplier", &SkullEnemyAbilityConfig::damageMultiplier);
    s.Field("prepareAnimation", &SkullEnemyAbilityConfig::prepareAnimation);
    s.Field("loopAnimation", &SkullEnemyAbilityConfig::loopAnimation);
    s.Field("endAnimation", &SkullEnemyAbilityConfig::endAnimation);
    s.Field("prepareSfx", &SkullEnemyAbilityConfig::prepareSfx);
    s.Field("shootSkullSfx", &SkullEnemyAbilityConfig::shootSkullSfx);
}

// Explosion prefab, radius, lifetime, knockback force and damage multiplier carry the same names
// as in ExplodeEnemyAbilityConfig, yet the two schemas are independent. A change to how these are
// described has to be made in both.
void SmashEnemyAbilityConfig::Describe(engine::Schema<SmashEnemyAbilityConfig>& s) {
    s.Base<EnemyAbilityConfig>();
    TemplateAddressField(s, "explosionPrefab", &SmashEnemyAbilityConfig::explosionPrefab);
    s.Field("radius", &SmashEnemyAbilityConfig::radius);
    s.Field("lifetime", &SmashEnemyAbilityConfig::lifetime);
    s.Field("knockbackForce", &SmashEnemyAbilityConfig::knockbackForce);
    s.Field("damageMultiplier", &SmashEnemyAbilityConfig::damageMultiplier);
    s.Field("smashSound", &SmashEnemyAbilityConfig::smashSound);
    // The plural name is shared with the attack and spit abilities; the others bind their
    // animations as separately named fields.
    s.Field("attackAnimations", &SmashEnemyAbilityConfig::attackAnimations);
}

// The spit rain ability is not described on top of this one. It repeats projectilePrefab,
// damageMultiplier and spitSound for itself, so a field added here stays with the single spit.
void SpitEnemyAbilityConfig::Describe(engine::Schema<SpitEnemyAbilityConfig>& s) {
    s.Base<EnemyAbilityConfig>();
    TemplateAddressField(s, "projectilePrefab", &SpitEnemyAbilityConfig::projectilePrefab);
    s.Field("damageMultiplier", &SpitEnemyAbilityConfig::damageMultiplier);
    s.Field("spitSound", &SpitEnemyAbilityConfig::spitSound);
    s.Field("attackAnimations", &SpitEnemyAbilityConfig::attackAnimations);
}

// Takes EnemyAbilityConfig as its base, not SpitEnemyAbilityConfig, which is why the three spit
// fields appear again.
void SpitRainEnemyAbilityConfig::Describe(engine::Schema<SpitRainEnemyAbilityConfig>& s) {
    s.Base<EnemyAbilityConfig>();
    TemplateAddressField(s, "projectilePrefab", &SpitRainEnemyAbilityConfig::projectilePrefab);
    s.Field("damageMultiplier", &SpitRainEnemyAbilityConfig::damageMultiplier);
    // projectilePerShot and projectileCount are two separate settings that differ little in name.
    // The schema does not relate them, so a count that is not a multiple of the per-shot number is
    // accepted here.
    s.Field("projectilePerShot", &SpitRainEnemyAbilityConfig::projectilePerShot);
    s.Field("projectileCount", &SpitRainEnemyAbilityConfig::projectileCount);
    s.Field("spreadRadius", &SpitRainEnemyAbilityConfig::spreadRadius);
    s.Field("spitSound", &SpitRainEnemyAbilityConfig::spitSound);
    s.Field("prepareAnimation", &SpitRainEnemyAbilityConfig::prepareAnimation);
    s.Field("loopAnimation", &SpitRainEnemyAbilityConfig::loopAnimation);
    s.Field("endAnimation", &SpitRainEnemyAbilityConfig::endAnimation);
    TemplateAddressField(s, "rageVfx", &SpitRainEnemyAbilityConfig::rageVfx);
}

// Binds no template at all, although it has a bullet rate, a spread angle and a distance. Its push
// is called "knockback", not "knockbackForce" as in most of the other abilities.
void SpreadfireEnemyAbilityConfig::Describe(engine::Schema<SpreadfireEnemyAbilityConfig>& s) {
    s.Base<EnemyAbilityConfig>();
    s.Field("spreadAngle", &SpreadfireEnemyAbilityConfig::spreadAngle);
    s.Field("bulletPerSecond", &SpreadfireEnemyAbilityConfig::bulletPerSecond);
    // Easily confused with rotationSpeed on the next line: the two are independent fields bound to
    // different members, so swapping the strings would still compile and would exchange the
    // values.
    s.Field("reachRotationSpeed", &SpreadfireEnemyAbilityConfig::reachRotationSpeed);
    s.Field("rotationSpeed", &SpreadfireEnemyAbilityConfig::rotationSpeed);
    s.Field("rotationCurve", &SpreadfireEnemyAbilityConfig::rotationCurve);
    s.Field("shootDuration", &SpreadfireEnemyAbilityConfig::shootDuration);
    s.Field("distance", &SpreadfireEnemyAbilityConfig::distance);
    s.Field("damageMultiplier", &SpreadfireEnemyAbilityConfig::damageMultiplier);
    s.Field("knockback", &SpreadfireEnemyAbilityConfig::knockback);
    s.Field("prepareAnimation", &SpreadfireEnemyAbilityConfig::prepareAnimation);
    s.Field("readyAnimation", &SpreadfireEnemyAbilityConfig::readyAnimation);
    s.Field("shootAnimation", &SpreadfireEnemyAbilityConfig::shootAnimation);
    s.Field("endAnimation", &SpreadfireEnemyAbilityConfig::endAnimation);
}

// Animations and sounds come in six matching pairs: teleportIn, teleportOut, prepare, loop, attack
// and finalAttack each have an Animation and an Sfx field. A new stage needs a line in both groups
// to keep them parallel. The two templates end in Ref, as in the skull ability.
void WindmillEnemyAbilityConfig::Describe(engine::Schema<WindmillEnemyAbilityConfig>& s) {
    s.Base<EnemyAbilityConfig>();
    TemplateAddressField(s, "damageAreaRef", &WindmillEnemyAbilityConfig::damageAreaRef);
    TemplateAddressField(s, "indicatorRef", &WindmillEnemyAbilityConfig::indicatorRef);
    s.Field("radius", &WindmillEnemyAbilityConfig::radius);
    s.Field("rotationSpeed", &WindmillEnemyAbilityConfig::rotationSpeed);
    s.Field("holdDuration", &WindmillEnemyAbilityConfig::holdDuration);
    s.Field("damageZoneAmount", &WindmillEnemyAbilityConfig::damageZoneAmount);
    s.Field("attackAmount", &WindmillEnemyAbilityConfig::attackAmount);
    s.Field("damageMultiplier", &WindmillEnemyAbilityConfig::damageMultiplier);
    s.Field("teleportInAnimation", &WindmillEnemyAbilityConfig::teleportInAnimation);
    s.Field("teleportOutAnimation", &WindmillEnemyAbilityConfig::teleportOutAnimation);
    s.Field("prepareAnimation", &WindmillEnemyAbilityConfig::prepareAnimation);
    s.Field("loopAnimation", &WindmillEnemyAbilityConfig::loopAnimation);
    s.Field("attackAnimation", &WindmillEnemyAbilityConfig::attackAnimation);
    s.Field("finalAttackAnimation", &WindmillEnemyAbilityConfig::finalAttackAnimation);
    s.Field("teleportInSfx", &WindmillEnemyAbilityConfig::teleportInSfx);
    s.Field("teleportOutSfx", &WindmillEnemyAbilityConfig::teleportOutSfx);
    s.Field("prepareSfx", &WindmillEnemyAbilityConfig::prepareSfx);
    s.Field("loopSfx", &WindmillEnemyAbilityConfig::loopSfx);
    s.Field("attackSfx", &WindmillEnemyAbilityConfig::attackSfx);
    s.Field("finalAttackSfx", &WindmillEnemyAbilityConfig::finalAttackSfx);
}

// The dash and the cannon shot are described in one config, told apart by the dash and
// cannonAttack prefixes. The damage area is given by a distance and an angle, where the explosion,
// shockwave and windmill abilities use a radius.
void CannonAttackEnemyAbilityConfig::Describe(engine::Schema<CannonAttackEnemyAbilityConfig>& s) {
    s.Base<EnemyAbilityConfig>();
    s.Field("cannonAttackDashPreparationAnimation",
            &CannonAttackEnemyAbilityConfig::cannonAttackDashPreparationAnimation);
    s.Field("cannonAttackDashLoopAnimation",
            &CannonAttackEnemyAbilityConfig::cannonAttackDashLoopAnimation);
    s.Field("cannonAttackPreparationAnimation",
            &CannonAttackEnemyAbilityConfig::cannonAttackPreparationAnimation);
    s.Field("cannonAttackAimingLoopAnimation",
            &CannonAttackEnemyAbilityConfig::cannonAttackAimingLoopAnimation);
    s.Field("cannonAttackAnimation", &CannonAttackEnemyAbilityConfig::cannonAttackAnimation);
    TemplateAddressField(s, "indicatorPrefab", &CannonAttackEnemyAbilityConfig::indicatorPrefab);
    s.Field("dashStartDelay", &CannonAttackEnemyAbilityConfig::dashStartDelay);
    s.Field("dashMovementSpeed", &CannonAttackEnemyAbilityConfig::dashMovementSpeed);
    s.Field("dashRotationSpeed", &CannonAttackEnemyAbilityConfig::dashRotationSpeed);
    s.Field("dashDistanceToPlayer", &CannonAttackEnemyAbilityConfig::dashDistanceToPlayer);
    s.Field("cannonAttackChargeTime", &CannonAttackEnemyAbilityConfig::cannonAttackChargeTime);
    s.Field("cannonAttackRotationSpeedMultiplier",
            &CannonAttackEnemyAbilityConfig::cannonAttackRotationSpeedMultiplier);
    s.Field("cannonAttackRotationCurve",
            &CannonAttackEnemyAbilityConfig::cannonAttackRotationCurve);
    s.Field("damageAreaDistance", &CannonAttackEnemyAbilityConfig::damageAreaDistance);
    s.Field("damageAreaAngle", &CannonAttackEnemyAbilityConfig::damageAreaAngle);
    s.Field("damageMultiplier", &CannonAttackEnemyAbilityConfig::damageMultiplier);
    // Spelled with a capital B in both the schema and the member, unlike knockbackForce in the
    // other abilities. The two count as different names to anything that matches the string
    // exactly.
    s.Field("knockBackForce", &CannonAttackEnemyAbilityConfig::knockBackForce);
}

// The values that belong to the blast carry the explosion prefix, so the multiplier here is
// "explosionDamageMultiplier" and not the plain damageMultiplier of the other damaging abilities.
// The indicator has its own radius, and no explosion radius is bound beside it.
void HammerSlamEnemyAbilityConfig::Describe(engine::Schema<HammerSlamEnemyAbilityConfig>& s) {
    s.Base<EnemyAbilityConfig>();
    s.Field("slamPreparationAnimation", &HammerSlamEnemyAbilityConfig::slamPreparationAnimation);
    s.Field("slamFlightAnimation", &HammerSlamEnemyAbilityConfig::slamFlightAnimation);
    s.Field("slamEndAnimation", &HammerSlamEnemyAbilityConfig::slamEndAnimation);
    TemplateAddressField(s, "indicatorPrefab", &HammerSlamEnemyAbilityConfig::indicatorPrefab);
    TemplateAddressField(s, "explosionPrefab", &HammerSlamEnemyAbilityConfig::explosionPrefab);
    s.Field("indicatorMovementSpeed", &HammerSlamEnemyAbilityConfig::indicatorMovementSpeed);
    s.Field("indicatorScaleDuration", &HammerSlamEnemyAbilityConfig::indicatorScaleDuration);
    s.Field("indicatorRadius", &HammerSlamEnemyAbilityConfig::indicatorRadius);
    s.Field("aimingDuration", &HammerSlamEnemyAbilityConfig::aimingDuration);
    s.Field("actorRotationSpeed", &HammerSlamEnemyAbilityConfig::actorRotationSpeed);
    s.Field("explosionLifeTime", &HammerSlamEnemyAbilityConfig::explosionLifeTime);
    s.Field("explosionKnockbackForce", &HammerSlamEnemyAbilityConfig::explosionKnockbackForce);
    s.Field("explosionDamageMultiplier", &HammerSlamEnemyAbilityConfig::explosionDamageMultiplier);
}

// Three animations and three sounds are bound, but their names do not pair off: the animations are
// start, loop and end, the sounds prepare, stomp and end. The number of projectiles and the angle
// between them are independent, so 5 projectiles at 20 degrees apart would span 80 degrees from
// first to last.
void StompEnemyAbilityConfig::Describe(engine::Schema<StompEnemyAbilityConfig>& s) {
    s.Base<EnemyAbilityConfig>();
    s.Field("stompStartAnimation", &StompEnemyAbilityConfig::stompStartAnimation);
    s.Field("stompLoopAnimation", &StompEnemyAbilityConfig::stompLoopAnimation);
    s.Field("stompEndAnimation", &StompEnemyAbilityConfig::stompEndAnimation);
    s.Field("holdDuration", &StompEnemyAbilityConfig::holdDuration);
    s.Field("rotationDuration", &StompEnemyAbilityConfig::rotationDuration);
    TemplateAddressField(s, "indicatorPrefab", &StompEnemyAbilityConfig::indicatorPrefab);
    s.Field("indicatorChargeDuration", &StompEnemyAbilityConfig::indicatorChargeDuration);
    s.Field("startRotationSpeed", &StompEnemyAbilityConfig::startRotationSpeed);
    s.Field("endRotationSpeed", &StompEnemyAbilityConfig::endRotationSpeed);
    TemplateAddressField(s, "projectilePrefab", &StompEnemyAbilityConfig::projectilePrefab);
    s.Field("projectilesAmount", &StompEnemyAbilityConfig::projectilesAmount);
    s.Field("angleBetweenProjectiles", &StompEnemyAbilityConfig::angleBetweenProjectiles);
    s.Field("damageMultiplier", &StompEnemyAbilityConfig::damageMultiplier);
    s.Field("stompPrepareSound", &StompEnemyAbilityConfig::stompPrepareSound);
    s.Field("stompSound", &StompEnemyAbilityConfig::stompSound);
    s.Field("stompEndSound", &StompEnemyAbilityConfig::stompEndSound);
}

// Repeats what it needs instead of building on the jump ability. Its two indicator durations
// belong to different moments, the outer one growing on the jump and the inner one on landing, as
// their names keep apart.
void SuperJumpEnemyAbilityConfig::Describe(engine::Schema<SuperJumpEnemyAbilityConfig>& s) {
    s.Base<EnemyAbilityConfig>();
    s.Field("jumpStartAnimation", &SuperJumpEnemyAbilityConfig::jumpStartAnimation);
    s.Field("jumpEndAnimation", &SuperJumpEnemyAbilityConfig::jumpEndAnimation);
    TemplateAddressField(s, "jumpIndicatorPrefab",
                         &SuperJumpEnemyAbilityConfig::jumpIndicatorPrefab);
    TemplateAddressField(s, "landExplosionPrefab",
                         &SuperJumpEnemyAbilityConfig::landExplosionPrefab);
    s.Field("outerIndicatorGrowDurationOnJump",
            &SuperJumpEnemyAbilityConfig::outerIndicatorGrowDurationOnJump);
    s.Field("innerIndicatorGrowDurationOnLand",
            &SuperJumpEnemyAbilityConfig::innerIndicatorGrowDurationOnLand);
    s.Field("landingDelay", &SuperJumpEnemyAbilityConfig::landingDelay);
    s.Field("radius", &SuperJumpEnemyAbilityConfig::radius);
    s.Field("explosionLifeTime", &SuperJumpEnemyAbilityConfig::explosionLifeTime);
    s.Field("knockbackForce", &SuperJumpEnemyAbilityConfig::knockbackForce);
    s.Field("damageMultiplier", &SuperJumpEnemyAbilityConfig::damageMultiplier);
    s.Field("jumpDuration", &SuperJumpEnemyAbilityConfig::jumpDuration);
    s.Field("followSpeed", &SuperJumpEnemyAbilityConfig::followSpeed);
    // Here the member itself begins with a capital, as does JumpEndSound, so the string and the
    // member agree, unlike "DamageSoundType" in the attack ability.
    s.Field("JumpStartSound", &SuperJumpEnemyAbilityConfig::JumpStartSound);
    s.Field("JumpEndSound", &SuperJumpEnemyAbilityConfig::JumpEndSound);
}
// These destructors are declared in the header and defined once here. Although defaulted, they
// count as user-provided because the default is given outside the class, so the types are not
// trivially destructible. Each one destroys the class's own members in reverse order of
// declaration and then the base part.
AttackEnemyAbilityConfig::~AttackEnemyAbilityConfig() = default;

ChargeEnemyAbilityConfig::~ChargeEnemyAbilityConfig() = default;

ExplodeEnemyAbilityConfig::~ExplodeEnemyAbilityConfig() = default;

HookEnemyAbilityConfig::~HookEnemyAbilityConfig() = default;

JumpEnemyAbilityConfig::~JumpEnemyAbilityConfig() = default;

RicochetEnemyAbilityConfig::~RicochetEnemyAbilityConfig() = default;

ShockwaveEnemyAbilityConfig::~ShockwaveEnemyAbilityConfig() = default;

SkullEnemyAbilityConfig::~SkullEnemyAbilityConfig() = default;

SmashEnemyAbilityConfig::~SmashEnemyAbilityConfig() = default;

SpitEnemyAbilityConfig::~SpitEnemyAbilityConfig() = default;

SpitRainEnemyAbilityConfig::~SpitRainEnemyAbilityConfig() = default;

SpreadfireEnemyAbilityConfig::~SpreadfireEnemyAbilityConfig() = default;

WindmillEnemyAbilityConfig::~WindmillEnemyAbilityConfig() = default;

CannonAttackEnemyAbilityConfig::~CannonAttackEnemyAbilityConfig() = default;

HammerSlamEnemyAbilityConfig::~HammerSlamEnemyAbilityConfig() = default;

StompEnemyAbilityConfig::~StompEnemyAbilityConfig() = default;

// The list follows the order of the Describe functions above. A new ability class that declares
// its destructor without a body in the header needs a line here too, or the program fails to link.
SuperJumpEnemyAbilityConfig::~SuperJumpEnemyAbilityConfig() = default;

}  // namespace game
