/*
 * Blows up an enemy and hands it back to its pool. The start freezes the body and then either
 * explodes at once or waits for the explode clip. The explosion creates a blast and a lingering
 * damage area at the owner's position, shows the model again and returns the enemy. The end gives
 * the body back its earlier kinematic state, so the start and the end have to stay a pair.
 */
#include "combat/ai/abilities/ExplodeAbilityNode.h"

#include "assets/AssetReference.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/actors/IActorSkin.h"
#include "combat/actors/IActorStats.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "combat/effects/IEffectAreaFactory.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/IEnemyServices.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IActorHealth.h"

namespace game {

namespace {
constexpr float kDamageAreaInterval = 0.5F;

}  // namespace

void ExplodeAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExplodeAbilityNode::Construct);
}

void ExplodeAbilityNode::Construct(IEffectAreaFactory& effectAreaFactory,
                                   IEnemyFacade& enemyFacade) {
    effectAreaFactory_ = &effectAreaFactory;
    enemyFacade_ = &enemyFacade;
}

void ExplodeAbilityNode::OnAwake() {
    AbilityNode::OnAwake();
    if (ActorView* view = GetActorView(); view != nullptr) {
        actorSkin_ = view->Get<IActorSkin>();
        body_ = view->GetComponent<engine::Rigidbody>();
    }
}

void ExplodeAbilityNode::OnStart() {
    AbilityNode::OnStart();
    const ExplodeEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    AbilityOwner()->StopAnimation();
    if (body_ != nullptr) {
        // The earlier state is saved before it is overwritten; a body that was already kinematic
        // stays so after OnEnd.
        holdsBody_ = true;
        bodyWasKinematic_ = body_->IsKinematic();
        body_->SetKinematic(true);
    }
    IActorHealth* health = AbilityOwner()->Health();
    // An enemy whose last damage was explosive skips the clip and goes off right away.
    if (health != nullptr && health->LastDamageArgs().damageType == DamageType::Explosive) {
        ShowModel(false);
        Explode();
        return;
    }
    IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(config->explodeClip);
    // Without a handler nothing would call Explode later, so it is called here.
    if (handler == nullptr) {
        Explode();
        return;
    }
    handler->OnComplete([this] { Explode(); });
}

// The pool hands the body out again as it came.
void ExplodeAbilityNode::OnEnd() {
    if (holdsBody_ && body_ != nullptr) {
        body_->SetKinematic(bodyWasKinematic_);
    }
    // Cleared so that a later end without a body held does not write an old state back.
    holdsBody_ = false;
    AbilityNode::OnEnd();
}

void ExplodeAbilityNode::Explode() {
    const ExplodeEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    // Owner, position and stats are read before the enemy goes back to the pool at the end of this
    // method.
    IDamageable* owner = AbilityOwner()->Owner();
    const engine::Vector3 position = AbilityOwner()->transform()->Position();
    IActorStats* stats = AbilityOwner()->Stats();
    // Without the factory or stats there is no blast and no area, but the enemy still returns to
    // its pool.
    if (effectAreaFactory_ != nullptr && stats != nullptr) {
        effectAreaFactory_
            ->CreateExplosion(AssetReference(config->explosionPrefab.Key()), config->Radius(),
                              config->LifeTime(), config->KnockbackForce(), owner, position,
                              stats->GetDamage(config->damageMultiplier))
            .Forget();
        // The area gets the same damage figure as the blast, along with the 0.5 interval. Neither
        // task is awaited, so the enemy is returned without waiting for them.
        effectAreaFactory_
            ->CreateDamageArea(AssetReference(config->damageAreaPrefab.Key()), owner, position,
                               config->radius, config->lifetime, kDamageAreaInterval,
                               stats->GetDamage(config->damageMultiplier))
            .Forget();
    }
    // Undoes the hiding on the explosive path before Put, so the pooled enemy does not come back
    // invisible.
    ShowModel(true);
    ActorView* view = GetActorView();
    ActorEnemy* enemy = nullptr;
    if (enemyFacade_ != nullptr && view != nullptr && view->TryGet(enemy)) {
        enemyFacade_->Pool().Put(enemy);
    }
}

void ExplodeAbilityNode::ShowModel(bool value) {
    engine::Transform* model = actorSkin_ != nullptr ? actorSkin_->Model() : nullptr;
    if (model != nullptr) {
        model->gameObject()->SetActive(value);
    }
}

}  // namespace game
