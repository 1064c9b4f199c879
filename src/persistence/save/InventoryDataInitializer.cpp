/*
 * Builds a new game's inventory around the configured harvest tool, or gives no record when that
 * configuration is missing or has no Id.
 */
#include "persistence/save/InventoryDataInitializer.h"

#include "engine/core/Log.h"
#include "persistence/records/InventorySaveData.h"

namespace game {

const SaveRecordType& InventoryDataInitializer::RecordType() const {
    return InventorySaveData::Type();
}

std::shared_ptr<SaveData> InventoryDataInitializer::Create() {
    const ConfigPtr<WeaponConfig> tool = configsService_.HarvestingToolConfig();
    // The null test comes first, as Id can only be read from a loaded configuration.
    if (!tool || tool->Id.empty()) {
        engine::log::Error(std::string("[InventoryDataInitializer] The harvest tool "
                                       "configuration \"HarvestToolConfig\" ") +
                           (tool ? "has no Id" : "did not load") +
                           ": the new inventory is not stored and is made again at a later start");
        return nullptr;
    }
    auto inventory = std::make_shared<InventorySaveData>();
    WeaponSaveData weapon;
    weapon.id = tool->Id;
    weapon.level = 1;
    inventory->weapons.push_back(weapon);
    // The same Id as the weapon just added, so the held weapon is one the inventory owns.
    inventory->currentWeaponId = tool->Id;
    return inventory;
}

}  // namespace game
