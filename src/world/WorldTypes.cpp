/*
 * Makes the world's components known to a type registry under the names that templates and scene
 * files use for them. RegisterWorldTypes is the single entry point: it registers the types listed
 * here, then calls the waypoint and compass groups, which are kept apart so that this unit does
 * not instantiate their schemas as well. The mesh renderer is an engine type, so its schema is
 * described here by a free function, whereas a game component such as UniqueId describes itself in
 * a static member.
 */
#include "world/WorldTypes.h"
#include "world/WorldTypeGroups.h"
#include "world/navigation/RecalculateNavmeshGloballyOnObjectiveCompleted.h"
#include "world/navigation/RequestNavigationRescanAfterModularPopupAnimations.h"
#include "world/navigation/RequestNavigationRescanOnDefendZoneComplete.h"
#include "world/navigation/RequestNavigationRescanOnObjectiveCompleted.h"

#include "engine/render/MaterialSlotsField.h"
#include "engine/render/MeshRenderer.h"
#include "world/actors/UniqueId.h"
#include "world/destructibles/DeflateVfx.h"
#include "world/destructibles/DisableOnResourcesDestroyed.h"
#include "world/destructibles/EnableOnResourcesDestroyed.h"
#include "world/destructibles/NpcEncounterResource.h"
#include "world/destructibles/PanCameraOnResourcesDestroyed.h"
#include "world/destructibles/PlayAnimationOnResourcesDestroyed.h"
#include "world/destructibles/PlayVfxOnResourcesDestroyed.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/destructibles/ResourceLootDropBehaviour.h"
#include "world/destructibles/ResourcePile.h"
#include "world/destructibles/ResourceRespawner.h"
#include "world/destructibles/ResourceZombieBox.h"
#include "world/destructibles/VfxOnHealthPercentage.h"
#include "world/lights/LightCutout.h"
#include "world/lights/LightDialog.h"
#include "world/lights/LightSource.h"
#include "world/lights/ObjectiveLights.h"
#include "world/map/BunkerMapChunk.h"
#include "world/map/HarvestSceneDataProvider.h"
#include "world/map/Map.h"
#include "world/map/MapChunk.h"
#include "world/props/BirdAnimations.h"
#include "world/props/BirdsInTrees.h"
#include "world/treasure/WorldProgress.h"
#include "world/triggers/BunkerEntraceWidget.h"
#include "world/triggers/CollisionTrigger.h"
#include "world/triggers/ConditionalAreaTrigger.h"
#include "world/triggers/DefendZone.h"
#include "world/triggers/EnableObjectsOnRotationStepSequence.h"
#include "world/triggers/EnemyTrigger.h"
#include "world/triggers/HubBridgeAreaTrigger.h"
#include "world/triggers/HubTruckAreaTrigger.h"
#include "world/triggers/Lift.h"
#include "world/triggers/NpcAreaTrigger.h"
#include "world/triggers/PlayerProximityTrigger.h"
#include "world/triggers/PlayerTrigger.h"
#include "world/triggers/RotationStepsSequence.h"
#include "world/triggers/SmallWidgetsTrigger.h"
#include "world/triggers/TeleportTrigger.h"

// A world object's mesh is chosen by its code (a resource's health); files name only its
// materials. Files refer to it as a renderer (a horde's variations list theirs).
namespace engine {
// Stands in the engine namespace because that is where argument-dependent lookup searches for a
// call that passes a Schema<MeshRenderer>. Moved into game, it would no longer be found that way.
void Describe(Schema<MeshRenderer>& s) {
    // Declares the base type, so that a field which refers to a Renderer can accept a MeshRenderer
    // named in a file.
    s.Implements<Renderer>();
    // The material slots are the only data described, so a mesh cannot be set from a file.
    DescribeMaterialSlots(s);
}
}  // namespace engine

