/*
 * Pairs a building type with the list of resources that replaces its repair requirements;
 * RemoteGameConfig holds a list of these.
 */
#pragma once

#include <vector>

#include "config/balance/ResourceData.h"
#include "engine/schema/MemberField.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/hub/RepairableBuildingType.h"

namespace game {

// Remote replacement of a building's repair requirements.
struct RepairRequirementsOverride {
    // Stays at Default when the JSON entry names no building.
    RepairableBuildingType repairableBuildingType = RepairableBuildingType::Default;
    std::vector<ResourceData> requirements;

    static void Describe(engine::Schema<RepairRequirementsOverride>& schema);
};

}  // namespace game
