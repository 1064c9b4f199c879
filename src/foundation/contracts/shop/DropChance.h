#pragma once

#include <memory>
#include <utility>

namespace game {

class ResourceBaseConfig;

// What a crate may give and its chance in percent.
struct DropChance {
    DropChance(std::shared_ptr<const ResourceBaseConfig> dropConfig, float dropChance)
        : config(std::move(dropConfig)), chance(dropChance) {}
    std::shared_ptr<const ResourceBaseConfig> config;
    float chance = 0.0F;
};

}  // namespace game
