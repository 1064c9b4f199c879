/*
 * Registers the waypoint components, and ScreenshotMaker with them, under text names in the type
 * registry it is given.
 */
#include "engine/schema/TypeRegistry.h"
#include "world/WorldTypeGroups.h"
#include "world/services/ScreenshotMaker.h"
#include "world/waypoints/HideUnderWaypoint.h"
#include "world/waypoints/WaypointArrow.h"
#include "world/waypoints/WaypointManager.h"
#include "world/waypoints/WaypointTracker.h"

namespace game {

void RegisterWaypointTypes(engine::TypeRegistry& types) {
    // The names are written by hand, so renaming a class leaves its registered name unchanged.
    types.Register<WaypointManager>("WaypointManager");
    types.Register<WaypointTracker>("WaypointTracker");
    types.Register<HideUnderWaypoint>("HideUnderWaypoint");
    types.Register<WaypointArrow>("WaypointArrow");
    types.Register<ScreenshotMaker>("ScreenshotMaker");
}

}  // namespace game
