#pragma once

#include <string>
#include <vector>

#include "foundation/contracts/hub/RepairableBuildingType.h"

namespace game {

class RepairableBuildingBehaviour;

// The repairable buildings of the loaded scene, in registration order, no duplicates; emptied
// whenever a scene change starts, so buildings of a scene being left are never returned.
class IRepairableRegistryService {
public:
    virtual ~IRepairableRegistryService() = default;
    virtual const std::vector<RepairableBuildingBehaviour*>& RepairableBuildings() const = 0;
    virtual void RegisterRepairableBuilding(RepairableBuildingBehaviour& building) = 0;
    virtual void UnregisterRepairableBuilding(RepairableBuildingBehaviour& building) = 0;
    // The first registered building of the type, or nullptr.
    virtual RepairableBuildingBehaviour* Get(RepairableBuildingType type) const = 0;
};

// Repairable buildings asked about without holding scene objects: whether one is assembled
// (claimed) on any hub map, and the current scene's registry.
class IRepairableFacade {
public:
    virtual ~IRepairableFacade() = default;
    virtual IRepairableRegistryService& Registry() = 0;
    // Through the fixed GUID of the type; a type without one is logged and answers false.
    virtual bool IsAssembledOnAnyMap(RepairableBuildingType type) = 0;
    // Some map's record of the GUID is claimed.
    virtual bool IsAssembledOnAnyMap(const std::string& buildingGuid) = 0;
};

}  // namespace game
