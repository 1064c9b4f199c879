#include "hub/HubTypes.h"

#include "hub/NpcMachinistAnimations.h"
#include "hub/buildings/ActionProgressFloatingInfo.h"
#include "hub/buildings/BridgeActionOnAssemble.h"
#include "hub/buildings/BuildingVisibilityByObjective.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/buildings/ClaimDialog.h"
#include "hub/buildings/CourierRoomDoorHandler.h"
#include "hub/buildings/EmitExpeditionButtonParticleOnAssemble.h"
#include "hub/buildings/GiveResourceOnAssemble.h"
#include "hub/buildings/MerchantDoorBehaviour.h"
#include "hub/buildings/MoveNpcOnAssemble.h"
#include "hub/buildings/OfferAtBrokenBuilding.h"
#include "hub/buildings/PlumbingDoorAnimation.h"
#include "hub/buildings/RadioClaimAnimation.h"
#include "hub/buildings/RepairableBuildingAnimation.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/buildings/RepairableResourceConverterAnimation.h"
#include "hub/buildings/RequiredObjectiveInteraction.h"
#include "hub/buildings/ResourceConverterBehaviour.h"
#include "hub/buildings/ShowComingSoonDialogOnAssemble.h"
#include "hub/buildings/TeleportPlayerOnAssembleComplete.h"
#include "hub/camp/CampHubScene.h"
#include "hub/dialogs/RepairDialog.h"
#include "hub/dialogs/RepairItemWidget.h"
#include "hub/garage/GarageCarRotator.h"
#include "hub/garage/GarageDialog.h"
#include "hub/garage/GarageObjectiveWidget.h"
#include "hub/garage/GarageObjectiveWidgetAnimations.h"
#include "hub/garage/GarageVehicleHandler.h"
#include "hub/garage/MechanicFloatingExpandingWidget.h"
#include "hub/garage/MechanicUIAnimations.h"
#include "hub/garage/TruckUpgradeDialog.h"
#include "hub/garage/VehiclePositionHandler.h"
#include "hub/garage/VehicleVisuals.h"
#include "hub/garage/VehicleVisualsChanger.h"
#include "hub/npcs/Npc.h"
#include "hub/npcs/NpcCourierSequenceElement.h"
#include "hub/npcs/NpcHubAnimations.h"
#include "hub/npcs/NpcMechanicAnimations.h"
#include "hub/radio/RadioButton.h"
#include "hub/tool/BreakableObjectCell.h"
#include "hub/tool/BreakableObjectFilter.h"
#include "hub/tool/DamagePowerupTimer.h"
#include "hub/tool/DoubleDamageTimerWidget.h"
#include "hub/tool/HarvestToolEffects.h"
#include "hub/tool/IncreaseToolDamageWidget.h"
#include "hub/tool/ReachWeaponLevelDialog.h"
#include "hub/tool/ToolInfoDialog.h"
#include "hub/tool/ToolUpgradeDialog.h"
#include "hub/tool/WeaponUpgradeAnimEvents.h"
#include "hub/tool/WeaponUpgradedNotificationDialog.h"
#include "hub/tool/WeaponView.h"

