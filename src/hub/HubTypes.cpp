/*
 * The entry point for registering the hub's component classes: one call with a registry enters the
 * scenes, map, scavenger, dialog and building classes listed here, then hands the same registry to
 * three group functions for the rest. Each row ties a class to a text key equal to its name. The
 * groups live in their own source files, which spreads the template instantiation and the includes
 * over several compilation units.
 */
#include "hub/HubTypes.h"

#include "hub/HubTypeGroups.h"
#include "hub/MapTraderInfo.h"
#include "hub/NpcMachinistAnimations.h"
#include "hub/airport/AirportHubScene.h"
#include "hub/buildings/ActionProgressFloatingInfo.h"
#include "hub/buildings/BridgeActionOnAssemble.h"
#include "hub/buildings/ClaimDialog.h"
#include "hub/buildings/GiveResourceOnAssemble.h"
#include "hub/buildings/MoveNpcOnAssemble.h"
#include "hub/buildings/OfferAtBrokenBuilding.h"
#include "hub/buildings/RepairableBuildingAnimation.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/buildings/RequiredObjectiveInteraction.h"
#include "hub/buildings/ResourceConverterBehaviour.h"
#include "hub/buildings/ShowComingSoonDialogOnAssemble.h"
#include "hub/buildings/TurnLightOnAssemble.h"
#include "hub/camp/CampHubScene.h"
#include "hub/dialogs/LeaveAreaDialog.h"
#include "hub/dialogs/RepairDialog.h"
#include "hub/dialogs/RepairItemWidget.h"
#include "hub/dialogs/SmallWidgetsDialog.h"
#include "hub/island/WendriksIslandHubScene.h"
#include "hub/maps/MapButton.h"
#include "hub/maps/MapInterestPointCamp.h"
#include "hub/maps/MapInterestPointGates.h"
#include "hub/maps/MapInterestPointProduce.h"
#include "hub/maps/MapInterestPointRepairableBuilding.h"
#include "hub/maps/MapProgressWidget.h"
#include "hub/maps/MapResourceConverter.h"
#include "hub/maps/MapResourceInfoWidget.h"
#include "hub/scavengers/ScavengersBikeSequence.h"
#include "hub/scavengers/ScavengersBikeSkin.h"
#include "hub/scavengers/ScavengersInfoWidget.h"
#include "hub/scavengers/ui/FocusResourceWidget.h"
#include "hub/scavengers/ui/ScavengeClaimWidget.h"
#include "hub/scavengers/ui/ScavengeInProgressWidget.h"
#include "hub/scavengers/ui/ScavengersDialog.h"
#include "hub/scavengers/ui/ScavengersIdleLootButton.h"
#include "hub/scavengers/ui/ScavengersIdleLootWidget.h"
#include "hub/scavengers/ui/ScavengersItemFindWidget.h"
#include "hub/scavengers/ui/ScavengersLevelWidget.h"
#include "hub/scavengers/ui/ScavengersLootPage.h"
#include "hub/scavengers/ui/ScavengersStartUpgradeWidget.h"
#include "hub/scavengers/ui/ScavengersUnlockExpeditionWidget.h"
#include "hub/scavengers/ui/ScavengersUpgradeClaimWidget.h"
#include "hub/scavengers/ui/ScavengersUpgradeInProgressWidget.h"
#include "hub/scavengers/ui/ScavengersUpgradePage.h"
#include "hub/scavengers/ui/StartScavengeWidget.h"
#include "hub/scavengers/ui/TentPreviewWidget.h"
#include "hub/tutorial/TutorialAreaGatesTrigger.h"
#include "hub/tutorial/TutorialTruckIntroductionSteps.h"

