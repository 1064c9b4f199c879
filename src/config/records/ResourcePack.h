#pragma once

#include <cstddef>
#include <string>

#include "config/balance/ItemPackArrayOverride.h"
#include "config/records/ItemPack.h"
#include "config/records/ResourceConfigs.h"
#include "config/remote/ResourcePackOverride.h"
#include "engine/schema/Schema.h"

namespace game {

// An amount of one resource, the resource by reference. Without a configuration, readers
// resolve the resource by its type.
struct ResourcePack : ItemPack {
    engine::AssetRef<ResourceBaseConfig> resource;
    ResourceTypeId resourceType = ResourceTypeId::Unknown;

    // Equal amounts and equal configurations; a pack without one equals only another without.
    bool Equals(const ItemPack& other) const override;
    std::size_t Hash() const override;

    // The grant form: the amount of the configuration's key (empty without one).
    ResourceHolder ToItemHolder() const;

    static void Describe(engine::Schema<ResourcePack>& s);
};

}  // namespace game
