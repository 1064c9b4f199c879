/*
 * Looks up a held amount by the config's key and turns a missing inventory, config or record into
 * 0, so callers compare one number without null checks.
 */
#include "world/triggers/HubAreaResource.h"

#include "config/records/ResourceConfigs.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/Resource.h"

namespace game {

int HeldAmountOf(IInventory* inventory, const engine::AssetRef<ResourceConfig>& resource) {
    const ResourceConfig* config = resource.Get();
    Resource* held =
        inventory != nullptr && config != nullptr ? inventory->GetResource(config->Key()) : nullptr;
    return held != nullptr ? held->Amount() : 0;
}

}  // namespace game
