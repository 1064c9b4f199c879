#include "expeditions/registries/UniqueItemRegistryService.h"

#include "expeditions/registries/ClosestEntry.h"
#include "expeditions/registries/LootUniqueItem.h"

namespace game {

LootUniqueItem* UniqueItemRegistryService::GetClosestUniqueItemTo(engine::Vector3 position) {
    LootUniqueItem* best = nullptr;
    float bestDistance = NoDistanceYet;
    WalkClosest(uniqueItems_, position, best, bestDistance);
    return best;
}

void UniqueItemRegistryService::Register(LootUniqueItem& item) {
    if (AddOnce(uniqueItems_, item)) {
        registered_.Raise(item);
    }
}

void UniqueItemRegistryService::Unregister(LootUniqueItem& item) {
    if (RemoveEntry(uniqueItems_, item)) {
        unregistered_.Raise(item);
    }
}

}  // namespace game
