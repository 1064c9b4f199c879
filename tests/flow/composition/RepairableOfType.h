#pragma once

#include <stdexcept>
#include <string>

#include "hub/buildings/IRepairableFacade.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"

namespace game {

// The scene's repairable building of that type; a scene without one fails the test loudly.
inline RepairableBuildingBehaviour& RepairableOfType(IRepairableFacade& repairables,
                                                     RepairableBuildingType type) {
    RepairableBuildingBehaviour* building = repairables.Registry().Get(type);
    if (building == nullptr) {
        throw std::logic_error("the camp has no repairable building of type " +
                               std::to_string(static_cast<int>(type)));
    }
    return *building;
}

}  // namespace game
