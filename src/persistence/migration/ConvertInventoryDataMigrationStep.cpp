#include "persistence/migration/ConvertInventoryDataMigrationStep.h"

#include <optional>
#include <utility>

#include "foundation/logging/Log.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"

namespace game {
namespace {

// Moves a list that is present and not empty; the main record's member becomes null.
template <typename T>
void MoveList(std::optional<std::vector<T>>& from, std::vector<T>& to) {
    if (from && !from->empty()) {
        to = std::move(*from);
        from.reset();
    }
}

}  // namespace

void ConvertInventoryDataMigrationStep::Migrate() {
    if (!saveDataService_.HasData<GameSaveDataV2>()) {
        return;
    }
    const auto main = saveDataService_.LoadData<GameSaveDataV2>();
    const auto inventory = saveDataService_.LoadData<InventorySaveData>();
    // The inventory of older main records is there when the main record holds resources.
    if (main->inventoryConverted || !main->collectedResources ||
        main->collectedResources->empty()) {
        return;
    }
    MoveList(main->weapons, inventory->weapons);
    MoveList(main->weaponUpgrades, inventory->weaponUpgrades);
    MoveList(main->collectedResources, inventory->collectedResources);
    MoveList(main->collectedUniqueItemsIds, inventory->collectedUniqueItemsIds);
    if (main->playerEquipmentData) {
        inventory->playerEquipmentData = std::move(*main->playerEquipmentData);
        main->playerEquipmentData.reset();
    }
    MoveList(main->inventoryItems, inventory->inventoryItems);
    if (main->currentWeaponId && !main->currentWeaponId->empty()) {
        inventory->currentWeaponId = std::move(main->currentWeaponId);
        main->currentWeaponId = "";
    }
    main->inventoryConverted = true;
    // The inventory first: the main record must not lose its copy before the move is stored.
    saveDataService_.SaveData(inventory);
    saveDataService_.SaveData(main);
    Log::Migration("Converted GameSaveDataV2 to InventorySaveData");
}

}  // namespace game
