/*
 * Finds a chest's saved record by its id, and adds one when the id is new. Get and Clear both
 * start from MainRecord, which loads the current main record and rebuilds the map first if that
 * record or its list is no longer the one indexed. The map holds positions in the list, so code
 * here that changes the list has to update the map and indexedCount_ with it.
 */
#include "expeditions/chests/WorldGambleChestRepository.h"

#include "engine/core/Log.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/ISceneService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/WorldGambleChestModel.h"

namespace game {

WorldGambleChestRepository::WorldGambleChestRepository(ISaveDataService& saveDataService,
                                                       ISceneService& sceneService)
    : saveDataService_(saveDataService),
      sceneChangeStarted_(sceneService.OnSceneChangeStarted(), [this] { BuildIndex(true); }) {}

WorldGambleChestRepository::~WorldGambleChestRepository() = default;

GameSaveDataV2& WorldGambleChestRepository::MainRecord() {
    std::shared_ptr<GameSaveDataV2> record = saveDataService_.LoadData<GameSaveDataV2>();
    // A different record settles the matter without a scan. indexed_ starts out null, so the first
    // record loaded gets its index built here.
    if (record != indexed_ || !IndexMatches(*record)) {
        BuildIndex(false);
    }
    return *indexed_;
}

// Compares the count with indexedCount_, not with the map's size, because duplicates stay in the
// list but not in the map: ids a, a, b give a count of 3 and the entries a at 0 and b at 2.
// Checking the count first also keeps the positions below in range.
bool WorldGambleChestRepository::IndexMatches(const GameSaveDataV2& record) const {
    if (record.gambleWorldChests.size() != indexedCount_) {
        return false;
    }
    for (const auto& [id, position] : worldChests_) {
        const NullableText& saved = record.gambleWorldChests[position].ID();
        if (!saved || *saved != id) {
            return false;
        }
    }
    return true;
}

void WorldGambleChestRepository::BuildIndex(bool reportDuplicates) {
    indexed_ = saveDataService_.LoadData<GameSaveDataV2>();
    worldChests_.clear();
    std::vector<WorldGambleChestModel>& models = indexed_->gambleWorldChests;
    indexedCount_ = models.size();
    for (std::size_t i = 0; i < models.size(); ++i) {
        const std::string id = models[i].ID().value_or(std::string());
        if (!worldChests_.emplace(id, i).second && reportDuplicates) {
            engine::log::Error("WorldGambleChest with ID " + id +
                               " already exists in the repository.");
        }
        // DropImpossibleValues stands before the && so that it runs on silent rebuilds too; the
        // flag holds back just the log.
        if (models[i].DropImpossibleValues() && reportDuplicates) {
            engine::log::Warning("WorldGambleChest with ID " + id +
                                 " held a negative or unreadable time; it reads as 0");
        }
    }
}

WorldGambleChestModel& WorldGambleChestRepository::Get(const std::string& id) {
    // Fetched before the lookup, as this call may rebuild the map.
    GameSaveDataV2& record = MainRecord();
    if (const auto found = worldChests_.find(id); found != worldChests_.end()) {
        return record.gambleWorldChests[found->second];
    }
    record.gambleWorldChests.emplace_back(id);
    // Appending to a list of 2 makes the count 3 and the new position 2.
    indexedCount_ = record.gambleWorldChests.size();
    worldChests_.emplace(id, indexedCount_ - 1);
    return record.gambleWorldChests.back();
}

void WorldGambleChestRepository::Clear() {
    GameSaveDataV2& record = MainRecord();
    record.gambleWorldChests.clear();
    worldChests_.clear();
    indexedCount_ = 0;
}

}  // namespace game
