/*
 * Holds the actor's target and whether it has been noticed. Hits, death and Notify all go through
 * SetTarget. The target is a plain pointer paired with a lifetime watch on its game object, and
 * Target tests that watch before handing the pointer out.
 */
#include "combat/actors/Combat.h"

#include "combat/actors/ActorView.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/combat/IActorHealth.h"

namespace game {

void Combat::OnInit(ActorView& actorView) {
    actorHealth_ = actorView.Get<IActorHealth>();
    if (actorHealth_ == nullptr) {
        return;
    }
    death_ = engine::ScopedSubscription(
        actorHealth_->OnDeath(), [this](ActorView*, const DamageArgs&) { SetTarget(nullptr); });
    hit_ = engine::ScopedSubscription(actorHealth_->OnDamageTaken(),
                                      [this](const DamageArgs& hit) { SetTarget(hit.attacker); });
}

void Combat::Unsubscribe() {
    // Only the hit subscription ends here; the death one stays.
    hit_.Reset();
}

IDamageable* Combat::Target() const {
    return target_ != nullptr && !targetAlive_.Expired() ? target_ : nullptr;
}

void Combat::SetTarget(IDamageable* target) {
    if (target != nullptr && actorHealth_ != nullptr && target->Team() == actorHealth_->Team()) {
        return;
    }
    if (!ActorEnabled()) {
        return;
    }
    target_ = target;
    engine::GameObject* object = target != nullptr ? target->GetGameObject() : nullptr;
    targetAlive_ = object != nullptr ? object->Watch() : engine::LifetimeWatch();
    if (target == nullptr) {
        isNotified_ = false;
    }
}

void Combat::Notify(IDamageable* target) {
    if (isNotified_ || !ActorEnabled()) {
        return;
    }
    SetTarget(target);
    // Set before the event is raised, so a listener that calls Notify again is turned away by the
    // first test.
    isNotified_ = true;
    onNotified_.Raise();
}

}  // namespace game
