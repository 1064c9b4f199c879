/*
 * Registers a resource amount's two fields with the schema, amount bounded below by 0.
 */
#include "config/balance/ResourceData.h"

namespace game {

void ResourceData::Describe(engine::Schema<ResourceData>& schema) {
    CONFIG_MEMBER(schema, ResourceData, key);
    CONFIG_MEMBER(schema, ResourceData, amount).AtLeast(0);
}

}  // namespace game
