/*
 * Delegates both list changes and the nearest-item search to the shared registry templates, so an
 * event is raised only when an item really enters or leaves the list, and a search without live
 * items returns null.
 */
#include "expeditions/registries/UniqueItemRegistryService.h"

#include "expeditions/registries/LootUniqueItem.h"
#include "expeditions/registries/RegistryEntries.h"

namespace game {

LootUniqueItem* UniqueItemRegistryService::GetClosestUniqueItemTo(engine::Vector3 position) {
    LootUniqueItem* best = nullptr;
    float bestDistance = NoDistanceYet;
    WalkClosest(uniqueItems_, position, best, bestDistance);
    return best;
}

void UniqueItemRegistryService::Register(LootUniqueItem& item) {
    RegisterOnce(uniqueItems_, item, registered_);
}

void UniqueItemRegistryService::Unregister(LootUniqueItem& item) {
    UnregisterHeld(uniqueItems_, item, unregistered_);
}

}  // namespace game
