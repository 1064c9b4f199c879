/*
 * Turns the old single-zone GameSaveData document into the per-map GameSaveDataV2 form. Migrate
 * builds a converted record, then either stores it whole or, when a V2 record is already stored,
 * adds the old progress and holdings to that one. ReadOld and Store throw on failure, which ends
 * Migrate before the deletion and leaves the old document in place.
 */
#include "persistence/migration/ConvertGameSaveDataToV2MigrationStep.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/logging/Log.h"
#include "persistence/migration/LegacyProgressMerge.h"
#include "persistence/records/GameSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/save/SaveFileUtility.h"

namespace game {
namespace {

constexpr const char* TUTORIAL_BIKE = "c0a34af9-3045-470a-9e37-e4b4922e385f";

RepairableBuildingData TutorialBike(const GameSaveData& old) {
    RepairableBuildingData bike;
    bike.buildingId = TUTORIAL_BIKE;
    bike.placedResources = old.objectiveResources;
    // Only the first entry is looked at, and one without a building id does not count as a
    // construction. The emptiness test has to come first, as front() on an empty list is
    // undefined.
    if (!old.bikeConstructData.empty() && old.bikeConstructData.front().buildingId) {
        bike.isInProgress = true;
        bike.actionData = old.bikeConstructData.front();
        bike.actionData->buildingId = TUTORIAL_BIKE;
        bike.actionData->isCompleted = old.bikeCompleted;
    }
    // A finished bike gets a blank action marked as completed, replacing whatever construction
    // entry was copied above.
    if (old.bikeCompleted) {
        bike.actionData = ActionData{};
        bike.actionData->isCompleted = true;
    }
    return bike;
}

// The old form knew no maps, so its objectives, piles and destroyed objects all go to the tutorial
// zone. The finished bike also stands for the zone's completed main objective.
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

// Returns the list inside the optional itself, so that the merge writes into the record. A missing
// list is first created empty; an existing one keeps its entries.
template <typename T>
std::vector<T>& Present(std::optional<std::vector<T>>& list) {
    if (!list) {
        list.emplace();
    }
    return *list;
}

}  // namespace

void ConvertGameSaveDataToV2MigrationStep::Migrate() {
    if (!saveDataService_.HasData<GameSaveData>()) {
        return;
    }
    const std::shared_ptr<GameSaveData> old = ReadOld();
    const auto converted = std::make_shared<GameSaveDataV2>();
    converted->currentWeaponId = old->currentWeaponId;
    converted->weapons = old->weapons;
    converted->weaponUpgrades = old->weaponUpgrades;
    converted->lastWeaponLevelInfoChecked = old->lastWeaponLevelInfoChecked;
    converted->resourceConversionData = old->resourceConversionData;
    converted->levelEvents = old->levelEvents;
    converted->collectedResources = old->resources;
    // The old flag becomes an entry in the list of completed tutorials; when it is false, nothing
    // is added.
    if (old->tutorialCompleted) {
        converted->completedTutorials.emplace_back(GameSaveDataV2::BREAKING_RESOURCE_TUTORIAL);
    }
    converted->mapsData[MapType::TutorialZone] = TutorialZone(*old);
    if (saveDataService_.HasData<GameSaveDataV2>()) {
        AddToStored(*old, *converted);
    } else {
        Store(converted);
    }
    // The new content is stored before the old document goes, so a failure loses neither.
    saveDataService_.DeleteData<GameSaveData>();
    Log::Migration("GameSaveData converted to GameSaveDataV2");
}

// Read here rather than loaded: a load of an unreadable document would hand out defaults,
// and converting those would delete the progress.
std::shared_ptr<GameSaveData> ConvertGameSaveDataToV2MigrationStep::ReadOld() {
    const std::string text = saveDataService_.SaveFileUtility().Read(GameSaveData::Type());
    auto old = std::make_shared<GameSaveData>();
    const engine::ReadResult read = GameSaveData::Type().Read(text, *old);
    if (!read.Ok()) {
        throw std::runtime_error(
            "the stored GameSaveData could not be read and is kept as it is: " + read.error);
    }
    return old;
}

// Takes progress from the converted record but holdings from the old one. The inventoryConverted
// flag tells where holdings live: in the inventory record once it is set, otherwise still in the
// main record. Adding them to the main record after that conversion would put them where they are
// no longer kept.
void ConvertGameSaveDataToV2MigrationStep::AddToStored(const GameSaveData& old,
                                                       const GameSaveDataV2& converted) {
    const auto main = saveDataService_.LoadData<GameSaveDataV2>();
    LegacyProgressMerge::AddProgress(*main, converted);
    if (main->inventoryConverted) {
        const auto inventory = saveDataService_.LoadData<InventorySaveData>();
        LegacyProgressMerge::AddHoldings({inventory->collectedResources, inventory->weapons,
                                          inventory->weaponUpgrades, inventory->currentWeaponId},
                                         old);
        Store(inventory);
    } else {
        // Still in the main record's own members, which the inventory conversion moves next.
        LegacyProgressMerge::AddHoldings({Present(main->collectedResources), Present(main->weapons),
                                          Present(main->weaponUpgrades), main->currentWeaponId},
                                         old);
    }
    Store(main);
}

// Any outcome other than Written counts as a failure, a refused save included.
void ConvertGameSaveDataToV2MigrationStep::Store(std::shared_ptr<SaveData> record) {
    // Read before the move below, which leaves the pointer empty, because the error message still
    // needs the key.
    const std::string key = record->RecordType().Key();
    if (saveDataService_.SaveData(std::move(record)) != SaveOutcome::Written) {
        throw std::runtime_error("GameSaveData was not converted: the " + key +
                                 " holding its progress could not be stored; the old record "
                                 "is kept");
    }
}

}  // namespace game
