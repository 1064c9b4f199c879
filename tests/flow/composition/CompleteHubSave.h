#pragma once

#include "engine/storage/WriteBatch.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/save/SaveDataRegistry.h"

namespace game {

// A returning hub player's stored records: every record type stored (local save passes wait
// for all of them), the tutorial done, and the given progress and inventory.
engine::WriteBatch CompleteHubSave(GameSaveDataV2 progress, const InventorySaveData& inventory);
// The same for a player whose harvest tool (the shipped "HarvestToolConfig") is at this level.
engine::WriteBatch CompleteHubSaveWithToolLevel(int level);
// The same at the camp story's end: every shipped level won and the garage done, so the story's
// repeating steps are passed.
engine::WriteBatch StoryEndHubSave(GameSaveDataV2 progress, const InventorySaveData& inventory);

}  // namespace game
