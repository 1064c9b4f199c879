/*
 * Ties a tree instance's life to its component: enabling starts it, frame and fixed updates tick
 * it, disabling stops it but keeps it. Tree() is where an instance is made, and it compares the
 * asset on each call, so an assignment to the public field is noticed there. An instance replaced
 * during its own tick moves to retired_ and is freed once that tick has returned.
 */
#include "engine/behaviour/BehaviourTreeComponent.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/schema/TypeRegistry.h"

namespace engine::behaviour {

void BehaviourTreeComponent::SetBehaviour(AssetRef<BehaviourTree> tree) {
    // Read before Retire(), which stops the instance and would make this false.
    const bool wasRunning = IsRunning();
    Retire();
    behaviour = std::move(tree);
    if (!wasRunning) {
        return;
    }
    // From inside the old tree's own tick, its tasks end when that tick returns; the new
    // tree starts after them.
    if (retired_ != nullptr) {
        startAfterRetired_ = true;
    } else {
        EnableBehaviour();
    }
}

void BehaviourTreeComponent::EnableBehaviour() {
    if (TreeInstance* tree = Tree()) {
        tree->Start();
    } else if (!behaviour.Empty()) {
        log::Error("[Behaviour] \"" + Name() + "\": the tree \"" + behaviour.Key() +
                   "\" is not loaded, so nothing runs");
    }
}

void BehaviourTreeComponent::DisableBehaviour() {
    if (instance_ != nullptr) {
        instance_->Stop();
    }
}

TreeInstance* BehaviourTreeComponent::Tree() {
    if (instance_ == nullptr || instance_->Asset() != behaviour.Shared()) {
        Retire();
        if (behaviour.Shared()) {
            instance_ = TreeInstance::Create(behaviour.Shared(), this);
        }
    }
    return instance_.get();
}

void BehaviourTreeComponent::OnEnable() {
    if (startWhenEnabled) {
        EnableBehaviour();
    }
}

void BehaviourTreeComponent::OnDisable() {
    DisableBehaviour();
}

void BehaviourTreeComponent::FixedUpdate() {
    if (instance_ != nullptr) {
        instance_->FixedTick();
    }
    ReleaseRetired();
}

void BehaviourTreeComponent::Update() {
    if (instance_ != nullptr) {
        // Copied before each tick, so a change to the public flag counts from the next tick.
        instance_->SetRestartWhenComplete(restartWhenComplete);
        instance_->Tick();
    }
    ReleaseRetired();
}

void BehaviourTreeComponent::ReleaseRetired() {
    if (retired_ == nullptr) {
        return;
    }
    retired_.reset();
    // The flag is cleared before the start, so one deferred request gives one start.
    if (std::exchange(startAfterRetired_, false)) {
        EnableBehaviour();
    }
}

RoutineHandle BehaviourTreeComponent::StartHostRoutine(Routine routine) {
    return StartRoutine(std::move(routine));
}

void BehaviourTreeComponent::Retire() {
    if (instance_ == nullptr) {
        return;
    }
    instance_->Stop();
    // Destroying an instance whose tick is still on the stack would pull its tasks from under it.
    if (instance_->IsTicking()) {
        retired_ = std::move(instance_);
    }
    instance_.reset();
}

void RegisterBehaviourTypes(TypeRegistry& types) {
    types.Register<BehaviourTree>("BehaviourTree");
    types.Register<BehaviourTreeComponent>("BehaviourTreeComponent");
}

}  // namespace engine::behaviour
