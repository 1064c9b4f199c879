#include "economy/collecting/ResourceCollecting.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/Resource.h"

namespace game {

void ResourceCollecting::CollectWithUi(const std::string& key, int amount,
                                       const engine::Vector3& /*from*/, std::string_view source,
                                       float /*targetScale*/, float /*duration*/,
                                       std::function<void()> onCollected,
                                       ResourceCollectMethod method) {
    ImmediateCollect(key, amount, source, method);
    if (onCollected) {
        onCollected();
    }
}

void ResourceCollecting::ImmediateCollect(const std::string& key, int amount,
                                          std::string_view source, ResourceCollectMethod method) {
    switch (method) {
        case ResourceCollectMethod::Inventory:
            if (Resource* resource = inventory_.GetResource(key)) {
                resource->Add(amount, source);
            } else {
                engine::log::Error("ResourceCollecting: no resource " + key + "; " +
                                   std::to_string(amount) + " collected from " +
                                   std::string(source) + " are lost");
            }
            return;
        case ResourceCollectMethod::ZombieNestsStorage:
            // No nest run is played yet, so there is never a storage to take mutagen.
            engine::log::Error(
                "ResourceCollecting: zombieNestsGameplayFacade is null, cannot collect mutagen");
            return;
    }
    engine::log::Error("Resource collect method " + std::to_string(static_cast<int>(method)) +
                       " not implemented");
}

}  // namespace game
