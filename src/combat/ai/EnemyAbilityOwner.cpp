/*
 * Gives ability tasks one point of access to an enemy's health, navigation, animation, combat and
 * stats, and spaces its abilities apart in time. Injection looks up the sibling components and
 * keeps plain pointers; a part the object lacks stays null, and the forwarding methods check for
 * that. OnAbilityDepleted closes the launch gate, and Process opens it again after enough time has
 * been counted.
 */
#include "combat/ai/EnemyAbilityOwner.h"

#include "combat/actors/IAINavigation.h"
#include "combat/actors/IActorStats.h"
#include "combat/actors/ICombat.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "player/behaviour/IActorAnimation.h"

namespace game {

void EnemyAbilityOwner::Describe(engine::Schema<EnemyAbilityOwner>& s) {
    s.Field("decisionTime", &EnemyAbilityOwner::decisionTime);
}

void EnemyAbilityOwner::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    FetchParts();
}

// The siblings on its own object, whether or not the view has collected them yet.
void EnemyAbilityOwner::FetchParts() {
    engine::GameObject& self = *Component::gameObject();
    actorHealth_ = self.GetComponent<IActorHealth>();
    actorNavigation_ = self.GetComponent<IAINavigation>();
    actorAnimation_ = self.GetComponent<IActorAnimation>();
    combat_ = self.GetComponent<ICombat>();
    stats_ = self.GetComponent<IActorStats>();
    animationEventHandler_ = self.GetComponent<IAnimationEventHandler>();
}

game::Team EnemyAbilityOwner::Team() const {
    // Without a health part, or before injection, the owner counts as an enemy.
    return actorHealth_ != nullptr ? actorHealth_->Team() : game::Team::Enemy;
}

IDamageable* EnemyAbilityOwner::Owner() const {
    return actorHealth_;
}

void EnemyAbilityOwner::SetDamageable(bool value) {
    if (actorHealth_ != nullptr) {
        actorHealth_->SetDamageable(value);
    }
}

IAnimationEventHandler* EnemyAbilityOwner::PlayAnimation(const engine::ClipTransition& clip) {
    if (animationEventHandler_ == nullptr) {
        return nullptr;
    }
    return &animationEventHandler_->PlayAnimation(clip);
}

void EnemyAbilityOwner::StopAnimation() {
    if (animationEventHandler_ != nullptr) {
        animationEventHandler_->Stop();
    }
}

void EnemyAbilityOwner::OnAbilityDepleted() {
    timelasped_ = 0.0F;
    canLaunchAbility_ = false;
}

void EnemyAbilityOwner::Process(float& deltaTime) {
    // An open gate counts no time, so the wait runs from the moment it closes. Death freezes the
    // sum instead of clearing it.
    if (actorHealth_ == nullptr || !actorHealth_->Alive() || canLaunchAbility_) {
        return;
    }
    timelasped_ += deltaTime;
    // With decisionTime 1 and frames of 0.4 s the sum runs 0.4, 0.8, 1.2, so the gate opens on the
    // third frame and the extra 0.2 s is dropped.
    if (timelasped_ >= decisionTime) {
        timelasped_ = 0.0F;
        canLaunchAbility_ = true;
    }
}

}  // namespace game
