#pragma once

#include <vector>

#include "engine/scene/World.h"
#include "hub/buildings/ActionProgressFloatingInfo.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/buildings/IRepairableFacade.h"

namespace game::session_test {

// The loaded camp hub's camp, as its registry holds it; none outside the camp.
inline CampBehaviour* CampOf(IRepairableFacade& repairables) {
    return dynamic_cast<CampBehaviour*>(repairables.Registry().Get(RepairableBuildingType::Camp));
}

// The active progress panels that float over the building.
inline std::vector<ActionProgressFloatingInfo*> PanelsOver(engine::World& world,
                                                           const BuildingBehaviour& building) {
    std::vector<ActionProgressFloatingInfo*> panels;
    for (auto* panel : world.FindObjectsOfType<ActionProgressFloatingInfo>(false)) {
        if (panel->Target() == &building) {
            panels.push_back(panel);
        }
    }
    return panels;
}

}  // namespace game::session_test
