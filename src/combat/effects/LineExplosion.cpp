/*
 * Runs a pooled blast over a rectangle that extends from a pivot along a direction. Activate
 * stores the strip, turns the object to face along it, starts the effect and gives Explode to the
 * coroutine runner. Explode deals the damage, shakes the camera, waits until the effect has played
 * and puts the object back into the factory. The routine takes no arguments, so the stored fields
 * are its only input and must be set before it starts.
 */
#include "combat/effects/LineExplosion.h"

#include <optional>

#include "combat/damage/BlastResourceRule.h"
#include "combat/damage/BlastTargets.h"
#include "combat/effects/BlastHit.h"
#include "combat/effects/IEffectAreaFactory.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/audiofx/IShakeHandlerService.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/frame/ICoroutineRunner.h"

namespace game {

void LineExplosion::Describe(engine::Schema<LineExplosion>& s) {
    s.Field("canDamageResources", &LineExplosion::canDamageResources);
    s.Field("damageType", &LineExplosion::damageType);
    s.Field("shakeConfig", &LineExplosion::shakeConfig);
    s.Field("explosionVFX", &LineExplosion::explosionVFX);
}

void LineExplosion::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &LineExplosion::Construct);
}

void LineExplosion::Construct(IShakeHandlerService& shakeHandlerService,
                              IEffectAreaFactory& effectAreaFactory,
                              ICoroutineRunner& coroutineRunner, IDamageFacade& damageFacade) {
    shakeHandlerService_ = &shakeHandlerService;
    effectAreaFactory_ = &effectAreaFactory;
    coroutineRunner_ = &coroutineRunner;
    damageFacade_ = &damageFacade;
}

// All six fields are overwritten on each call, which keeps values of a previous use out of this
// one.
void LineExplosion::Activate(IDamageable* owner, engine::Vector3 pivot, engine::Vector3 direction,
                             float distance, float width, int damage) {
    owner_ = owner;
    pivot_ = pivot;
    direction_ = direction;
    distance_ = distance;
    width_ = width;
    damage_ = damage;
    transform()->SetPosition(pivot);
    // A zero direction has no facing to derive, so the object keeps the rotation it already had.
    if (direction.SqrMagnitude() > 0.0F) {
        transform()->SetRotation(engine::Quaternion::LookRotation(direction));
    }
    explosionVFX.Play();
    // The effect is already playing at this point; without a runner no damage, shake or return to
    // the factory follows.
    if (coroutineRunner_ == nullptr) {
        engine::log::Error("LineExplosion " + gameObject()->Name() +
                           " was not injected; it does not go off");
        return;
    }
    coroutineRunner_->StartCoroutine(Explode(), true);
}

engine::Routine LineExplosion::Explode() {
    // Guards the code after the wait: if the object was destroyed meanwhile, the reference is null
    // and nothing is put back.
    const engine::Ref<LineExplosion> self(this);
    DealDamage();
    if (shakeConfig.Get() != nullptr) {
        shakeHandlerService_->Shake(shakeConfig.Get(), transform()->Position(), nullptr);
    }
    co_yield engine::WaitForSeconds(explosionVFX.StaySeconds());
    if (self.Get() != nullptr) {
        effectAreaFactory_->Put(this);
    }
}

void LineExplosion::DealDamage() {
    const engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(gameObject()->GetWorld());
    if (physics == nullptr) {
        return;
    }
    const IPlayerHarvestTool* tool = canDamageResources ? BlastHit::PlayerTool() : nullptr;
    // Activate moved the object to the pivot, so hits are reported as coming from the start of the
    // strip.
    const engine::Vector3 origin = transform()->Position();
    // No team is passed, unlike in Explosion, so allies of the owner are not told apart from its
    // enemies here.
    for (IDamageable* target :
         BlastTargets::InRectangle(*physics, owner_, pivot_, direction_, distance_, width_)) {
        const std::optional<int> damage =
            BlastResourceRule::DamageFor(*target, damage_, canDamageResources, tool);
        // An empty result means the target is skipped, while a damage of 0 still counts as a hit.
        if (damage) {
            BlastHit::Deliver(*damageFacade_, gameObject()->Name(),
                              DamageArgs(*damage, owner_, target, 0.0F, 0.0F, origin, nullptr,
                                         damageType, false, DamageSoundType::ExplosiveDamage));
        }
    }
}

}  // namespace game
