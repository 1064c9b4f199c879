#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/assets/NamedAsset.h"
#include "engine/schema/References.h"
#include "foundation/utils/Helper.h"

namespace game {

// One weighted outcome of a choice among configuration assets.
struct ConfigWeight {
    engine::AssetRef<engine::NamedAsset> config;
    int weight = 0;

    static void Describe(engine::Schema<ConfigWeight>& schema) {
        schema.Field("config", &ConfigWeight::config);
        schema.Field("weight", &ConfigWeight::weight);
    }
};

namespace Extensions {

// A weighted pick (Helper::WeightedRandom) among the records' assets; an asset that is not a
// T is a missing outcome. Throws std::out_of_range for an empty list.
template <typename T>
std::shared_ptr<const T> Choose(const std::vector<ConfigWeight>& configs) {
    std::vector<int> weights;
    std::vector<std::shared_ptr<const T>> outcomes;
    weights.reserve(configs.size());
    outcomes.reserve(configs.size());
    for (const ConfigWeight& entry : configs) {
        weights.push_back(entry.weight);
        outcomes.push_back(std::dynamic_pointer_cast<const T>(entry.config.Shared()));
    }
    return Helper::WeightedRandom<std::shared_ptr<const T>>(
        std::span<const int>(weights), std::span<const std::shared_ptr<const T>>(outcomes));
}

// `config`, or when it is missing a new empty asset from `create` (T's defaults unless
// given). A missing factory, or one that makes nothing, is refused with
// std::invalid_argument, so no caller goes on without an asset.
template <typename T>
std::shared_ptr<const T> GetOrCreate(
    std::shared_ptr<const T> config,
    const std::function<std::shared_ptr<T>()>& create = [] { return std::make_shared<T>(); }) {
    if (!create) {
        throw std::invalid_argument("GetOrCreate: no factory was given");
    }
    if (config) {
        return config;
    }
    std::shared_ptr<T> created = create();
    if (!created) {
        throw std::invalid_argument("GetOrCreate: the factory made no asset");
    }
    return created;
}

}  // namespace Extensions

}  // namespace game
