/*
 * Resolves the ability below a sequence once, at awake, and afterwards works only with the cached
 * owner, configuration and status. CanExecute decides whether the children may start,
 * OverrideStatus filters their result through the owner's gate, and OnEnd acts on the status that
 * OverrideStatus stored.
 */
#include "combat/ai/AbilitySequence.h"

#include "combat/ai/AbilityConfigLinks.h"
#include "combat/ai/IAbilityOwner.h"
#include "combat/ai/TreeActor.h"
#include "engine/behaviour/TreeInstance.h"
#include "engine/core/Log.h"

namespace game {

using engine::behaviour::ParentTask;
using engine::behaviour::Task;
using engine::behaviour::TaskStatus;

void AbilitySequence::OnAwake() {
    actorView_ = ActorViewOf(*this);
    abilityOwner_ = actorView_ != nullptr ? actorView_->Get<IAbilityOwner>() : nullptr;
    IAbilityProvider* provider = FindAbilityProvider(*this);
    hasProvider_ = provider != nullptr;
    if (!hasProvider_) {
        engine::log::Error("[AbilitySequence] Tree \"" + Tree().Name() +
                           "\": an ability sequence holds no ability task; it always fails");
        return;
    }
    // Must come before the recursive call, which hands out this member.
    enemyAbilityConfig_ = provider->GetAbilityConfig();
    ProvideAbilityConfigRecursively(*this);
}

// Tests the task itself before its children and stops at the first match, so the order of children
// decides which ability supplies the configuration.
IAbilityProvider* AbilitySequence::FindAbilityProvider(Task& task) {
    if (auto* provider = dynamic_cast<IAbilityProvider*>(&task)) {
        return provider;
    }
    if (auto* parent = dynamic_cast<ParentTask*>(&task)) {
        for (Task* child : parent->Children()) {
            if (IAbilityProvider* found = FindAbilityProvider(*child)) {
                return found;
            }
        }
    }
    return nullptr;
}

void AbilitySequence::ProvideAbilityConfigRecursively(Task& task) {
    // A receiver that already has a configuration keeps it, for example one served earlier by a
    // nested sequence.
    if (auto* receiver = dynamic_cast<IAbilityReceiver*>(&task);
        receiver != nullptr && receiver->GetEnemyAbilityConfig() == nullptr) {
        receiver->SetEnemyAbilityConfig(enemyAbilityConfig_);
    }
    if (auto* parent = dynamic_cast<ParentTask*>(&task)) {
        for (Task* child : parent->Children()) {
            ProvideAbilityConfigRecursively(*child);
        }
    }
}

bool AbilitySequence::CanExecute() const {
    if (!hasProvider_ || abilityOwner_ == nullptr) {
        return false;
    }
    if (ignoreDecisionTime.Value() || abilityOwner_->CanLaunchAbility()) {
        return Sequence::CanExecute();
    }
    return false;
}

TaskStatus AbilitySequence::OverrideStatus(TaskStatus status) {
    // Stored before the gate is asked, so OnEnd sees the children's own result and not the failure
    // that a closed gate puts in its place.
    status_ = status;
    return abilityOwner_ != nullptr && abilityOwner_->CanLaunchAbility() ? status
                                                                         : TaskStatus::Failure;
}

void AbilitySequence::OnEnd() {
    if (status_ == TaskStatus::Success && !ignoreDecisionTime.Value() && abilityOwner_ != nullptr) {
        abilityOwner_->OnAbilityDepleted();
    }
    // Forgets the result, so a later end without a new status does not deplete the ability again.
    status_ = TaskStatus::Inactive;
}

}  // namespace game
