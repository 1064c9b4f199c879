/*
 * Spreads the scissors lift's completion across the maps of the main record in two passes: the
 * first reads the state, the second writes it to each entry of the lift.
 */
#include "persistence/migration/FixScissorsLiftsInMultipleMapDataMigrationStep.h"

#include "persistence/records/GameSaveDataV2.h"

namespace game {
namespace {

constexpr const char* SCISSORS_LIFT = "a05a9fef-f4d3-4bd4-9683-17c66e33b072";

bool IsScissorsLift(const RepairableBuildingData& building) {
    return building.buildingId == SCISSORS_LIFT;
}

}  // namespace

void FixScissorsLiftsInMultipleMapDataMigrationStep::Migrate() {
    const auto main = saveDataService_.LoadData<GameSaveDataV2>();
    // The last entry decides.
    bool completed = false;
    for (const auto& [mapType, map] : main->mapsData) {
        for (const RepairableBuildingData& building : map.repairableBuildingsData) {
            if (IsScissorsLift(building)) {
                // A later entry overwrites an earlier one, and one without actionData counts as
                // not completed. Completed then not completed gives false, and nothing is changed;
                // the reverse order gives true.
                completed = building.actionData && building.actionData->isCompleted;
            }
        }
    }
    if (!completed) {
        return;
    }
    for (auto& [mapType, map] : main->mapsData) {
        for (RepairableBuildingData& building : map.repairableBuildingsData) {
            if (IsScissorsLift(building)) {
                // An entry that never had an action gets a default one to carry the flag.
                if (!building.actionData) {
                    building.actionData = ActionData{};
                }
                building.actionData->isCompleted = true;
            }
        }
    }
}

}  // namespace game
