/*
 * Ties the condition tasks, and the sequence that gates an ability, to the names by which
 * behaviour-tree assets refer to them. RegisterAiTypes runs it as the first of the task groups.
 */
#include "combat/ai/AiTaskTypes.h"

#include "combat/ai/AbilityCooldown.h"
#include "combat/ai/AbilitySequence.h"
#include "combat/ai/ActorStateConditions.h"
#include "combat/ai/CanLaunchAbility.h"
#include "combat/ai/TargetConditions.h"
#include "engine/behaviour/BehaviourTypes.h"

namespace game {

void RegisterAiConditionTypes(engine::behaviour::BehaviourTypes& tasks) {
    // A composite with children, not a condition, though it is registered in this group.
    tasks.RegisterTask<AbilitySequence>("AbilitySequence");
    tasks.RegisterTask<AbilityCooldown>("AbilityCooldown");
    tasks.RegisterTask<CanLaunchAbility>("CanLaunchAbility");
    // Declared beside CanLaunchAbility but unrelated to the owner's gate: it has no test of its
    // own.
    tasks.RegisterTask<IsAbilityReadyNode>("IsAbilityReadyNode");
    tasks.RegisterTask<HasTargetNode>("HasTargetNode");
    tasks.RegisterTask<CanSeeTargetNode>("CanSeeTargetNode");
    tasks.RegisterTask<IsAliveNode>("IsAliveNode");
    tasks.RegisterTask<IsDamageableNode>("IsDamageableNode");
    tasks.RegisterTask<IsHealthBelowNode>("IsHealthBelowNode");
    tasks.RegisterTask<IsCombatEnabledNode>("IsCombatEnabledNode");
    tasks.RegisterTask<IsNavigationEnabledNode>("IsNavigationEnabledNode");
    tasks.RegisterTask<IsKnockedNode>("IsKnockedNode");
    tasks.RegisterTask<IsNotified>("IsNotified");
    // The tests from here on concern the target and come from the target conditions, unlike the
    // state tests above.
    tasks.RegisterTask<IsInMinMaxRange>("IsInMinMaxRange");
    tasks.RegisterTask<IsInAbilityRangeNode>("IsInAbilityRangeNode");
    tasks.RegisterTask<IsInAbilityFOVNode>("IsInAbilityFOVNode");
    tasks.RegisterTask<IsTargetInBuilding>("IsTargetInBuilding");
}

}  // namespace game
