/*
 * Enters the map screens, their buttons and level widgets, and the map's scene objects into the
 * type registry it is handed. RegisterExpeditionTypes calls it first of the three groups and
 * passes its own registry on, so the entries end up beside those of the other groups. It holds no
 * state and only adds names.
 */
#include "expeditions/ExpeditionTypeGroups.h"

#include "engine/schema/TypeRegistry.h"
#include "expeditions/generation/ExpeditionLocationGenerator.h"
#include "expeditions/map/CombatPowerWidget.h"
#include "expeditions/map/ExpeditionMapAreaInfoWidget.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/ExpeditionMapHubInfoWidget.h"
#include "expeditions/map/ExpeditionMapHubWidget.h"
#include "expeditions/map/ExpeditionMapZoneWidget.h"
#include "expeditions/map/buttons/ExpandableExpeditionsButton.h"
#include "expeditions/map/buttons/ExpandableTravelButton.h"
#include "expeditions/map/buttons/ExpeditionMapButton.h"
#include "expeditions/map/buttons/ExpeditionRepairableButtonWidget.h"
#include "expeditions/map/buttons/ExpeditionUniqueItemButtonWidget.h"
#include "expeditions/map/levels/ExpeditionLevelObjectiveWidget.h"
#include "expeditions/map/levels/ExpeditionZoneLevelWidget.h"
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"
#include "expeditions/scene/ExpeditionArriveTruck.h"
#include "expeditions/scene/ExpeditionOneWayTeleport.h"
#include "expeditions/scene/ExploderIntroduction.h"
#include "expeditions/scene/LastEnemiesWatchers.h"
#include "expeditions/scene/SpawnPointMarkers.h"
#include "expeditions/scene/SpitterIntroduction.h"
#include "expeditions/ui/LootBadges.h"

namespace game {

// The strings match the class names one for one but are not derived from them, so a rename in C++
// has to be weighed against the name already registered.
void RegisterExpeditionMapTypes(engine::TypeRegistry& types) {
    // ExpeditionTypes.cpp includes the loot badge header as well and enters other widgets, so
    // check both lists before adding a badge.
    types.Register<VipBadgeWidget>("VipBadgeWidget");
    types.Register<ExpeditionLocationGenerator>("ExpeditionLocationGenerator");
    types.Register<ExpeditionArriveTruck>("ExpeditionArriveTruck");
    types.Register<SpitterIntroduction>("SpitterIntroduction");
    types.Register<ExploderIntroduction>("ExploderIntroduction");
    types.Register<ExpeditionMapDialog>("ExpeditionMapDialog");
    types.Register<CombatPowerWidget>("CombatPowerWidget");
    types.Register<ExpeditionMapZoneWidget>("ExpeditionMapZoneWidget");
    types.Register<ExpeditionMapHubWidget>("ExpeditionMapHubWidget");
    types.Register<ExpeditionMapAreaInfoWidget>("ExpeditionMapAreaInfoWidget");
    types.Register<ExpeditionMapHubInfoWidget>("ExpeditionMapHubInfoWidget");
    types.Register<ExpeditionZoneLevelsDialog>("ExpeditionZoneLevelsDialog");
    types.Register<ExpeditionZoneLevelWidget>("ExpeditionZoneLevelWidget");
    types.Register<ExpeditionLevelObjectiveWidget>("ExpeditionLevelObjectiveWidget");
    // The general map button and the more specific ones below are entered separately, as one call
    // registers one type.
    types.Register<ExpeditionMapButton>("ExpeditionMapButton");
    types.Register<ExpandableTravelButton>("ExpandableTravelButton");
    types.Register<ExpandableExpeditionsButton>("ExpandableExpeditionsButton");
    types.Register<ExpeditionUniqueItemButtonWidget>("ExpeditionUniqueItemButtonWidget");
    types.Register<ExpeditionRepairableButtonWidget>("ExpeditionRepairableButtonWidget");
    // Both spawn point markers are types of their own, so a new kind of marker needs another line
    // here.
    types.Register<ResourceEquipmentChestSpawnPoint>("ResourceEquipmentChestSpawnPoint");
    types.Register<UniqueItemSpawnPoint>("UniqueItemSpawnPoint");
    // The two ends of the one-way teleport are distinct types, and each end needs its entry.
    types.Register<ExpeditionOneWayTeleportEnter>("ExpeditionOneWayTeleportEnter");
    types.Register<ExpeditionOneWayTeleportExit>("ExpeditionOneWayTeleportExit");
    // LastEnemiesWaypoints is entered by the boss group, not here.
    types.Register<LastEnemiesAggro>("LastEnemiesAggro");
}

}  // namespace game
