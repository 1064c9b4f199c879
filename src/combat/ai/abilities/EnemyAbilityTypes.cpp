/*
 * Registers the enemy ability tasks, from plain attacks to the charge, explode, spit, spreadfire,
 * hook, jump and smash families, each under its class name. Longer abilities appear as several
 * tasks, such as a preparation and the act itself, and each of these needs its own line because
 * registration works per class.
 */
#include "combat/ai/AiTaskTypes.h"

#include "combat/ai/abilities/AttackAbilityNode.h"
#include "combat/ai/abilities/ChargeAbility.h"
#include "combat/ai/abilities/ExplodeAbilityNode.h"
#include "combat/ai/abilities/HookAbilityNodes.h"
#include "combat/ai/abilities/JumpAbilityNode.h"
#include "combat/ai/abilities/PrepareChargeAbilityNode.h"
#include "combat/ai/abilities/PrepareExplodeAbilityNode.h"
#include "combat/ai/abilities/SmashAbilityNode.h"
#include "combat/ai/abilities/SpitAbilityNode.h"
#include "combat/ai/abilities/SpitRainAbilityNode.h"
#include "combat/ai/abilities/SpreadfireAbilityNodes.h"
#include "engine/behaviour/BehaviourTypes.h"

namespace game {

// Adding an ability task means including its header and adding a line here. The template argument
// is checked by the compiler but the string is not, so a misspelt name still builds.
void RegisterEnemyAbilityTypes(engine::behaviour::BehaviourTypes& tasks) {
    tasks.RegisterTask<AttackAbilityNode>("AttackAbilityNode");
    tasks.RegisterTask<PrepareChargeAbilityNode>("PrepareChargeAbilityNode");
    // The one name in this list without the `AbilityNode` ending; class and string agree on it.
    tasks.RegisterTask<ChargeAbility>("ChargeAbility");
    tasks.RegisterTask<PrepareExplodeAbilityNode>("PrepareExplodeAbilityNode");
    tasks.RegisterTask<ExplodeAbilityNode>("ExplodeAbilityNode");
    tasks.RegisterTask<SpitAbilityNode>("SpitAbilityNode");
    tasks.RegisterTask<SpitInPositionAbilityNode>("SpitInPositionAbilityNode");
    tasks.RegisterTask<SpitRainAbilityNode>("SpitRainAbilityNode");
    tasks.RegisterTask<SpreadfirePrepareAbilityNode>("SpreadfirePrepareAbilityNode");
    tasks.RegisterTask<SpreadfireReadyAbilityNode>("SpreadfireReadyAbilityNode");
    tasks.RegisterTask<SpreadfireAbilityNode>("SpreadfireAbilityNode");
    tasks.RegisterTask<SpreadfireEndAbilityNode>("SpreadfireEndAbilityNode");
    tasks.RegisterTask<PrepareHookAbilityNode>("PrepareHookAbilityNode");
    tasks.RegisterTask<HookAbilityNode>("HookAbilityNode");
    tasks.RegisterTask<PullTargetAbilityNode>("PullTargetAbilityNode");
    tasks.RegisterTask<FailPullAbilityNode>("FailPullAbilityNode");
    tasks.RegisterTask<JumpAbilityNode>("JumpAbilityNode");
    tasks.RegisterTask<SmashAbilityNode>("SmashAbilityNode");
}

}  // namespace game
