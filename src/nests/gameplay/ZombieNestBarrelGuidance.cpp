#include "engine/scene/Transform.h"
#include "nests/gameplay/ZombieNestBarrelsWaypointsService.h"
#include "nests/gameplay/ZombieNestWaypointArrowService.h"
#include "nests/run/IZombieNestBarrel.h"
#include "nests/run/IZombieNestBarrelsRegistry.h"
#include "world/services/IWorldObjectsService.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {

ZombieNestBarrelsWaypointsService::ZombieNestBarrelsWaypointsService(
    IWaypointManagerProvider& waypointManagerProvider, IZombieNestBarrelsRegistry& barrelsRegistry)
    : waypointManagerProvider_(waypointManagerProvider), barrelsRegistry_(barrelsRegistry) {
    subscriptions_.Add(barrelsRegistry_.OnBarrelRegistered(),
                       [this](IZombieNestBarrel&) { UpdateWaypoint(); });
    subscriptions_.Add(barrelsRegistry_.OnBarrelUnregistered(),
                       [this](IZombieNestBarrel&) { UpdateWaypoint(); });
}

void ZombieNestBarrelsWaypointsService::UpdateWaypoint() {
    IWaypointManager* manager = waypointManagerProvider_.WaypointManager();
    if (manager == nullptr) {
        return;
    }
    manager->RemoveWaypoints(WaypointType::ZombieNestBarrel, false);
    if (IZombieNestBarrel* next = barrelsRegistry_.NextBarrel()) {
        manager->AddWaypoint(next->Guid(), &next->BarrelTransform(), WaypointType::ZombieNestBarrel,
                             nullptr, true);
    }
}

ZombieNestWaypointArrowService::ZombieNestWaypointArrowService(
    IZombieNestBarrelsRegistry& barrelsRegistry, IWaypointArrowService& waypointArrowService)
    : barrelsRegistry_(barrelsRegistry), waypointArrowService_(waypointArrowService) {
    subscriptions_.Add(barrelsRegistry_.OnBarrelRegistered(),
                       [this](IZombieNestBarrel&) { UpdateTarget(); });
    subscriptions_.Add(barrelsRegistry_.OnBarrelUnregistered(),
                       [this](IZombieNestBarrel&) { UpdateTarget(); });
}

void ZombieNestWaypointArrowService::UpdateTarget() {
    if (IZombieNestBarrel* next = barrelsRegistry_.NextBarrel()) {
        waypointArrowService_.SetTarget(&next->BarrelTransform());
    } else {
        waypointArrowService_.ResetTarget();
    }
}

}  // namespace game
