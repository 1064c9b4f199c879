/*
 * Registers a loot resource's configuration reference with the schema, under the key
 * resourceConfig.
 */
#include "world/destructibles/LootResource.h"

#include "config/records/ResourceConfigs.h"

namespace game {

void LootResource::Describe(engine::Schema<LootResource>& s) {
    s.Field("resourceConfig", &LootResource::resourceConfig);
}

}  // namespace game
