/*
 * Caches the ability owner at awake and asks it afresh on each check; without an owner the answer
 * is no.
 */
#include "combat/ai/CanLaunchAbility.h"

#include "combat/ai/IAbilityOwner.h"
#include "combat/ai/TreeActor.h"

namespace game {

void CanLaunchAbility::OnAwake() {
    abilityOwner_ = ActorPartOf<IAbilityOwner>(*this);
}

bool CanLaunchAbility::CanExecute() {
    return abilityOwner_ != nullptr && abilityOwner_->CanLaunchAbility();
}

}  // namespace game
