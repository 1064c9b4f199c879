/*
 * Enters the hub's NPC, radio and door component classes into the engine's type registry, each
 * under a text key equal to its class name. It is one of the groups that RegisterHubTypes calls
 * with the same registry, and it does nothing but add rows. Register is a template, so each row
 * instantiates code for its class, and the include list above has to supply that class.
 */
#include "hub/HubTypeGroups.h"

#include "engine/schema/TypeRegistry.h"
#include "hub/buildings/BuildingVisibilityByObjective.h"
#include "hub/buildings/CourierRoomDoorHandler.h"
#include "hub/buildings/EmitExpeditionButtonParticleOnAssemble.h"
#include "hub/buildings/MerchantDoorBehaviour.h"
#include "hub/buildings/PlumbingDoorAnimation.h"
#include "hub/buildings/RadioClaimAnimation.h"
#include "hub/buildings/RepairableResourceConverterAnimation.h"
#include "hub/buildings/TeleportPlayerOnAssembleComplete.h"
#include "hub/npcs/CaptiveNpcEncounter.h"
#include "hub/npcs/ClickNpcSpeechBubbleObjective.h"
#include "hub/npcs/ConfiguredNpcSequence.h"
#include "hub/npcs/CourierNpcSequence.h"
#include "hub/npcs/EnhancerSpeechBubbleResourceReward.h"
#include "hub/npcs/MachinistPopupHandler.h"
#include "hub/npcs/Npc.h"
#include "hub/npcs/NpcAnimations.h"
#include "hub/npcs/NpcCourierSequenceElement.h"
#include "hub/npcs/NpcEncounterChunkInit.h"
#include "hub/npcs/NpcHermitTeleportSequenceElement.h"
#include "hub/npcs/NpcHubAnimations.h"
#include "hub/npcs/NpcRescueEncounter.h"
#include "hub/npcs/NpcRescueHubInit.h"
#include "hub/npcs/NpcSequenceElementKinds.h"
#include "hub/npcs/NpcSequenceElementSpeechBubbleTitleAndButton.h"
#include "hub/npcs/NpcSequenceSpeechBubbleKinds.h"
#include "hub/npcs/NpcZombieEncounter.h"
#include "hub/npcs/PilotSpeechBubbleActions.h"
#include "hub/npcs/RescueNpcWidget.h"
#include "hub/npcs/ScavengerBeforeRescueHandler.h"
#include "hub/npcs/ScavengerGunHandler.h"
#include "hub/npcs/ScavengerNpc.h"
#include "hub/npcs/ScavengerPopupHandler.h"
#include "hub/npcs/ScavengersHugSequence.h"
#include "hub/npcs/ScientistFloatingExpandingWidget.h"
#include "hub/npcs/ScientistSpeechBubbleGrantTravel.h"
#include "hub/npcs/SetObjectsActiveOnSequenceDestinationReached.h"
#include "hub/radio/RadioButton.h"
#include "hub/radio/RadioFloatingWidgets.h"
#include "hub/radio/RadioStationContacts.h"
#include "hub/radio/RadioStationDialog.h"