namespace game {

// Called without an argument, this fills the global registry; a caller that passes its own
// registry leaves the global one untouched by the calls made here. A new component needs its
// header above and a row here, or files cannot name it.
void RegisterWorldTypes(engine::TypeRegistry& types) {
    // Registered without its namespace: the name in files is the plain string, not the qualified
    // C++ type.
    types.Register<engine::MeshRenderer>("MeshRenderer");
    types.Register<Map>("Map");
    types.Register<LightSource>("LightSource");
    types.Register<LightCutout>("LightCutout");
    types.Register<LightDialog>("LightDialog");
    types.Register<ObjectiveLight>("ObjectiveLight");
    // Class and string are given separately, and the compiler checks only the class. A misspelled
    // string still builds and shows up only when a file's name is looked up. For the same reason,
    // renaming a class should leave its string alone unless the files change with it.
    types.Register<ActivateLightSourceWhenTargetObjectActive>(
        "ActivateLightSourceWhenTargetObjectActive");
    types.Register<BunkerDoorLight>("BunkerDoorLight");
    types.Register<MapChunk>("MapChunk");
    types.Register<BunkerMapChunk>("BunkerMapChunk");
    types.Register<HarvestSceneDataProvider>("HarvestSceneDataProvider");
    types.Register<ResourceBehaviour>("ResourceBehaviour");
    types.Register<ResourceLootDropBehaviour>("ResourceLootDropBehaviour");
    types.Register<ResourceRespawner>("ResourceRespawner");
    types.Register<ResourcePile>("ResourcePile");
    types.Register<ResourceZombieBox>("ResourceZombieBox");
    types.Register<NpcEncounterResource>("NpcEncounterResource");
    types.Register<DisableOnResourcesDestroyed>("DisableOnResourcesDestroyed");
    types.Register<PlayAnimationOnResourcesDestroyed>("PlayAnimationOnResourcesDestroyed");
    types.Register<EnableOnResourcesDestroyed>("EnableOnResourcesDestroyed");
    types.Register<PanCameraOnResourcesDestroyed>("PanCameraOnResourcesDestroyed");
    types.Register<PlayVfxOnResourcesDestroyed>("PlayVfxOnResourcesDestroyed");
    types.Register<DeflateVfx>("DeflateVfx");
    // This type and the next are registered one by one, since a file picks either the disabling or
    // the enabling behaviour by name.
    types.Register<DisableVfxOnHealthPercentage>("DisableVfxOnHealthPercentage");
    types.Register<EnableVfxOnHealthPercentage>("EnableVfxOnHealthPercentage");
    types.Register<BirdsInTrees>("BirdsInTrees");
    types.Register<BirdAnimations>("BirdAnimations");
    // Lets a file give an object its identifier text, the one field that the schema of UniqueId
    // describes. The object is entered in the actor repository under that text when it awakes.
    types.Register<UniqueId>("UniqueId");
    types.Register<CollisionTrigger>("CollisionTrigger");
    types.Register<EnemyTrigger>("EnemyTrigger");
    types.Register<PlayerProximityTrigger>("PlayerProximityTrigger");
    types.Register<PlayerTrigger>("PlayerTrigger");
    types.Register<WorldProgress>("WorldProgress");
    types.Register<TeleportTrigger>("TeleportTrigger");
    types.Register<SmallWidgetsTrigger>("SmallWidgetsTrigger");
    types.Register<BunkerEntraceWidget>("BunkerEntraceWidget");
    types.Register<ConditionalAreaTrigger>("ConditionalAreaTrigger");
    types.Register<HubBridgeAreaTrigger>("HubBridgeAreaTrigger");
    types.Register<HubTruckAreaTrigger>("HubTruckAreaTrigger");
    types.Register<NpcAreaTrigger>("NpcAreaTrigger");
    types.Register<DefendZone>("DefendZone");
    types.Register<RecalculateNavmeshGloballyOnObjectiveCompleted>(
        "RecalculateNavmeshGloballyOnObjectiveCompleted");
    types.Register<RequestNavigationRescanOnObjectiveCompleted>(
        "RequestNavigationRescanOnObjectiveCompleted");
    types.Register<RequestNavigationRescanOnDefendZoneComplete>(
        "RequestNavigationRescanOnDefendZoneComplete");
    types.Register<RequestNavigationRescanAfterModularPopupAnimations>(
        "RequestNavigationRescanAfterModularPopupAnimations");
    types.Register<Lift>("Lift");
    types.Register<RotationStepsSequence>("RotationStepsSequence");
    types.Register<EnableObjectsOnRotationStepSequence>("EnableObjectsOnRotationStepSequence");
    // The two groups are part of this call, so code that has called RegisterWorldTypes must not
    // call them again for the same registry. Their schemas are instantiated in the units that
    // define these functions.
    RegisterWaypointTypes(types);
    RegisterCompassTypes(types);
}

}  // namespace game
