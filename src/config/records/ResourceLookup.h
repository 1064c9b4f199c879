#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/records/ResourceConfigs.h"
#include "config/records/ResourcePack.h"

namespace game {

// Finds a resource configuration by key (null, logged by the finder, when none has it).
using ResourceLookup =
    std::function<std::shared_ptr<const ResourceBaseConfig>(const std::string& key)>;

// Resolves override packs in order; false at the first key without a resource.
template <typename Pack>
bool ResolvePacks(const std::vector<ResourcePackOverride>& overrides, const ResourceLookup& lookup,
                  std::vector<Pack>& resolved) {
    resolved.clear();
    for (const ResourcePackOverride& pack : overrides) {
        std::shared_ptr<const ResourceBaseConfig> resource = lookup(pack.resourceKey);
        if (!resource) {
            return false;
        }
        Pack entry;
        entry.resource =
            engine::AssetRef<ResourceBaseConfig>(pack.resourceKey, std::move(resource));
        entry.amount = pack.amount;
        resolved.push_back(std::move(entry));
    }
    return true;
}

}  // namespace game
