#pragma once

#include <string>

#include "config/records/ResourceConfigs.h"
#include "config/remote/ResourcePackOverride.h"
#include "engine/schema/Schema.h"

namespace game {

// An amount of one resource, the resource by reference.
struct ResourcePack {
    engine::AssetRef<ResourceBaseConfig> resource;
    ResourceTypeId resourceType = ResourceTypeId::Unknown;
    int amount = 0;

    static void Describe(engine::Schema<ResourcePack>& s);
};

}  // namespace game
