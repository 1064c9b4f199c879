/*
 * Hands the boss attack tasks to a behaviour type registry, each class paired with its own name as
 * a string. An attack is split into stages with a class for each, and the stages are registered
 * one by one. The node headers are included for those classes, which the template arguments name.
 */
#include "combat/ai/AiTaskTypes.h"

#include "combat/ai/abilities/CannonAttackAbilityNodes.h"
#include "combat/ai/abilities/HammerSlamAbilityNodes.h"
#include "combat/ai/abilities/RicochetAbilityNodes.h"
#include "combat/ai/abilities/ShockwaveAbilityNodes.h"
#include "combat/ai/abilities/SkullAbilityNodes.h"
#include "combat/ai/abilities/WindmillAbilityNodes.h"
#include "engine/behaviour/BehaviourTypes.h"

namespace game {

// A new stage needs its header above and a line here. The string repeats the class name by hand
// and the compiler does not compare the two, so a rename has to be weighed on both sides.
void RegisterBossAttackTypes(engine::behaviour::BehaviourTypes& tasks) {
    tasks.RegisterTask<CanLaunchWindmillAttack>("CanLaunchWindmillAttack");
    tasks.RegisterTask<WindmillPrepareAbilityNode>("WindmillPrepareAbilityNode");
    tasks.RegisterTask<WindmillLoopAbilityNode>("WindmillLoopAbilityNode");
    tasks.RegisterTask<WindmillAttackAbilityNode>("WindmillAttackAbilityNode");
    tasks.RegisterTask<WindmillTeleportAbilityNode>("WindmillTeleportAbilityNode");
    // The first cannon stage writes `targetTransform` and the other two only read it.
    tasks.RegisterTask<PrepareCannonAttackAbilityNode>("PrepareCannonAttackAbilityNode");
    tasks.RegisterTask<CannonAttackAbilityNode>("CannonAttackAbilityNode");
    tasks.RegisterTask<FinishCannonAttackAbilityNode>("FinishCannonAttackAbilityNode");
    tasks.RegisterTask<PrepareHammerSlamAbilityNode>("PrepareHammerSlamAbilityNode");
    tasks.RegisterTask<HammerSlamAbilityNode>("HammerSlamAbilityNode");
    tasks.RegisterTask<FinishHammerSlamAbilityNode>("FinishHammerSlamAbilityNode");
    tasks.RegisterTask<PrepareRicochetAbilityNode>("PrepareRicochetAbilityNode");
    tasks.RegisterTask<RicochetAbilityNode>("RicochetAbilityNode");
    tasks.RegisterTask<PrepareShockwaveAbilityNode>("PrepareShockwaveAbilityNode");
    tasks.RegisterTask<ShockwaveAbilityNode>("ShockwaveAbilityNode");
    tasks.RegisterTask<ShockwaveEndAbilityNode>("ShockwaveEndAbilityNode");
    tasks.RegisterTask<SkullPrepareAbilityNode>("SkullPrepareAbilityNode");
    tasks.RegisterTask<SkullAbilityNode>("SkullAbilityNode");
    tasks.RegisterTask<SkullEndAbilityNode>("SkullEndAbilityNode");
}

}  // namespace game
