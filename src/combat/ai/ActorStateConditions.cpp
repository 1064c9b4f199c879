/*
 * Answers yes/no questions about an enemy by caching one actor part at awake and querying it on
 * each update. The part is not looked up again later, while its answer is read afresh each time.
 */
#include "combat/ai/ActorStateConditions.h"

#include "combat/actors/IAINavigation.h"
#include "combat/actors/ICombat.h"
#include "combat/actors/Knockback.h"
#include "combat/ai/TreeActor.h"
#include "foundation/contracts/combat/IActorHealth.h"

namespace game {

using engine::behaviour::TaskStatus;

namespace {
// Running is never returned, so each of these tests is decided in the update that asks it.
TaskStatus Passes(bool test) {
    return test ? TaskStatus::Success : TaskStatus::Failure;
}
}  // namespace

void HasTargetNode::OnAwake() {
    combat_ = ActorPartOf<ICombat>(*this);
}
TaskStatus HasTargetNode::OnUpdate() {
    // Tests only the pointer; unlike AbilityUtils::CombatTarget it does not ask for the target's
    // transform.
    return Passes(combat_ != nullptr && combat_->Target() != nullptr);
}

void IsAliveNode::OnAwake() {
    actorHealth_ = ActorPartOf<IActorHealth>(*this);
}
TaskStatus IsAliveNode::OnUpdate() {
    return Passes(actorHealth_ != nullptr && actorHealth_->Alive());
}

void IsHealthBelowNode::OnAwake() {
    actorHealth_ = ActorPartOf<IActorHealth>(*this);
}
TaskStatus IsHealthBelowNode::OnUpdate() {
    // The comparison is strict: with a fraction of 0.5 and a maximum of 200, 99 passes and 100
    // fails. Zero health passes too, so this test does not imply that the enemy is alive. A
    // maximum of zero fails.
    return Passes(actorHealth_ != nullptr && actorHealth_->MaxHealth() > 0 &&
                  static_cast<float>(actorHealth_->CurrentHealth()) <
                      fraction * static_cast<float>(actorHealth_->MaxHealth()));
}

void IsDamageableNode::OnAwake() {
    actorHealth_ = ActorPartOf<IActorHealth>(*this);
}
TaskStatus IsDamageableNode::OnUpdate() {
    // The answer is inverted, but a missing health part still fails and does not count as
    // damageable.
    return Passes(actorHealth_ != nullptr && !actorHealth_->Invincible());
}

void IsCombatEnabledNode::OnAwake() {
    combat_ = ActorPartOf<ICombat>(*this);
}
TaskStatus IsCombatEnabledNode::OnUpdate() {
    return Passes(combat_ != nullptr && combat_->ActorEnabled());
}

void IsNavigationEnabledNode::OnAwake() {
    navigation_ = ActorPartOf<IAINavigation>(*this);
}
TaskStatus IsNavigationEnabledNode::OnUpdate() {
    // Asks the navigation part, not the combat part, so this test and IsCombatEnabledNode read
    // separate switches.
    return Passes(navigation_ != nullptr && navigation_->ActorEnabled());
}

void IsKnockedNode::OnAwake() {
    knockback_ = ActorPartOf<Knockback>(*this);
}
TaskStatus IsKnockedNode::OnUpdate() {
    return Passes(knockback_ != nullptr && knockback_->IsKnocked());
}

void IsNotified::OnAwake() {
    combat_ = ActorPartOf<ICombat>(*this);
}
TaskStatus IsNotified::OnUpdate() {
    return Passes(combat_ != nullptr && combat_->IsNotified());
}

}  // namespace game
