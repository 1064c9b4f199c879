#include "expeditions/registries/ChestRegistryService.h"

#include "expeditions/registries/ClosestEntry.h"
#include "world/chests/WorldChest.h"
#include "world/chests/WorldGambleChest.h"

namespace game {

engine::Transform* ChestRegistryService::GetClosestChestTransformTo(engine::Vector3 position) {
    engine::Component* best = nullptr;
    float bestDistance = NoDistanceYet;
    WalkClosest(worldChests_, position, best, bestDistance);
    WalkClosest(worldGambleChests_, position, best, bestDistance);
    return best != nullptr ? best->transform() : nullptr;
}

bool ChestRegistryService::HasAnyChest() const {
    return !worldChests_.empty() || !worldGambleChests_.empty();
}

void ChestRegistryService::Register(WorldChest& chest) {
    if (AddOnce(worldChests_, chest)) {
        chestRegistered_.Raise(chest);
    }
}

void ChestRegistryService::Unregister(WorldChest& chest) {
    if (RemoveEntry(worldChests_, chest)) {
        chestUnregistered_.Raise(chest);
    }
}

void ChestRegistryService::Register(WorldGambleChest& chest) {
    if (AddOnce(worldGambleChests_, chest)) {
        gambleRegistered_.Raise(chest);
    }
}

void ChestRegistryService::Unregister(WorldGambleChest& chest) {
    if (RemoveEntry(worldGambleChests_, chest)) {
        gambleUnregistered_.Raise(chest);
    }
}

}  // namespace game
