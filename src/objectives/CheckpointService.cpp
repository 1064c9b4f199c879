/*
 * Answers and records checkpoint completion in the saved game record, which is loaded anew for
 * each query and each change.
 */
#include "objectives/CheckpointService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {

bool CheckpointService::IsCheckpointCompleted(const std::string& id) {
    const auto& completed = saveDataService_.LoadData<GameSaveDataV2>()->completedCheckpoints;
    return std::find(completed.begin(), completed.end(), id) != completed.end();
}

void CheckpointService::CompleteCheckpoint(const std::string& id) {
    if (id.empty()) {
        engine::log::Error("[CheckpointService] A checkpoint without an id is not completed");
        return;
    }
    // A known id raises no event and causes no save, so repeated calls are harmless.
    if (IsCheckpointCompleted(id)) {
        return;
    }
    const auto save = saveDataService_.LoadData<GameSaveDataV2>();
    save->completedCheckpoints.push_back(id);
    // Raised after the id is appended but before the save is requested.
    checkpointCompleted_.Raise(id);
    saveDataService_.SaveData(save);
}

}  // namespace game
