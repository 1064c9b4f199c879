/*
 * Points the base class's world-object logic at the unfinished nest run by handing it pointers
 * into the save record.
 */
#include "nests/ZombieNestsWorldObjectsSaveService.h"

#include "engine/core/Log.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/ExpeditionsSaveData.h"

namespace game {

WorldObjectLists ZombieNestsWorldObjectsSaveService::Lists() {
    std::optional<UnfinishedNestData>& run =
        saveDataService_.LoadData<ExpeditionsSaveData>()->zombieNests.UnfinishedNest;
    if (!run.has_value()) {
        return {};
    }
    // The pointers lead into the live record, not a copy, and dangle once UnfinishedNest is reset,
    // so fetch them anew for each use. The third list stays null.
    return {&run->destroyedObjects, &run->damagedResources, nullptr};
}

void ZombieNestsWorldObjectsSaveService::AddToOpenChests(const std::string&) {
    engine::log::Error("Zombie nests can\u2019t save opened chests");
}

void ZombieNestsWorldObjectsSaveService::RemoveFromOpenChests(const std::string&) {
    engine::log::Error("There are no chests in Zombie Nests");
}

bool ZombieNestsWorldObjectsSaveService::IsChestOpened(const std::string&) {
    engine::log::Error("There are no chests in Zombie Nests");
    return false;
}

}  // namespace game
