/*
 * Fills a type registry with the cinematic components and the components that react to objectives,
 * each under a string that spells its class name. As with the objective kinds, type and string are
 * paired by hand, and a new component needs its header and a Register line.
 */
#include "objectives/ObjectiveTypeGroups.h"

#include "engine/schema/TypeRegistry.h"
#include "objectives/cinematics/AirportInteriorStaffDoorCinematic.h"
#include "objectives/cinematics/AirportTerminalInvasionCinematic.h"
#include "objectives/cinematics/CheckpointCompletedCinematicTrigger.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/CinematicsTrigger.h"
#include "objectives/cinematics/DisableCameraLogic.h"
#include "objectives/cinematics/DisableDarknessWhileCinematicActive.h"
#include "objectives/cinematics/LoadSceneAfterCinematic.h"
#include "objectives/cinematics/ModularPopupStartCinematic.h"
#include "objectives/cinematics/ObjectiveCompletedCinematicTrigger.h"
#include "objectives/cinematics/ObjectsActivatorStateHandler.h"
#include "objectives/cinematics/PickupCombatWeaponCinematic.h"
#include "objectives/cinematics/ShowCinematicOnObjective.h"
#include "objectives/cinematics/TeleportPlayerOnCinematicStart.h"
#include "objectives/cinematics/TerminalGateElectricCinematic.h"
#include "objectives/reactions/CinematicReaction.h"
#include "objectives/reactions/DisableObjectsOnObjectiveCompleted.h"
#include "objectives/reactions/EnableObjectWhileObjectiveActive.h"
#include "objectives/reactions/EnableObjectsOnObjectiveCompleted.h"
#include "objectives/reactions/ObjectEnablerOnNpcSequenceCompleted.h"
#include "objectives/reactions/OpenEnhancerDialogOnObjectiveCompleted.h"
#include "objectives/reactions/PilotMapHandler.h"
#include "objectives/reactions/PlayMultipleAnimationsOnCompletedObjective.h"
#include "objectives/reactions/PlaySingleAnimationAction.h"
#include "objectives/reactions/PlaySingleAnimationOnObjectiveCompleted.h"
#include "objectives/reactions/RequiredObjectiveObjectsSwitcher.h"
#include "objectives/reactions/ResourceInteractionObjectiveRequirement.h"
#include "objectives/reactions/SetObjectActiveStateOnGameStart.h"
#include "objectives/reactions/SetPositionIfObjectiveCompleted.h"
#include "objectives/reactions/SpawnEnemiesOnObjectiveCompleted.h"

namespace game {

// Works only on the registry passed in and keeps nothing between calls. The string stays the same
// when a class is renamed unless it is edited too, and the compiler reports no difference between
// them.
void RegisterObjectiveSceneTypes(engine::TypeRegistry& types) {
    types.Register<Cinematic>("Cinematic");
    // This trigger and the checkpoint one below differ only in their first word, in type and
    // string alike. CinematicsTrigger further down is a separate entry again, so a search for the
    // common ending finds several types.
    types.Register<ObjectiveCompletedCinematicTrigger>("ObjectiveCompletedCinematicTrigger");
    types.Register<CheckpointCompletedCinematicTrigger>("CheckpointCompletedCinematicTrigger");
    types.Register<LoadSceneAfterCinematic>("LoadSceneAfterCinematic");
    // The Disable and Enable variants are two independent types. Swapping their strings would
    // compile and exchange their behaviour wherever the names are looked up.
    types.Register<DisableObjectsOnObjectiveCompleted>("DisableObjectsOnObjectiveCompleted");
    types.Register<EnableObjectsOnObjectiveCompleted>("EnableObjectsOnObjectiveCompleted");
    types.Register<RequiredObjectiveObjectsSwitcher>("RequiredObjectiveObjectsSwitcher");
    types.Register<PilotMapHandler>("PilotMapHandler");
    // This type and the next two have no header of their own name in the include list; neither do
    // ResourceDeathCinematicsTrigger and CinematicObjectsHandler below. Removing an include
    // because its name appears in no Register line can therefore break the build.
    types.Register<DisableObjectsWhileCinematicActive>("DisableObjectsWhileCinematicActive");
    types.Register<SwitchObjectsStateOnCinematicEnd>("SwitchObjectsStateOnCinematicEnd");
    types.Register<DisablePlayerWhileCinematicActive>("DisablePlayerWhileCinematicActive");
    types.Register<EnableObjectWhileObjectiveActive>("EnableObjectWhileObjectiveActive");
    types.Register<SetObjectActiveStateOnGameStart>("SetObjectActiveStateOnGameStart");
    types.Register<ResourceInteractionObjectiveRequirement>(
        "ResourceInteractionObjectiveRequirement");
    // Three animation components have similar names: this one, the Multiple variant, whose name
    // ends in CompletedObjective instead of ObjectiveCompleted, and PlaySingleAnimationAction. The
    // strings keep those differences in word order, so copy them from the class and do not retype
    // them by analogy.
    types.Register<PlaySingleAnimationOnObjectiveCompleted>(
        "PlaySingleAnimationOnObjectiveCompleted");
    types.Register<PlayMultipleAnimationsOnCompletedObjective>(
        "PlayMultipleAnimationsOnCompletedObjective");
    types.Register<SetPositionIfObjectiveCompleted>("SetPositionIfObjectiveCompleted");
    types.Register<ObjectEnablerOnNpcSequenceCompleted>("ObjectEnablerOnNpcSequenceCompleted");
    types.Register<PlaySingleAnimationAction>("PlaySingleAnimationAction");
    types.Register<OpenEnhancerDialogOnObjectiveCompleted>(
        "OpenEnhancerDialogOnObjectiveCompleted");
    types.Register<SpawnEnemiesOnObjectiveCompleted>("SpawnEnemiesOnObjectiveCompleted");
    types.Register<CinematicsTrigger>("CinematicsTrigger");
    types.Register<DisableDarknessWhileCinematicActive>("DisableDarknessWhileCinematicActive");
    types.Register<PickupCombatWeaponCinematic>("PickupCombatWeaponCinematic");
    types.Register<ResourceDeathCinematicsTrigger>("ResourceDeathCinematicsTrigger");
    // Although the name resembles the cinematic triggers above, the entry stands for its own
    // class, and nothing here links it to them.
    types.Register<ShowCinematicOnObjective>("ShowCinematicOnObjective");
    types.Register<CinematicObjectsHandler>("CinematicObjectsHandler");
    types.Register<TeleportPlayerOnCinematicStart>("TeleportPlayerOnCinematicStart");
    types.Register<DisableCameraLogic>("DisableCameraLogic");
    types.Register<ObjectsActivatorStateHandler>("ObjectsActivatorStateHandler");
    types.Register<ModularPopupStartCinematic>("ModularPopupStartCinematic");
    // The last three entries are named after particular places. They are registered in the same
    // way as the general components, with no condition on the scene being loaded.
    types.Register<AirportTerminalInvasionCinematic>("AirportTerminalInvasionCinematic");
    types.Register<TerminalGateElectricCinematic>("TerminalGateElectricCinematic");
    types.Register<AirportInteriorStaffDoorCinematic>("AirportInteriorStaffDoorCinematic");
}

}  // namespace game
