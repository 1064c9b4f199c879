/*
 * Makes the AI code known to the engine by name, in two places: components go into the registry
 * passed in, tree tasks and variable kinds into the global behaviour registry. The task groups are
 * filled through functions that each take that second registry.
 */
#include "combat/ai/AiTypes.h"

#include "combat/ai/AiTaskTypes.h"
#include "combat/ai/AnimationEventHandler.h"
#include "combat/ai/EnemyAbilityOwner.h"
#include "combat/ai/InjectIntoAIBehavior.h"
#include "combat/ai/SharedTypes.h"
#include "combat/damage/EnemyStickyHolder.h"
#include "combat/damage/FakeZombieRunner.h"
#include "combat/damage/RagdollOnDeath.h"
#include "combat/damage/TargetScanner.h"
#include "engine/animation/ClipTransition.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/schema/TypeRegistry.h"

namespace game {

void RegisterAiTypes(engine::TypeRegistry& types) {
    types.Register<EnemyAbilityOwner>("EnemyAbilityOwner");
    types.Register<AnimationEventHandler>("AnimationEventHandler");
    types.Register<InjectIntoAIBehavior>("InjectIntoAIBehavior");
    types.Register<TargetScanner>("TargetScanner");
    types.Register<RagdollOnDeath>("RagdollOnDeath");
    types.Register<EnemyStickyHolder>("EnemyStickyHolder");
    types.Register<FakeZombieRunner>("FakeZombieRunner");
    engine::behaviour::BehaviourTypes& tasks = engine::behaviour::BehaviourTypes::Global();
    // Lets a tree hold a shared variable of type Team under the kind "team".
    tasks.RegisterVariable<Team>("team");
    // A new tree task belongs in one of these groups; without a registration its name means
    // nothing to a tree asset.
    RegisterAiConditionTypes(tasks);
    RegisterAiActionTypes(tasks);
    RegisterEnemyAbilityTypes(tasks);
    RegisterBossAttackTypes(tasks);
    RegisterBossPhaseTypes(tasks);
}

}  // namespace game
