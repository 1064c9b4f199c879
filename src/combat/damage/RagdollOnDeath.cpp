/*
 * Runs a death as a timed sequence: the death event starts it, Process counts the settling time,
 * and a delayed tween lowers the model and then puts the enemy into the pool. OnInit collects the
 * bodies and subscribes to the event. The active flag lets Process count only from the death to
 * the end of settling, and OnDisable ends the sequence by clearing it and killing the tween.
 */
#include "combat/damage/RagdollOnDeath.h"

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorView.h"
#include "combat/damage/RagdollPush.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/records/ActorConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/debug/DebugDialog.h"
#include "player/behaviour/IActorAnimation.h"

namespace game {

namespace {
constexpr float kSinkDelay = 1.0F;
constexpr float kSinkHeight = -1.5F;
constexpr float kSinkDuration = 2.3F;
}  // namespace

void RagdollOnDeath::Describe(engine::Schema<RagdollOnDeath>& s) {
    s.Field("visuals", &RagdollOnDeath::visuals);
}

void RagdollOnDeath::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RagdollOnDeath::Construct);
}

void RagdollOnDeath::OnInit(ActorView& actorView) {
    actorHealth_ = actorView.Get<IActorHealth>();
    actorAnimation_ = actorView.Get<IActorAnimation>();
    rigidbodies_ = gameObject()->GetComponentsInChildren<engine::Rigidbody>(true);
    // Emptied first, so a repeated init does not record the same limbs twice.
    limbs_.Clear();
    for (engine::Rigidbody* body : rigidbodies_) {
        // The actor's own body stays out of the limbs: Restore would otherwise move the whole
        // enemy back to where it stood at init.
        if (body->gameObject() != gameObject()) {
            limbs_.Add(*body);
        }
    }
    characterConfig_ = actorView.GetConfig<CharacterConfig>();
    col_ = GetComponent<engine::Collider>();
    SetKinematic(true);
    if (actorHealth_ != nullptr) {
        death_ = engine::ScopedSubscription(
            actorHealth_->OnDeath(), [this](ActorView*, const DamageArgs& blow) { OnDeath(blow); });
    }
}

void RagdollOnDeath::Unsubscribe() {
    death_.Reset();
}

void RagdollOnDeath::OnDisable() {
    if (engine::Transform* model = visuals.Get()) {
        // The tween's completion is what puts the enemy into the pool, so it must not outlive the
        // disabling.
        engine::TweenManager::Current().KillTarget(model);
    }
    isActive_ = false;
    limbs_.Restore();
}

void RagdollOnDeath::OnDeath(const DamageArgs& blow) {
    if (col_ != nullptr) {
        col_->SetEnabled(false);
    }
    if (DebugDialog::ToggleRagdolls()) {
        Activate(blow.damageOrigin, blow.deathKnockbackForce);
    } else {
        // No push, but the body still settles, sinks and goes back to the pool.
        timelapsed_ = 0.0F;
        isActive_ = true;
    }
}

void RagdollOnDeath::Activate(const engine::Vector3& origin, float force) {
    timelapsed_ = 0.0F;
    if (actorAnimation_ != nullptr) {
        actorAnimation_->SetActorEnabled(false);
    }
    // The limbs fall while the actor's own body, which carries the whole figure, holds still:
    // pushed, it would glide the model off. An actor without limbs falls as its one body.
    const std::vector<engine::Rigidbody*> limbs = limbs_.Bodies();
    const std::vector<engine::Rigidbody*>& falling = limbs.empty() ? rigidbodies_ : limbs;
    // Everything is held first and only the falling bodies are then released, so with limbs
    // present the actor's own body stays kinematic.
    SetKinematic(true);
    for (engine::Rigidbody* body : falling) {
        body->SetKinematic(false);
    }
    limbs_.SetSolid(true);
    const float resistance =
        characterConfig_ != nullptr ? characterConfig_->knockBackResistance : 0.0F;
    // The push comes after the release, because a kinematic body does not respond to forces.
    // Without a config the resistance is 0 and the blow counts in full.
    PushRandomBody(falling, RagdollImpulse(transform()->Position(), origin, force, resistance));
    isActive_ = true;
}

void RagdollOnDeath::Process(float&) {
    if (!isActive_) {
        return;
    }
    timelapsed_ += engine::Time::DeltaTime();
    if (timelapsed_ >= kSettleTime) {
        // The bodies are frozen and the colliders get their old flags back before the tween
        // starts, so physics does not work against the sinking model.
        SetKinematic(true);
        limbs_.SetSolid(false);
        StartSinking();
        // Cleared so that the sinking starts once per death and not again on each later call.
        isActive_ = false;
    }
}

void RagdollOnDeath::SetKinematic(bool kinematic) {
    for (engine::Rigidbody* body : rigidbodies_) {
        body->SetKinematic(kinematic);
    }
}

// The enemy goes back to the pool whole, so the model is not removed with it.
void RagdollOnDeath::StartSinking() {
    auto* enemy = GetComponent<ActorEnemy>();
    IEnemyFacade* facade = enemyFacade_;
    auto putAway = [this, enemy, facade, self = engine::Ref<engine::GameObject>(gameObject())] {
        // The object is checked through its Ref before anything else is touched, since by the time
        // the tween completes this component and the raw enemy pointer may be gone.
        if (self.Get() != nullptr && enemy != nullptr && facade != nullptr) {
            limbs_.Restore();
            facade->Pool().Put(enemy);
        }
    };
    engine::Transform* model = visuals.Get();
    // With no model to sink there is no tween to wait for, so the enemy goes back as soon as
    // settling ends.
    if (model == nullptr) {
        putAway();
        return;
    }
    engine::DoMoveY(*model, kSinkHeight, kSinkDuration).SetDelay(kSinkDelay).OnComplete(putAway);
}

}  // namespace game
