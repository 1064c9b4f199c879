#include "config/balance/ItemPackArrayOverride.h"

namespace game {

void ResourceHolder::Describe(engine::Schema<ResourceHolder>& schema) {
    CONFIG_MEMBER(schema, ResourceHolder, count);
    CONFIG_MEMBER(schema, ResourceHolder, key);
}

void ItemPackArrayOverride::Describe(engine::Schema<ItemPackArrayOverride>& schema) {
    CONFIG_MEMBER(schema, ItemPackArrayOverride, identifier);
    CONFIG_MEMBER(schema, ItemPackArrayOverride, items);
    CONFIG_MEMBER(schema, ItemPackArrayOverride, duration);
    CONFIG_MEMBER(schema, ItemPackArrayOverride, interval);
}

}  // namespace game
