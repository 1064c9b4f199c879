#pragma once

#include "engine/storage/WriteBatch.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/save/SaveDataRegistry.h"

namespace game {

// A returning hub player's stored records: every record type stored (local save passes wait
// for all of them), the tutorial done, and the given progress and inventory.
inline engine::WriteBatch CompleteHubSave(GameSaveDataV2 progress,
                                          const InventorySaveData& inventory) {
    progress.completedLevel = 3;
    progress.completedTutorials.push_back("BreakingResourceTutorial");
    engine::WriteBatch batch;
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        batch.SetString(type->Key(), type->Write(*type->Create()));
    }
    batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(progress));
    batch.SetString(InventorySaveData::Type().Key(), InventorySaveData::Type().Write(inventory));
    return batch;
}

// The same for a player whose harvest tool (the shipped "HarvestToolConfig") is at this level.
inline engine::WriteBatch CompleteHubSaveWithToolLevel(int level) {
    InventorySaveData inventory;
    WeaponSaveData tool;
    tool.id = "9e53a97b-3cd2-58cd-a46d-9ea952e06e77";
    tool.level = level;
    inventory.weapons.push_back(tool);
    return CompleteHubSave({}, inventory);
}

}  // namespace game
