/*
 * Replaces an enemy's running behaviour tree with another and switches whether the enemy can be
 * damaged. The replacement is split: OnUpdate only reports success, then OnEnd loads the new tree,
 * disables the current one and starts a routine on the tree component. A frame later that routine
 * sets the new tree, injects it and enables it.
 */
#include "combat/ai/abilities/BehaviourSwitchNodes.h"

#include <utility>

#include "combat/ai/InjectIntoAIBehavior.h"
#include "combat/ai/TreeActor.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/combat/IActorHealth.h"

namespace game {

using engine::behaviour::TaskStatus;

namespace {

// Keeps only what it is given: the old tree and this task are gone when it resumes.
engine::Routine SwitchNextFrame(engine::behaviour::BehaviourTreeComponent* component,
                                engine::AssetRef<engine::behaviour::BehaviourTree> tree,
                                engine::IInstantiator* container) {
    // The frame's wait lets the OnEnd call that started this routine return before its tree is
    // replaced.
    co_yield engine::NextFrame();
    component->SetBehaviour(std::move(tree));
    // Injection has to follow SetBehaviour, since it works on the tree the component now holds,
    // and precede EnableBehaviour, so that the tasks have their services when they start.
    if (container != nullptr) {
        InjectIntoAIBehavior::ForceInject(*component, *container);
    }
    component->EnableBehaviour();
}

void SetDamageable(const engine::behaviour::Task& task, bool value) {
    if (IActorHealth* health = ActorPartOf<IActorHealth>(task); health != nullptr) {
        health->SetDamageable(value);
    }
}

}  // namespace

void SwitchBehaviorNode::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &SwitchBehaviorNode::Construct);
}

void SwitchBehaviorNode::Construct(engine::IInstantiator& diContainer,
                                   engine::AssetRegistry& assets) {
    diContainer_ = &diContainer;
    assets_ = &assets;
}

TaskStatus SwitchBehaviorNode::OnUpdate() {
    // warned_ is shared with the failed load in OnEnd, so a node logs one error at most.
    if (behavior.empty() && !warned_) {
        warned_ = true;
        engine::log::Error("[SwitchBehaviorNode] The tree \"" + Tree().Name() +
                           "\" has a switch without a behaviour to switch to");
    }
    return TaskStatus::Success;
}

void SwitchBehaviorNode::OnEnd() {
    engine::GameObject* object = gameObject();
    auto* component = object != nullptr
                          ? object->GetComponent<engine::behaviour::BehaviourTreeComponent>()
                          : nullptr;
    // OnEnd also runs when the task ends without success, and such an end must not switch trees.
    if (Status() != TaskStatus::Success || behavior.empty() || component == nullptr) {
        return;
    }
    // Loaded before anything is stopped, so a failed load leaves the current tree running.
    auto tree =
        assets_ != nullptr ? assets_->Load<engine::behaviour::BehaviourTree>(behavior) : nullptr;
    if (tree == nullptr) {
        // exchange sets the flag and returns its old value: the first failure gets false and logs,
        // later ones get true and return quietly. The load itself is tried again each time.
        if (std::exchange(warned_, true)) {
            return;
        }
        engine::log::Error("[SwitchBehaviorNode] The tree \"" + behavior +
                           "\" cannot be loaded; \"" + Tree().Name() + "\" goes on");
        return;
    }
    component->DisableBehaviour();
    // Started on the component and not on this task, because the task goes away with the old tree.
    component->StartRoutine(SwitchNextFrame(
        component, engine::AssetRef<engine::behaviour::BehaviourTree>(behavior, std::move(tree)),
        diContainer_));
}

// Nothing is restored when the task ends: the enemy stays undamageable until something turns it
// back on.
void TurnOffDamageableNode::OnStart() {
    SetDamageable(*this, false);
}

void TurnOnDamageableNode::OnStart() {
    SetDamageable(*this, true);
}

}  // namespace game
