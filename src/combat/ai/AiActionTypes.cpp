/*
 * Ties the general action tasks to the names by which behaviour-tree assets refer to them.
 * RegisterAiTypes calls it with the global task registry, right after the conditions.
 */
#include "combat/ai/AiTaskTypes.h"

#include "combat/ai/DeathRagdollNode.h"
#include "combat/ai/MovementActions.h"
#include "combat/ai/StateActions.h"
#include "combat/ai/TargetActions.h"
#include "engine/behaviour/BehaviourTypes.h"

namespace game {

void RegisterAiActionTypes(engine::behaviour::BehaviourTypes& tasks) {
    // The string, not the class name, is the key: a class can be renamed freely if its string
    // stays.
    tasks.RegisterTask<IdleNode>("IdleNode");
    tasks.RegisterTask<WalkNode>("WalkNode");
    tasks.RegisterTask<SeekNode>("SeekNode");
    tasks.RegisterTask<WanderNode>("WanderNode");
    tasks.RegisterTask<RotateTowardsTargetNode>("RotateTowardsTargetNode");
    tasks.RegisterTask<SetCombatSpeedNode>("SetCombatSpeedNode");
    tasks.RegisterTask<SetRunMovementNode>("SetRunMovementNode");
    // This name and the next carry no Node ending; the strings have to match the assets exactly.
    tasks.RegisterTask<SetDamageable>("SetDamageable");
    tasks.RegisterTask<EnableNavigation>("EnableNavigation");
    tasks.RegisterTask<PlaySingleAnimationNode>("PlaySingleAnimationNode");
    tasks.RegisterTask<StunNode>("StunNode");
    tasks.RegisterTask<NotifyNode>("NotifyNode");
    tasks.RegisterTask<EncounterNotifyNode>("EncounterNotifyNode");
    tasks.RegisterTask<TargetScannerNode>("TargetScannerNode");
    tasks.RegisterTask<KnockbackNode>("KnockbackNode");
    tasks.RegisterTask<DeathRagdollNode>("DeathRagdollNode");
}

}  // namespace game
