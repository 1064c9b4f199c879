/*
 * Finds a building's entry by a linear search and, failing that, appends one that is ready to use.
 */
#include "persistence/records/SaveDataExtensions.h"

namespace game {

RepairableBuildingData& SaveDataExtensions::GetBuildingWith(
    std::vector<RepairableBuildingData>& list, const std::string& id) {
    for (RepairableBuildingData& building : list) {
        if (building.buildingId == id) {
            return building;
        }
    }
    return AddNewOne(list, id);
}

RepairableBuildingData& SaveDataExtensions::AddNewOne(std::vector<RepairableBuildingData>& list,
                                                      const std::string& id) {
    RepairableBuildingData building;
    building.buildingId = id;
    // The action data must exist before the next line writes through it; the same id goes into
    // both levels.
    building.actionData = ActionData{};
    building.actionData->buildingId = id;
    // No check for an existing entry: calling this directly with a known id adds a second one,
    // which GetBuildingWith never reaches.
    list.push_back(std::move(building));
    return list.back();
}

}  // namespace game
