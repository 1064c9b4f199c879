/*
 * Defines the destructors of both waypoint interfaces and the provider out of line.
 */
#include "world/waypoints/WaypointManagerProvider.h"

namespace game {

IWaypointManager::~IWaypointManager() = default;
IWaypointManagerProvider::~IWaypointManagerProvider() = default;
WaypointManagerProvider::~WaypointManagerProvider() = default;

}  // namespace game
