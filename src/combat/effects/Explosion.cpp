/*
 * Runs a pooled blast from activation to its return to the factory. Activate records the
 * parameters, starts the effect and hands the Explode routine to the shared coroutine runner.
 * Explode reads only the recorded activation_: it deals damage, tells the handlers, shakes the
 * camera, waits for the effect and then calls Put. Construct has to run before Activate, because
 * the runner and the other services are set there.
 */
#include "combat/effects/Explosion.h"

#include <exception>
#include <optional>
#include <string>

#include "combat/damage/BlastResourceRule.h"
#include "combat/damage/BlastTargets.h"
#include "combat/effects/BlastHit.h"
#include "combat/effects/IEffectAreaFactory.h"
#include "combat/effects/IExplodeHandler.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/audiofx/IShakeHandlerService.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/frame/ICoroutineRunner.h"

namespace game {

void Explosion::Describe(engine::Schema<Explosion>& s) {
    s.Field("vfxRation", &Explosion::vfxRation);
    s.Field("canDamageResources", &Explosion::canDamageResources);
    s.Field("damageType", &Explosion::damageType);
    s.Field("shakeConfig", &Explosion::shakeConfig);
    s.Field("explosionVFX", &Explosion::explosionVFX);
}

void Explosion::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &Explosion::Construct);
}

void Explosion::Construct(ICoroutineRunner& coroutineRunner,
                          IShakeHandlerService& shakeHandlerService,
                          IEffectAreaFactory& effectAreaFactory, IDamageFacade& damageFacade) {
    coroutineRunner_ = &coroutineRunner;
    shakeHandlerService_ = &shakeHandlerService;
    effectAreaFactory_ = &effectAreaFactory;
    damageFacade_ = &damageFacade;
}

// The handlers are looked up once and kept for all later activations, so one added to the object
// after this point is not told.
void Explosion::Awake() {
    explosionHandlers_ = gameObject()->GetComponents<IExplodeHandler>();
}

void Explosion::Activate(float radius, float lifeTime, float knockbackForce, IDamageable* owner,
                         engine::Vector3 position, int damage) {
    // The whole record is replaced, so nothing from an earlier use of the pooled object survives
    // into this blast.
    activation_ = {radius, lifeTime, knockbackForce, owner, position, damage};
    // PlayAt is given no position, so the object is moved first.
    transform()->SetPosition(position);
    explosionVFX.PlayAt(radius, vfxRation);
    if (coroutineRunner_ == nullptr) {
        engine::log::Error("Explosion " + gameObject()->Name() +
                           " was not injected; it does not go off");
        return;
    }
    coroutineRunner_->StartCoroutine(Explode(), true);
}

engine::Routine Explosion::Explode() {
    // The runner drives this routine, so the object may be destroyed during the wait; the
    // reference then reads null and Put is skipped.
    const engine::Ref<Explosion> self(this);
    DealDamage();
    for (IExplodeHandler* handler : explosionHandlers_) {
        handler->OnExplosion(activation_.owner);
    }
    if (shakeConfig.Get() != nullptr) {
        shakeHandlerService_->Shake(shakeConfig.Get(), activation_.position, nullptr);
    }
    co_yield engine::WaitForSeconds(explosionVFX.StaySeconds());
    if (self.Get() != nullptr) {
        effectAreaFactory_->Put(this);
    }
}

void Explosion::DealDamage() {
    const engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(gameObject()->GetWorld());
    // Without physics there are no hits, but Explode still goes on to the handlers, the shake and
    // the return.
    if (physics == nullptr) {
        return;
    }
    // A blast without an owner compares targets against a default Team value.
    const Team ownTeam = activation_.owner != nullptr ? activation_.owner->Team() : Team{};
    // The tool is fetched once for all targets, and only if resources can be hurt at all.
    const IPlayerHarvestTool* tool = canDamageResources ? BlastHit::PlayerTool() : nullptr;
    for (IDamageable* target : BlastTargets::InRange(
             *physics, activation_.owner, activation_.position, activation_.radius, ownTeam)) {
        const std::optional<int> damage =
            BlastResourceRule::DamageFor(*target, activation_.damage, canDamageResources, tool);
        // This tests for a missing value, not for zero: a computed damage of 0 is still delivered.
        if (!damage) {
            continue;
        }
        // The second force is derived from the first: a knockbackForce of 3 passes 3 and 6.
        BlastHit::Deliver(*damageFacade_, gameObject()->Name(),
                          DamageArgs(*damage, activation_.owner, target, activation_.knockbackForce,
                                     2.0F * activation_.knockbackForce, activation_.position,
                                     nullptr, damageType, false, DamageSoundType::ExplosiveDamage));
    }
}

}  // namespace game
