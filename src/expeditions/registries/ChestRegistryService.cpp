/*
 * Keeps the two kinds of chest in separate lists and answers questions that span both. Registering
 * and removing go through shared helpers, which get the matching list and event.
 */
#include "expeditions/registries/ChestRegistryService.h"

#include "expeditions/chests/WorldChest.h"
#include "expeditions/chests/WorldGambleChest.h"
#include "expeditions/registries/RegistryEntries.h"

namespace game {

engine::Transform* ChestRegistryService::GetClosestChestTransformTo(engine::Vector3 position) {
    engine::Component* best = nullptr;
    float bestDistance = NoDistanceYet;
    // Both walks share best and bestDistance, so the gamble chests compete with the nearest world
    // chest already found. Component is the common type that lets one pointer hold either kind.
    WalkClosest(worldChests_, position, best, bestDistance);
    WalkClosest(worldGambleChests_, position, best, bestDistance);
    return best != nullptr ? best->transform() : nullptr;
}

bool ChestRegistryService::HasAnyChest() const {
    return !worldChests_.empty() || !worldGambleChests_.empty();
}

void ChestRegistryService::Register(WorldChest& chest) {
    RegisterOnce(worldChests_, chest, chestRegistered_);
}

void ChestRegistryService::Unregister(WorldChest& chest) {
    UnregisterHeld(worldChests_, chest, chestUnregistered_);
}

void ChestRegistryService::Register(WorldGambleChest& chest) {
    RegisterOnce(worldGambleChests_, chest, gambleRegistered_);
}

void ChestRegistryService::Unregister(WorldGambleChest& chest) {
    UnregisterHeld(worldGambleChests_, chest, gambleUnregistered_);
}

}  // namespace game
