#include "combat/ai/AiTypes.h"

#include "combat/ai/AbilityCooldown.h"
#include "combat/ai/AbilitySequence.h"
#include "combat/ai/ActorStateConditions.h"
#include "combat/ai/AnimationEventHandler.h"
#include "combat/ai/CanLaunchAbility.h"
#include "combat/ai/DeathRagdollNode.h"
#include "combat/ai/EnemyAbilityOwner.h"
#include "combat/ai/InjectIntoAIBehavior.h"
#include "combat/ai/MovementActions.h"
#include "combat/ai/SharedTypes.h"
#include "combat/ai/StateActions.h"
#include "combat/ai/TargetActions.h"
#include "combat/ai/TargetConditions.h"
#include "combat/ai/abilities/AttackAbilityNode.h"
#include "combat/ai/abilities/BehaviourSwitchNodes.h"
#include "combat/ai/abilities/CannonAttackAbilityNodes.h"
#include "combat/ai/abilities/ChargeAbility.h"
#include "combat/ai/abilities/ExplodeAbilityNode.h"
#include "combat/ai/abilities/HammerSlamAbilityNodes.h"
#include "combat/ai/abilities/PrepareChargeAbilityNode.h"
#include "combat/ai/abilities/PrepareExplodeAbilityNode.h"
#include "combat/ai/abilities/SpitAbilityNode.h"
#include "combat/ai/abilities/SpitRainAbilityNode.h"
#include "combat/ai/abilities/SpreadfireAbilityNodes.h"
#include "combat/ai/abilities/StompAbilityNodes.h"
#include "combat/ai/abilities/SuperJumpAbilityNodes.h"
#include "combat/ai/abilities/WindmillAbilityNodes.h"
#include "combat/damage/EnemyStickyHolder.h"
#include "combat/damage/FakeZombieRunner.h"
#include "combat/damage/RagdollOnDeath.h"
#include "combat/damage/TargetScanner.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/schema/TypeRegistry.h"

namespace game {

namespace {

void RegisterTasks(engine::behaviour::BehaviourTypes& tasks) {
    tasks.RegisterVariable<Team>("team");
    tasks.RegisterVariable<engine::ClipTransition>("clipTransition");
    tasks.RegisterTask<AbilitySequence>("AbilitySequence");
    tasks.RegisterTask<AbilityCooldown>("AbilityCooldown");
    tasks.RegisterTask<CanLaunchAbility>("CanLaunchAbility");
    tasks.RegisterTask<IsAbilityReadyNode>("IsAbilityReadyNode");
    tasks.RegisterTask<HasTargetNode>("HasTargetNode");
    tasks.RegisterTask<CanSeeTargetNode>("CanSeeTargetNode");
    tasks.RegisterTask<IsAliveNode>("IsAliveNode");
    tasks.RegisterTask<IsDamageableNode>("IsDamageableNode");
    tasks.RegisterTask<IsCombatEnabledNode>("IsCombatEnabledNode");
    tasks.RegisterTask<IsNavigationEnabledNode>("IsNavigationEnabledNode");
    tasks.RegisterTask<IsKnockedNode>("IsKnockedNode");
    tasks.RegisterTask<IsNotified>("IsNotified");
    tasks.RegisterTask<IsInMinMaxRange>("IsInMinMaxRange");
    tasks.RegisterTask<IsInAbilityRangeNode>("IsInAbilityRangeNode");
    tasks.RegisterTask<IsInAbilityFOVNode>("IsInAbilityFOVNode");
    tasks.RegisterTask<IsTargetInBuilding>("IsTargetInBuilding");
    tasks.RegisterTask<IdleNode>("IdleNode");
    tasks.RegisterTask<WalkNode>("WalkNode");
    tasks.RegisterTask<SeekNode>("SeekNode");
    tasks.RegisterTask<WanderNode>("WanderNode");
    tasks.RegisterTask<RotateTowardsTargetNode>("RotateTowardsTargetNode");
    tasks.RegisterTask<SetCombatSpeedNode>("SetCombatSpeedNode");
    tasks.RegisterTask<SetRunMovementNode>("SetRunMovementNode");
    tasks.RegisterTask<SetDamageable>("SetDamageable");
    tasks.RegisterTask<EnableNavigation>("EnableNavigation");
    tasks.RegisterTask<PlaySingleAnimationNode>("PlaySingleAnimationNode");
    tasks.RegisterTask<StunNode>("StunNode");
    tasks.RegisterTask<NotifyNode>("NotifyNode");
    tasks.RegisterTask<EncounterNotifyNode>("EncounterNotifyNode");
    tasks.RegisterTask<TargetScannerNode>("TargetScannerNode");
    tasks.RegisterTask<KnockbackNode>("KnockbackNode");
    tasks.RegisterTask<DeathRagdollNode>("DeathRagdollNode");
    tasks.RegisterTask<AttackAbilityNode>("AttackAbilityNode");
    tasks.RegisterTask<PrepareChargeAbilityNode>("PrepareChargeAbilityNode");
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
    tasks.RegisterTask<CanLaunchWindmillAttack>("CanLaunchWindmillAttack");
    tasks.RegisterTask<WindmillPrepareAbilityNode>("WindmillPrepareAbilityNode");
    tasks.RegisterTask<WindmillLoopAbilityNode>("WindmillLoopAbilityNode");
    tasks.RegisterTask<WindmillAttackAbilityNode>("WindmillAttackAbilityNode");
    tasks.RegisterTask<WindmillTeleportAbilityNode>("WindmillTeleportAbilityNode");
    tasks.RegisterTask<PrepareCannonAttackAbilityNode>("PrepareCannonAttackAbilityNode");
    tasks.RegisterTask<CannonAttackAbilityNode>("CannonAttackAbilityNode");
    tasks.RegisterTask<FinishCannonAttackAbilityNode>("FinishCannonAttackAbilityNode");
    tasks.RegisterTask<PrepareHammerSlamAbilityNode>("PrepareHammerSlamAbilityNode");
    tasks.RegisterTask<HammerSlamAbilityNode>("HammerSlamAbilityNode");
    tasks.RegisterTask<FinishHammerSlamAbilityNode>("FinishHammerSlamAbilityNode");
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

}  // namespace

void RegisterAiTypes(engine::TypeRegistry& types) {
    types.Register<EnemyAbilityOwner>("EnemyAbilityOwner");
    types.Register<AnimationEventHandler>("AnimationEventHandler");
    types.Register<InjectIntoAIBehavior>("InjectIntoAIBehavior");
    types.Register<TargetScanner>("TargetScanner");
    types.Register<RagdollOnDeath>("RagdollOnDeath");
    types.Register<EnemyStickyHolder>("EnemyStickyHolder");
    types.Register<FakeZombieRunner>("FakeZombieRunner");
    RegisterTasks(engine::behaviour::BehaviourTypes::Global());
}

}  // namespace game
