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

}  // namespace game
