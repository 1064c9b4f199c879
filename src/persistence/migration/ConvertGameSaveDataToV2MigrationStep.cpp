#include "persistence/migration/ConvertGameSaveDataToV2MigrationStep.h"

#include <memory>

#include "foundation/logging/Log.h"
#include "persistence/records/GameSaveData.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {
namespace {

constexpr const char* TUTORIAL_BIKE = "c0a34af9-3045-470a-9e37-e4b4922e385f";

RepairableBuildingData TutorialBike(const GameSaveData& old) {
    RepairableBuildingData bike;
    bike.buildingId = TUTORIAL_BIKE;
    bike.placedResources = old.objectiveResources;
    if (!old.bikeConstructData.empty() && old.bikeConstructData.front().buildingId) {
        bike.isInProgress = true;
        bike.actionData = old.bikeConstructData.front();
        bike.actionData->buildingId = TUTORIAL_BIKE;
        bike.actionData->isCompleted = old.bikeCompleted;
    }
    if (old.bikeCompleted) {
        bike.actionData = ActionData{};
        bike.actionData->isCompleted = true;
    }
    return bike;
}

MapSaveData TutorialZone(const GameSaveData& old) {
    MapSaveData map;
    map.completedObjectives = old.completedObjectives;
    map.resourcePileData = old.resourcePileData;
    map.destroyedObjects = old.destroyedObjects;
    map.rateUpPopupShowed = old.rateUpPopupShowed;
    map.mainObjectiveCompleted = old.bikeCompleted;
    map.repairableBuildingsData.push_back(TutorialBike(old));
    return map;
}

}  // namespace

void ConvertGameSaveDataToV2MigrationStep::Migrate() {
    if (!saveDataService_.HasData<GameSaveData>() || saveDataService_.HasData<GameSaveDataV2>()) {
        return;
    }
    const auto old = saveDataService_.LoadData<GameSaveData>();
    const auto converted = std::make_shared<GameSaveDataV2>();
    converted->currentWeaponId = old->currentWeaponId;
    converted->weapons = old->weapons;
    converted->weaponUpgrades = old->weaponUpgrades;
    converted->lastWeaponLevelInfoChecked = old->lastWeaponLevelInfoChecked;
    converted->resourceConversionData = old->resourceConversionData;
    converted->levelEvents = old->levelEvents;
    converted->collectedResources = old->resources;
    if (old->tutorialCompleted) {
        converted->completedTutorials.emplace_back(GameSaveDataV2::BREAKING_RESOURCE_TUTORIAL);
    }
    converted->mapsData[MapType::TutorialZone] = TutorialZone(*old);
    // The new record is stored before the old document goes, so a failure loses neither.
    saveDataService_.SaveData(converted);
    saveDataService_.DeleteData<GameSaveData>();
    Log::Migration("GameSaveData converted to GameSaveDataV2");
}

}  // namespace game
