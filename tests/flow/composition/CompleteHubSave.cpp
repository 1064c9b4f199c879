/*
 * Builds the stored records of a returning player as one write batch. The base builder writes a
 * default record for each registered type and then writes the given ones under their own keys; the
 * other two builders go through it, so they share its defaults.
 */
#include "tests/flow/composition/CompleteHubSave.h"

#include <utility>

#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GarageSaveData.h"
#include "tests/support/CampStoryEnd.h"

namespace game {

engine::WriteBatch CompleteHubSave(GameSaveDataV2 progress, const InventorySaveData& inventory) {
    // The level is overwritten whatever the caller passed, while the tutorial is added to those
    // already listed. Both change only this function's copy.
    progress.completedLevel = 3;
    progress.completedTutorials.push_back("BreakingResourceTutorial");
    engine::WriteBatch batch;
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        batch.SetString(type->Key(), type->Write(*type->Create()));
    }
    // Has to follow the loop, which has already put default records under these two keys.
    batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(progress));
    batch.SetString(InventorySaveData::Type().Key(), InventorySaveData::Type().Write(inventory));
    return batch;
}

engine::WriteBatch CompleteHubSaveWithToolLevel(int level) {
    InventorySaveData inventory;
    WeaponSaveData tool;
    tool.id = "9e53a97b-3cd2-58cd-a46d-9ea952e06e77";
    tool.level = level;
    inventory.weapons.push_back(tool);
    return CompleteHubSave({}, inventory);
}

engine::WriteBatch StoryEndHubSave(GameSaveDataV2 progress, const InventorySaveData& inventory) {
    engine::WriteBatch batch = CompleteHubSave(std::move(progress), inventory);
    // Replaces the defaults that the base builder stored, so it must come after that call.
    batch.SetString(ExpeditionsSaveData::Type().Key(),
                    ExpeditionsSaveData::Type().Write(camp_story_end::EveryShippedLevelWon()));
    batch.SetString(GarageSaveData::Type().Key(),
                    GarageSaveData::Type().Write(camp_story_end::GarageWithNothingLeft()));
    return batch;
}

}  // namespace game