namespace game {

// The compiler checks the class in the angle brackets but not the text beside it: a misspelt key
// still builds. No key occurs twice in this list; before adding one, look through the group
// functions as well.
void RegisterHubTypes(engine::TypeRegistry& types) {
    // The three hub scene classes are registered like any other component; a new hub scene needs a
    // row here too.
    types.Register<CampHubScene>("CampHubScene");
    types.Register<AirportHubScene>("AirportHubScene");
    types.Register<WendriksIslandHubScene>("WendriksIslandHubScene");
    // Registered here although most other NPC classes are in RegisterHubNpcTypes, so search both
    // lists before adding a row for an NPC class.
    types.Register<NpcMachinistAnimations>("NpcMachinistAnimations");
    types.Register<ScavengersBikeSequence>("ScavengersBikeSequence");
    types.Register<ScavengersBikeSkin>("ScavengersBikeSkin");
    types.Register<ScavengersInfoWidget>("ScavengersInfoWidget");
    // No included header is named after the tooltip; it comes in with another one, so its row
    // depends on an include that does not show it.
    types.Register<ScavengersTooltip>("ScavengersTooltip");
    // A map class among the scavenger rows: the list is not strictly sorted by folder, so search
    // by name and not by position.
    types.Register<MapButton>("MapButton");
    types.Register<FocusResourceWidget>("FocusResourceWidget");
    types.Register<ScavengeClaimWidget>("ScavengeClaimWidget");
    types.Register<ScavengeInProgressWidget>("ScavengeInProgressWidget");
    types.Register<ScavengersDialog>("ScavengersDialog");
    types.Register<ScavengersIdleLootButton>("ScavengersIdleLootButton");
    types.Register<ScavengersIdleLootWidget>("ScavengersIdleLootWidget");
    types.Register<ScavengersItemFindWidget>("ScavengersItemFindWidget");
    types.Register<TentPreviewWidget>("TentPreviewWidget");
    types.Register<ScavengersLevelWidget>("ScavengersLevelWidget");
    types.Register<ScavengersLootPage>("ScavengersLootPage");
    types.Register<ScavengersStartUpgradeWidget>("ScavengersStartUpgradeWidget");
    types.Register<ScavengersUnlockExpeditionWidget>("ScavengersUnlockExpeditionWidget");
    types.Register<ScavengersUpgradeClaimWidget>("ScavengersUpgradeClaimWidget");
    types.Register<ScavengersUpgradeInProgressWidget>("ScavengersUpgradeInProgressWidget");
    types.Register<ScavengersUpgradePage>("ScavengersUpgradePage");
    types.Register<StartScavengeWidget>("StartScavengeWidget");
    types.Register<MapResourceInfoWidget>("MapResourceInfoWidget");
    // The interest point kinds are separate classes with a row each; the gates one stands apart, a
    // few rows below.
    types.Register<MapInterestPointCamp>("MapInterestPointCamp");
    types.Register<MapInterestPointRepairableBuilding>("MapInterestPointRepairableBuilding");
    types.Register<MapInterestPointProduce>("MapInterestPointProduce");
    types.Register<MapResourceConverter>("MapResourceConverter");
    types.Register<MapProgressWidget>("MapProgressWidget");
    // This class, the static NPC info and the player icon have no header of their own name. They
    // come through the other map headers, so dropping one of those can break a row that seems
    // unrelated.
    types.Register<MapConverterProgressWidget>("MapConverterProgressWidget");
    types.Register<MapStaticNpcInfo>("MapStaticNpcInfo");
    types.Register<MapTraderInfo>("MapTraderInfo");
    types.Register<MapPlayerIcon>("MapPlayerIcon");
    types.Register<MapInterestPointGates>("MapInterestPointGates");
    types.Register<RepairableBuildingBehaviour>("RepairableBuildingBehaviour");
    types.Register<ClaimDialog>("ClaimDialog");
    types.Register<RepairDialog>("RepairDialog");
    types.Register<SmallWidgetsDialog>("SmallWidgetsDialog");
    types.Register<LeaveAreaDialog>("LeaveAreaDialog");
    // The two tutorial classes here concern the area gates and the truck; the guidance classes
    // from the same folder are registered in RegisterHubToolTypes.
    types.Register<TutorialAreaGatesTrigger>("TutorialAreaGatesTrigger");
    types.Register<TutorialTruckIntroductionSteps>("TutorialTruckIntroductionSteps");
    // A second repair dialog with its own key, though no header in the list is named after it.
    types.Register<UniqueItemRepairDialog>("UniqueItemRepairDialog");
    types.Register<RepairItemWidget>("RepairItemWidget");
    types.Register<ActionProgressFloatingInfo>("ActionProgressFloatingInfo");
    types.Register<RepairableBuildingAnimation>("RepairableBuildingAnimation");
    types.Register<GiveResourceOnAssemble>("GiveResourceOnAssemble");
    types.Register<RequiredObjectiveInteraction>("RequiredObjectiveInteraction");
    types.Register<ResourceConverterBehaviour>("ResourceConverterBehaviour");
    types.Register<ShowComingSoonDialogOnAssemble>("ShowComingSoonDialogOnAssemble");
    types.Register<TurnLightOnAssemble>("TurnLightOnAssemble");
    // The train and the bunker generator are registered as classes of their own beside
    // RepairableBuildingBehaviour. Neither has a header of its own name above.
    types.Register<TrainRepairableBehaviour>("TrainRepairableBehaviour");
    types.Register<BunkerGeneratorBehaviour>("BunkerGeneratorBehaviour");
    types.Register<BridgeActionOnAssemble>("BridgeActionOnAssemble");
    types.Register<MoveNpcOnAssemble>("MoveNpcOnAssemble");
    // The machinist and mechanic variants each need a row besides MoveNpcOnAssemble, because a row
    // registers just the class it names. Only MoveNpcOnAssemble has a header named after it.
    types.Register<MoveMachinistOnAssemble>("MoveMachinistOnAssemble");
    types.Register<MoveMechanicOnAssemble>("MoveMechanicOnAssemble");
    // The groups add to the same registry, after the rows above. Nothing else in this function
    // reaches their classes, so leaving out a call would leave that whole group unregistered. A
    // further group needs a declaration in HubTypeGroups.h and a call here.
    RegisterHubNpcTypes(types);
    RegisterHubVehicleTypes(types);
    RegisterHubToolTypes(types);
}

}  // namespace game
