#include "expeditions/ExpeditionTypes.h"

#include "expeditions/chunks/ExpeditionChunk.h"
#include "expeditions/generation/ExpeditionLocationGenerator.h"
#include "expeditions/registries/LootUniqueItem.h"
#include "expeditions/scene/ExpeditionArriveTruck.h"
#include "expeditions/scene/ExpeditionOneWayTeleport.h"
#include "expeditions/scene/LastEnemiesWatchers.h"
#include "expeditions/scene/SpawnPointMarkers.h"

namespace game {

void RegisterExpeditionTypes(engine::TypeRegistry& types) {
    types.Register<ExpeditionChunk>("ExpeditionChunk");
    types.Register<LootUniqueItem>("LootUniqueItem");
    types.Register<ExpeditionLocationGenerator>("ExpeditionLocationGenerator");
    types.Register<ExpeditionArriveTruck>("ExpeditionArriveTruck");
    types.Register<ResourceEquipmentChestSpawnPoint>("ResourceEquipmentChestSpawnPoint");
    types.Register<UniqueItemSpawnPoint>("UniqueItemSpawnPoint");
    types.Register<ExpeditionOneWayTeleportEnter>("ExpeditionOneWayTeleportEnter");
    types.Register<ExpeditionOneWayTeleportExit>("ExpeditionOneWayTeleportExit");
    types.Register<LastEnemiesAggro>("LastEnemiesAggro");
    types.Register<LastEnemiesWaypoints>("LastEnemiesWaypoints");
}

}  // namespace game
