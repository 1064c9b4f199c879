#include "persistence/save/InventoryDataInitializer.h"

#include "engine/core/Log.h"
#include "persistence/records/InventorySaveData.h"

namespace game {

const SaveRecordType& InventoryDataInitializer::RecordType() const {
    return InventorySaveData::Type();
}

std::shared_ptr<SaveData> InventoryDataInitializer::Create() {
    auto inventory = std::make_shared<InventorySaveData>();
    const ConfigPtr<WeaponConfig> tool = configsService_.HarvestingToolConfig();
    if (!tool) {
        engine::log::Error(
            "[InventoryDataInitializer] No harvest tool configuration: the new inventory has no "
            "tool");
        return inventory;
    }
    WeaponSaveData weapon;
    weapon.id = tool->Id;
    weapon.level = 1;
    inventory->weapons.push_back(weapon);
    inventory->currentWeaponId = tool->Id;
    return inventory;
}

}  // namespace game