namespace game {

void RegisterHubTypes(engine::TypeRegistry& types) {
    types.Register<CampHubScene>("CampHubScene");
    types.Register<NpcMachinistAnimations>("NpcMachinistAnimations");
    types.Register<RepairableBuildingBehaviour>("RepairableBuildingBehaviour");
    types.Register<ClaimDialog>("ClaimDialog");
    types.Register<RepairDialog>("RepairDialog");
    types.Register<UniqueItemRepairDialog>("UniqueItemRepairDialog");
    types.Register<RepairItemWidget>("RepairItemWidget");
    types.Register<ActionProgressFloatingInfo>("ActionProgressFloatingInfo");
    types.Register<RepairableBuildingAnimation>("RepairableBuildingAnimation");
    types.Register<GiveResourceOnAssemble>("GiveResourceOnAssemble");
    types.Register<RequiredObjectiveInteraction>("RequiredObjectiveInteraction");
    types.Register<ResourceConverterBehaviour>("ResourceConverterBehaviour");
    types.Register<ShowComingSoonDialogOnAssemble>("ShowComingSoonDialogOnAssemble");
    types.Register<TrainRepairableBehaviour>("TrainRepairableBehaviour");
    types.Register<BunkerGeneratorBehaviour>("BunkerGeneratorBehaviour");
    types.Register<BridgeActionOnAssemble>("BridgeActionOnAssemble");
    types.Register<MoveNpcOnAssemble>("MoveNpcOnAssemble");
    types.Register<MoveMachinistOnAssemble>("MoveMachinistOnAssemble");
    types.Register<MoveMechanicOnAssemble>("MoveMechanicOnAssemble");
    types.Register<Npc>("Npc");
    types.Register<NpcHubAnimations>("NpcHubAnimations");
    types.Register<NpcCourierSequenceElement>("NpcCourierSequenceElement");
    types.Register<RadioButton>("RadioButton");
    types.Register<RadioClaimAnimation>("RadioClaimAnimation");
    types.Register<EmitExpeditionButtonParticleOnAssemble>(
        "EmitExpeditionButtonParticleOnAssemble");
    types.Register<CourierRoomDoorHandler>("CourierRoomDoorHandler");
    types.Register<PlumbingDoorAnimation>("PlumbingDoorAnimation");
    types.Register<BuildingVisibilityByObjective>("BuildingVisibilityByObjective");
    types.Register<MerchantDoorBehaviour>("MerchantDoorBehaviour");
    types.Register<TeleportPlayerOnAssembleComplete>("TeleportPlayerOnAssembleComplete");
    types.Register<RepairableResourceConverterAnimation>("RepairableResourceConverterAnimation");
    types.Register<VehicleVisuals>("VehicleVisuals");
    types.Register<VehicleVisualsChanger>("VehicleVisualsChanger");
    types.Register<VehicleVisualsChangerGarage>("VehicleVisualsChangerGarage");
    types.Register<GarageCarRotator>("GarageCarRotator");
    types.Register<GarageDialog>("GarageDialog");
    types.Register<TruckUpgradeDialog>("TruckUpgradeDialog");
    types.Register<GarageObjectiveWidget>("GarageObjectiveWidget");
    types.Register<GarageObjectiveWidgetAnimations>("GarageObjectiveWidgetAnimations");
    types.Register<GarageVehicleHandler>("GarageVehicleHandler");
    types.Register<MechanicFloatingExpandingWidget>("MechanicFloatingExpandingWidget");
    types.Register<MechanicUIAnimations>("MechanicUIAnimations");
    types.Register<VehiclePositionHandler>("VehiclePositionHandler");
    types.Register<NpcMechanicAnimations>("NpcMechanicAnimations");
    types.Register<CampBehaviour>("CampBehaviour");
    types.Register<ToolUpgradeDialog>("ToolUpgradeDialog");
    types.Register<WeaponUpgradedNotificationDialog>("WeaponUpgradedNotificationDialog");
    types.Register<WeaponUpgradeAnimEvents>("WeaponUpgradeAnimEvents");
    types.Register<WeaponView>("WeaponView");
    types.Register<HarvestToolEffects>("HarvestToolEffects");
    types.Register<DoubleDamageTimerWidget>("DoubleDamageTimerWidget");
    types.Register<IncreaseToolDamageWidget>("IncreaseToolDamageWidget");
    types.Register<BreakableObjectCell>("BreakableObjectCell");
    types.Register<BreakableObjectFilter>("BreakableObjectFilter");
    types.Register<ToolInfoDialog>("ToolInfoDialog");
    types.Register<ReachWeaponLevelDialog>("ReachWeaponLevelDialog");
    types.Register<DamagePowerupTimer>("DamagePowerupTimer");
}

}  // namespace game
