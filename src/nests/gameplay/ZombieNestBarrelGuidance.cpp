/*
 * Keeps the player's guidance on the next barrel of the nest. The shared base listens to the
 * registry and, at each registration or removal, asks it for the next barrel and hands that to
 * FollowNextBarrel. One subclass turns it into a waypoint, the other into the target of an arrow;
 * null clears either.
 */
#include "engine/scene/Transform.h"
#include "nests/gameplay/ZombieNestBarrelsWaypointsService.h"
#include "nests/gameplay/ZombieNestWaypointArrowService.h"
#include "nests/run/IZombieNestBarrel.h"
#include "nests/run/IZombieNestBarrelsRegistry.h"
#include "world/services/IWorldObjectsService.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {

ZombieNestNextBarrelFollower::ZombieNestNextBarrelFollower(
    IZombieNestBarrelsRegistry& barrelsRegistry)
    : barrelsRegistry_(barrelsRegistry) {
    // The barrel in the event is ignored, since the next one may be another. Update is not called
    // here: FollowNextBarrel belongs to the subclass, which is not built yet.
    subscriptions_.Add(barrelsRegistry_.OnBarrelRegistered(),
                       [this](IZombieNestBarrel&) { Update(); });
    subscriptions_.Add(barrelsRegistry_.OnBarrelUnregistered(),
                       [this](IZombieNestBarrel&) { Update(); });
}

void ZombieNestNextBarrelFollower::Update() {
    FollowNextBarrel(barrelsRegistry_.NextBarrel());
}

ZombieNestBarrelsWaypointsService::ZombieNestBarrelsWaypointsService(
    IWaypointManagerProvider& waypointManagerProvider, IZombieNestBarrelsRegistry& barrelsRegistry)
    : ZombieNestNextBarrelFollower(barrelsRegistry),
      waypointManagerProvider_(waypointManagerProvider) {}

void ZombieNestBarrelsWaypointsService::FollowNextBarrel(IZombieNestBarrel* next) {
    IWaypointManager* manager = waypointManagerProvider_.WaypointManager();
    // Without a manager this change is dropped, and the waypoint is set only at a later registry
    // event.
    if (manager == nullptr) {
        return;
    }
    // Removed first, so going from one barrel to the next does not leave the old one marked.
    manager->RemoveWaypoints(WaypointType::ZombieNestBarrel, false);
    if (next != nullptr) {
        manager->AddWaypoint(next->Guid(), &next->BarrelTransform(), WaypointType::ZombieNestBarrel,
                             nullptr, true);
    }
}

ZombieNestWaypointArrowService::ZombieNestWaypointArrowService(
    IZombieNestBarrelsRegistry& barrelsRegistry, IWaypointArrowService& waypointArrowService)
    : ZombieNestNextBarrelFollower(barrelsRegistry), waypointArrowService_(waypointArrowService) {}

void ZombieNestWaypointArrowService::FollowNextBarrel(IZombieNestBarrel* next) {
    if (next != nullptr) {
        waypointArrowService_.SetTarget(&next->BarrelTransform());
    } else {
        waypointArrowService_.ResetTarget();
    }
}

}  // namespace game
