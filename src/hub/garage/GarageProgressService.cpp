/*
 * Moves the truck's level and visuals index inside the garage save record and announces the
 * changes. The record is fetched through Record() on each call, and the upper level limit comes
 * from the garage config. The record is written before the event is raised, so a listener that
 * reads back sees the new value.
 */
#include "hub/garage/GarageProgressService.h"

#include "config/IConfigsService.h"
#include "config/records/GarageConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/GarageSaveData.h"

namespace game {

std::shared_ptr<GarageSaveData> GarageProgressService::Record() {
    return saveDataService_.LoadData<GarageSaveData>();
}

// A missing config counts as zero levels, so a truck at 0 cannot step up and a positive saved
// level reads as 0.
int GarageProgressService::LevelCount() const {
    const auto config = configsService_.GarageConfig();
    return config != nullptr ? static_cast<int>(config->carLevels.size()) : 0;
}

void GarageProgressService::IncreaseVehicleLevel() {
    const auto record = Record();
    const int next = record->carCurrentLevel + 1;
    // The count itself is a legal level: with 5 configured levels, 4 steps to 5, and 5 stays put
    // without an event.
    if (next > LevelCount()) {
        return;
    }
    record->carCurrentLevel = next;
    auto& levels = record->carLevelData;
    // The cast comes before the subtraction, so an empty list gives -1 and nothing is indexed;
    // unsigned arithmetic would wrap to a huge bound.
    if (next < static_cast<int>(levels.size()) - 1) {
        levels[static_cast<std::size_t>(next)].carLevelObjectiveData.clear();
    }
    carLevelUpdated_.Raise(next);
}

void GarageProgressService::DecreaseVehicleLevel() {
    const auto record = Record();
    const int lower = record->carCurrentLevel - 1;
    if (lower < 0) {
        return;
    }
    record->carCurrentLevel = lower;
    // A lower level never touched has nothing to start over.
    if (lower < static_cast<int>(record->carLevelData.size())) {
        record->carLevelData[static_cast<std::size_t>(lower)].carLevelObjectiveData.clear();
    }
    carLevelUpdated_.Raise(lower);
}

int GarageProgressService::GetVehicleCurrentLevelIndex() {
    const auto record = Record();
    const int count = LevelCount();
    if (record->carCurrentLevel > count || record->carCurrentLevel < 0) {
        if (!outOfRangeLogged_) {
            outOfRangeLogged_ = true;
            engine::log::Error(
                "GarageSaveData: car level " + std::to_string(record->carCurrentLevel) +
                " is outside the garage's " + std::to_string(count) + " levels; it reads as " +
                std::to_string(record->carCurrentLevel < 0 ? 0 : count));
        }
        // The answer is clamped but not written back: with 5 levels, a saved 7 reads as 5 and a
        // saved -2 as 0.
        return record->carCurrentLevel < 0 ? 0 : count;
    }
    return record->carCurrentLevel;
}

void GarageProgressService::SetVehicleVisualsIndex(int index) {
    const auto record = Record();
    if (record->carCurrentVisuals == index) {
        return;
    }
    record->carCurrentVisuals = index;
    carVisualsIndexChanged_.Raise(index);
}

int GarageProgressService::GetVehicleVisualsIndex() {
    return Record()->carCurrentVisuals;
}

}  // namespace game
