/*
 * Ends a building's action for a claim, removing its waypoint while the action is still
 * unfinished; a null provider or manager skips only the waypoint step.
 */
#include "hub/buildings/BuildingClaim.h"

#include "foundation/contracts/hub/BuildingBehaviour.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {

void ClaimBuilding(BuildingBehaviour& building, IWaypointManagerProvider* waypointManagerProvider) {
    if (IWaypointManager* waypoints = waypointManagerProvider != nullptr
                                          ? waypointManagerProvider->WaypointManager()
                                          : nullptr) {
        waypoints->RemoveWaypoint(building.Id, true);
    }
    building.FinishAction();
}

}  // namespace game
