#pragma once

namespace game {

class BuildingBehaviour;
class IWaypointManagerProvider;

// A claim from a dialog or a panel: the building's waypoint goes (when the scene has a waypoint
// manager), then the building finishes its action.
void ClaimBuilding(BuildingBehaviour& building, IWaypointManagerProvider* waypointManagerProvider);

}  // namespace game
