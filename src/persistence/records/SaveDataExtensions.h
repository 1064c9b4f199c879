#pragma once

#include <string>
#include <vector>

#include "persistence/records/HubActionRecords.h"

namespace game {

// Lookups over the repairable buildings of a map. Nothing here saves; the caller saves the
// main record. A returned reference lives until the list next grows.
class SaveDataExtensions {
public:
    // The first entry of the building, appended when there is none.
    static RepairableBuildingData& GetBuildingWith(std::vector<RepairableBuildingData>& list,
                                                   const std::string& id);
    static RepairableBuildingData& AddNewOne(std::vector<RepairableBuildingData>& list,
                                             const std::string& id);
};

}  // namespace game
