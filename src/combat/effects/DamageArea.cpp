/*
 * Runs a damage zone from activation until it is handed back to its factory. Activate stores the
 * settings, resets both clocks and starts the visual effect; each Process call then advances the
 * clocks, hits when an interval is full and checks for the end. Construct must have run before, as
 * Process does nothing without the damage facade.
 */
#include "combat/effects/DamageArea.h"

#include <optional>

#include "combat/damage/BlastTargets.h"
#include "combat/effects/BlastHit.h"
#include "combat/effects/IEffectAreaFactory.h"
#include "config/balance/BalanceMath.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {

void DamageArea::Describe(engine::Schema<DamageArea>& s) {
    s.Field("vfxRation", &DamageArea::vfxRation);
    s.Field("damageMultiplier", &DamageArea::damageMultiplier);
    s.Field("damageType", &DamageArea::damageType);
    s.Field("damageSoundType", &DamageArea::damageSoundType);
    s.Field("damageAreaVFX", &DamageArea::damageAreaVFX);
}

void DamageArea::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &DamageArea::Construct);
}

void DamageArea::Construct(IDamageFacade& damageFacade, IEffectAreaFactory& effectAreaFactory) {
    damageFacade_ = &damageFacade;
    effectAreaFactory_ = &effectAreaFactory;
}

void DamageArea::Activate(IDamageable* owner, engine::Vector3 position, float radius,
                          float lifeTime, float interval, int damage) {
    activation_ = {owner, position, radius, lifeTime, interval, damage};
    owner_ = owner;
    // With no owner, or one without a health part, ownerHealth_ stays null. OwnerDead counts that
    // as dead, so the area goes back at its first Process call.
    ownerHealth_ = owner != nullptr && owner->GetGameObject() != nullptr
                       ? owner->GetGameObject()->GetComponent<IActorHealth>()
                       : nullptr;
    // A pooled area still carries the clocks of its previous use, which would bring the first hit
    // and the end forward.
    timelapsed_ = 0.0F;
    lifeTimelapsed_ = 0.0F;
    transform()->SetPosition(position);
    damageAreaVFX.PlayAt(radius, vfxRation);
}

void DamageArea::Update() {
    Process(engine::Time::DeltaTime());
}

void DamageArea::Process(float deltaTime) {
    if (damageFacade_ == nullptr) {
        return;
    }
    timelapsed_ += deltaTime;
    lifeTimelapsed_ += deltaTime;
    // The clock restarts at zero and drops the excess, so one step deals at most one hit. With an
    // interval of 0.5 and steps of 0.3, hits fall at about 0.6 and 1.2 seconds.
    if (timelapsed_ >= activation_.interval) {
        DealDamage();
        timelapsed_ = 0.0F;
    }
    // Checked after the hit, so a hit due at the very end still lands: a lifetime of 2 with an
    // interval of 1, in steps of 0.5, hits at 1 and at 2.
    if (lifeTimelapsed_ >= activation_.lifeTime || OwnerDead()) {
        effectAreaFactory_->Put(this);
    }
}

bool DamageArea::OwnerDead() const {
    const IActorHealth* health = ownerHealth_.Get();
    return health == nullptr || !health->Alive();
}

void DamageArea::DealDamage() {
    const engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(gameObject()->GetWorld());
    if (physics == nullptr) {
        return;
    }
    IDamageable* owner = owner_.Get();
    // If the owner has gone since activation, the default Team value stands in for its team.
    const Team ownTeam = owner != nullptr ? owner->Team() : Team{};
    const int damage =
        balance::RoundHalfEven(damageMultiplier * static_cast<float>(activation_.damage));
    // Searches around the activation position, so moving the object afterwards does not move the
    // zone that hurts.
    for (IDamageable* target : BlastTargets::InRange(*physics, owner, activation_.position,
                                                     activation_.radius, ownTeam)) {
        if (dynamic_cast<ResourceBehaviour*>(target) != nullptr) {
            continue;
        }
        BlastHit::Deliver(*damageFacade_, gameObject()->Name(),
                          DamageArgs(damage, owner, target, 0.0F, 0.0F, activation_.position,
                                     nullptr, damageType, false, damageSoundType));
    }
}

}  // namespace game
