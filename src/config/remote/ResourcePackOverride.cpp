/*
 * Names the resource key and amount for the schema that reads remote override records.
 */
#include "config/remote/ResourcePackOverride.h"

namespace game {

void ResourcePackOverride::Describe(engine::Schema<ResourcePackOverride>& schema) {
    CONFIG_MEMBER(schema, ResourcePackOverride, resourceKey);
    CONFIG_MEMBER(schema, ResourcePackOverride, amount);
}

}  // namespace game