namespace game {

// The keys are typed by hand, so renaming a class does not rename its key; the two have to be kept
// in step. A key appears once in this list, and a new row should keep it so.
void RegisterHubNpcTypes(engine::TypeRegistry& types) {
    types.Register<Npc>("Npc");
    types.Register<ScavengerNpc>("ScavengerNpc");
    types.Register<ScavengerBeforeRescueHandler>("ScavengerBeforeRescueHandler");
    types.Register<ScavengerGunHandler>("ScavengerGunHandler");
    types.Register<ScavengersHugSequence>("ScavengersHugSequence");
    types.Register<NpcAnimations>("NpcAnimations");
    types.Register<CaptiveNpcEncounter>("CaptiveNpcEncounter");
    types.Register<NpcZombieEncounter>("NpcZombieEncounter");
    types.Register<NpcEncounterChunkInit>("NpcEncounterChunkInit");
    types.Register<NpcRescueEncounter>("NpcRescueEncounter");
    types.Register<NpcRescueHubInit>("NpcRescueHubInit");
    types.Register<RescueNpcWidget>("RescueNpcWidget");
    types.Register<ScavengerPopupHandler>("ScavengerPopupHandler");
    types.Register<MachinistPopupHandler>("MachinistPopupHandler");
    types.Register<NpcHubAnimations>("NpcHubAnimations");
    // This sequence element has a header of its own name, unlike the enhancer, guards, pilot and
    // hermit elements below.
    types.Register<NpcCourierSequenceElement>("NpcCourierSequenceElement");
    // Registered as a type in its own right, next to the more specific elements. No included
    // header bears its exact name; it arrives through one of the others.
    types.Register<NpcSequenceElement>("NpcSequenceElement");
    types.Register<CourierNpcSequence>("CourierNpcSequence");
    // The enhancer, guards, hermit and pilot sequences have no header named after them, while the
    // courier's does. Look for them in the shared sequence headers before adding a new include.
    types.Register<EnhancerNpcSequence>("EnhancerNpcSequence");
    types.Register<GuardsNpcSequence>("GuardsNpcSequence");
    types.Register<HermitNpcSequence>("HermitNpcSequence");
    types.Register<PilotNpcSequence>("PilotNpcSequence");
    // These four elements also come from a shared header, so removing an include that seems unused
    // by name can break these rows.
    types.Register<NpcEnhancerSequenceElement>("NpcEnhancerSequenceElement");
    types.Register<NpcGuardsSequenceElement>("NpcGuardsSequenceElement");
    types.Register<NpcPilotSequenceElement>("NpcPilotSequenceElement");
    types.Register<NpcHermitSequenceElement>("NpcHermitSequenceElement");
    // The class starts with a capital NPC where its neighbours use Npc, and the key repeats that
    // spelling exactly. A key written as "NpcHermit..." would be a different string.
    types.Register<NPCHermitTeleportWithVFXOnCompleteSequenceElement>(
        "NPCHermitTeleportWithVFXOnCompleteSequenceElement");
    types.Register<SetObjectsActiveOnSequenceDestinationReached>(
        "SetObjectsActiveOnSequenceDestinationReached");
    types.Register<NpcSequenceElementSpeechBubbleTitleAndButton>(
        "NpcSequenceElementSpeechBubbleTitleAndButton");
    // The button and the text-and-icon bubbles have no header of their own name, unlike the
    // title-and-button bubble just above.
    types.Register<NpcSequenceElementSpeechBubbleButton>("NpcSequenceElementSpeechBubbleButton");
    types.Register<NpcSequenceElementSpeechBubbleTextAndIcon>(
        "NpcSequenceElementSpeechBubbleTextAndIcon");
    // Both pilot actions are separate classes with separate keys, though no included header is
    // named after either.
    types.Register<PilotGiveMapAction>("PilotGiveMapAction");
    types.Register<PilotLookMapAction>("PilotLookMapAction");
    types.Register<ClickNpcSpeechBubbleObjective>("ClickNpcSpeechBubbleObjective");
    types.Register<EnhancerSpeechBubbleResourceReward>("EnhancerSpeechBubbleResourceReward");
    types.Register<ScientistSpeechBubbleGrantTravel>("ScientistSpeechBubbleGrantTravel");
    types.Register<RadioButton>("RadioButton");
    types.Register<RadioStationDialog>("RadioStationDialog");
    // One row for each of the seven radio contacts. A further contact class needs its own row
    // here, as registering one class does not register its siblings.
    types.Register<RadioStationContactScavengers>("RadioStationContactScavengers");
    types.Register<RadioStationContactCourier>("RadioStationContactCourier");
    types.Register<RadioStationContactEnhancer>("RadioStationContactEnhancer");
    types.Register<RadioStationContactMachinist>("RadioStationContactMachinist");
    types.Register<RadioStationContactMechanic>("RadioStationContactMechanic");
    types.Register<RadioStationContactMerchant>("RadioStationContactMerchant");
    types.Register<RadioStationContactTrader>("RadioStationContactTrader");
    // This widget and the next two share a header, while the scientist's widget after them has its
    // own.
    types.Register<RadioStationFloatingExpandingWidget>("RadioStationFloatingExpandingWidget");
    types.Register<CourierFloatingExpandingWidget>("CourierFloatingExpandingWidget");
    types.Register<ScavengerFloatingInfoWidget>("ScavengerFloatingInfoWidget");
    types.Register<ScientistFloatingExpandingWidget>("ScientistFloatingExpandingWidget");
    // From here on the classes come from the hub's buildings folder. They are registered in this
    // group and not in RegisterHubTypes, where many other building classes stand.
    types.Register<RadioClaimAnimation>("RadioClaimAnimation");
    types.Register<EmitExpeditionButtonParticleOnAssemble>(
        "EmitExpeditionButtonParticleOnAssemble");
    types.Register<CourierRoomDoorHandler>("CourierRoomDoorHandler");
    types.Register<PlumbingDoorAnimation>("PlumbingDoorAnimation");
    types.Register<BuildingVisibilityByObjective>("BuildingVisibilityByObjective");
    types.Register<MerchantDoorBehaviour>("MerchantDoorBehaviour");
    types.Register<TeleportPlayerOnAssembleComplete>("TeleportPlayerOnAssembleComplete");
    types.Register<RepairableResourceConverterAnimation>("RepairableResourceConverterAnimation");
}

}  // namespace game
