#include "objectives/ObjectiveTypes.h"

#include "objectives/Checkpoint.h"
#include "objectives/Objective.h"
#include "objectives/ObjectiveRegistry.h"
#include "objectives/cinematics/AirportInteriorStaffDoorCinematic.h"
#include "objectives/cinematics/AirportTerminalInvasionCinematic.h"
#include "objectives/cinematics/CheckpointCompletedCinematicTrigger.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/CinematicsTrigger.h"
#include "objectives/cinematics/DisableCameraLogic.h"
#include "objectives/cinematics/LoadSceneAfterCinematic.h"
#include "objectives/cinematics/ObjectiveCompletedCinematicTrigger.h"
#include "objectives/cinematics/ObjectsActivatorStateHandler.h"
#include "objectives/cinematics/ShowCinematicOnObjective.h"
#include "objectives/cinematics/TeleportPlayerOnCinematicStart.h"
#include "objectives/cinematics/TerminalGateElectricCinematic.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "objectives/kinds/AssembleObjective.h"
#include "objectives/kinds/CompleteMainObjectiveWhenBuildingDone.h"
#include "objectives/kinds/ConvertResourcesFromCourierObjective.h"
#include "objectives/kinds/ConvertResourcesObjective.h"
#include "objectives/kinds/DeliverResourceObjective.h"
#include "objectives/kinds/DeliverResourceToNpcObjective.h"
#include "objectives/kinds/EnterHubObjective.h"
#include "objectives/kinds/GatherEquipmentObjective.h"
#include "objectives/kinds/PumpCisternFuelObjective.h"
#include "objectives/kinds/RemoveResourceAfterObjectiveCompleted.h"
#include "objectives/kinds/RescueNpcInHubObjective.h"
#include "objectives/kinds/StartScavengeObjective.h"
#include "objectives/kinds/StartTradeObjective.h"
#include "objectives/kinds/ToolUpgradeObjective.h"
#include "objectives/kinds/TradeResourcesObjective.h"
#include "objectives/kinds/UniqueItemTruckUpgradeObjective.h"
#include "objectives/kinds/UpgradeTruckObjective.h"
#include "objectives/kinds/VisitExpeditionObjective.h"
#include "objectives/kinds/VisitZombieNestsObjective.h"
#include "objectives/kinds/WatchCinematicObjective.h"
#include "objectives/popups/ConcretePiecesGatherWidget.h"
#include "objectives/popups/PieceGatherDialog.h"
#include "objectives/popups/SmallResourcePreview.h"
#include "objectives/popups/SpeechBubble.h"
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
#include "objectives/tutorial/DefendZoneDialog.h"
#include "objectives/tutorial/ObjectiveLevelEvents.h"

namespace game {

void RegisterObjectiveTypes(engine::TypeRegistry& types) {
    types.Register<Objective>("Objective");
    types.Register<ObjectiveRegistry>("ObjectiveRegistry");
    types.Register<ObjectiveLevelEvents>("ObjectiveLevelEvents");
    types.Register<PieceGatherDialog>("PieceGatherDialog");
    types.Register<ConcretePiecesGatherWidget>("ConcretePiecesGatherWidget");
    types.Register<Checkpoint>("Checkpoint");
    types.Register<ObjectiveDialog>("ObjectiveDialog");
    types.Register<SmallResourcePreview>("SmallResourcePreview");
    types.Register<DefendZoneDialog>("DefendZoneDialog");
    types.Register<SpeechBubble>("SpeechBubble");
    types.Register<AssembleObjective>("AssembleObjective");
    types.Register<ToolUpgradeObjective>("ToolUpgradeObjective");
    types.Register<StartTradeObjective>("StartTradeObjective");
    types.Register<StartScavengeObjective>("StartScavengeObjective");
    types.Register<VisitZombieNestsObjective>("VisitZombieNestsObjective");
    types.Register<PumpCisternFuelObjective>("PumpCisternFuelObjective");
    types.Register<TradeResourcesObjective>("TradeResourcesObjective");
    types.Register<UniqueItemTruckUpgradeObjective>("UniqueItemTruckUpgradeObjective");
    types.Register<UpgradeTruckObjective>("UpgradeTruckObjective");
    types.Register<VisitExpeditionObjective>("VisitExpeditionObjective");
    types.Register<WatchCinematicObjective>("WatchCinematicObjective");
    types.Register<EnterHubObjective>("EnterHubObjective");
    types.Register<RescueNpcInHubObjective>("RescueNpcInHubObjective");
    types.Register<RemoveResourceAfterObjectiveCompleted>("RemoveResourceAfterObjectiveCompleted");
    types.Register<DeliverResourceObjective>("DeliverResourceObjective");
    types.Register<DeliverResourceToNpcObjective>("DeliverResourceToNpcObjective");
    types.Register<ConvertResourcesObjective>("ConvertResourcesObjective");
    types.Register<ConvertResourcesFromCourierObjective>("ConvertResourcesFromCourierObjective");
    types.Register<GatherEquipmentObjective>("GatherEquipmentObjective");
    types.Register<CompleteMainObjectiveWhenBuildingDone>("CompleteMainObjectiveWhenBuildingDone");
    types.Register<Cinematic>("Cinematic");
    types.Register<ObjectiveCompletedCinematicTrigger>("ObjectiveCompletedCinematicTrigger");
    types.Register<CheckpointCompletedCinematicTrigger>("CheckpointCompletedCinematicTrigger");
    types.Register<LoadSceneAfterCinematic>("LoadSceneAfterCinematic");
    types.Register<DisableObjectsOnObjectiveCompleted>("DisableObjectsOnObjectiveCompleted");
    types.Register<EnableObjectsOnObjectiveCompleted>("EnableObjectsOnObjectiveCompleted");
    types.Register<RequiredObjectiveObjectsSwitcher>("RequiredObjectiveObjectsSwitcher");
    types.Register<PilotMapHandler>("PilotMapHandler");
    types.Register<DisableObjectsWhileCinematicActive>("DisableObjectsWhileCinematicActive");
    types.Register<SwitchObjectsStateOnCinematicEnd>("SwitchObjectsStateOnCinematicEnd");
    types.Register<DisablePlayerWhileCinematicActive>("DisablePlayerWhileCinematicActive");
    types.Register<EnableObjectWhileObjectiveActive>("EnableObjectWhileObjectiveActive");
    types.Register<SetObjectActiveStateOnGameStart>("SetObjectActiveStateOnGameStart");
    types.Register<ResourceInteractionObjectiveRequirement>(
        "ResourceInteractionObjectiveRequirement");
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
    types.Register<ResourceDeathCinematicsTrigger>("ResourceDeathCinematicsTrigger");
    types.Register<ShowCinematicOnObjective>("ShowCinematicOnObjective");
    types.Register<CinematicObjectsHandler>("CinematicObjectsHandler");
    types.Register<TeleportPlayerOnCinematicStart>("TeleportPlayerOnCinematicStart");
    types.Register<DisableCameraLogic>("DisableCameraLogic");
    types.Register<ObjectsActivatorStateHandler>("ObjectsActivatorStateHandler");
    types.Register<AirportTerminalInvasionCinematic>("AirportTerminalInvasionCinematic");
    types.Register<TerminalGateElectricCinematic>("TerminalGateElectricCinematic");
    types.Register<AirportInteriorStaffDoorCinematic>("AirportInteriorStaffDoorCinematic");
}

}  // namespace game
