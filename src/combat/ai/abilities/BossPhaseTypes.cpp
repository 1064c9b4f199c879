/*
 * Registers the stomp, super jump, behaviour switch and damageable tasks under their class names,
 * in a list separate from the boss attacks.
 */
#include "combat/ai/AiTaskTypes.h"

#include "combat/ai/abilities/BehaviourSwitchNodes.h"
#include "combat/ai/abilities/StompAbilityNodes.h"
#include "combat/ai/abilities/SuperJumpAbilityNodes.h"
#include "engine/behaviour/BehaviourTypes.h"

namespace game {

// No name here occurs among the boss attack or enemy ability tasks; keep it so, since all three
// functions can be given the same registry.
void RegisterBossPhaseTypes(engine::behaviour::BehaviourTypes& tasks) {
    tasks.RegisterTask<StartStompAbilityNode>("StartStompAbilityNode");
    tasks.RegisterTask<StompHoldAbilityNode>("StompHoldAbilityNode");
    tasks.RegisterTask<FinishStompAbilityNode>("FinishStompAbilityNode");
    tasks.RegisterTask<StartSuperJumpAbilityNode>("StartSuperJumpAbilityNode");
    tasks.RegisterTask<SuperJumpAbilityNode>("SuperJumpAbilityNode");
    tasks.RegisterTask<FinishSuperJumpAbilityNode>("FinishSuperJumpAbilityNode");
    tasks.RegisterTask<SwitchBehaviorNode>("SwitchBehaviorNode");
    tasks.RegisterTask<TurnOffDamageableNode>("TurnOffDamageableNode");
    tasks.RegisterTask<TurnOnDamageableNode>("TurnOnDamageableNode");
}

}  // namespace game
