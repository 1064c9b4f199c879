#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/NamedAsset.h"

namespace game {

// One group of the collection: a key and its configuration assets.
struct AssetConfigsKeyValue {
    std::string Key;
    std::vector<engine::AssetRef<engine::NamedAsset>> Value;

    static void Describe(engine::Schema<AssetConfigsKeyValue>& s);
};

// The ordered groups of configuration assets the configuration service loads by key.
class AssetCollectionConfig : public engine::NamedAsset {
public:
    std::vector<AssetConfigsKeyValue> Configs;

    // The assets of the first group of that key (ordinal), as T, in group order. An asset
    // that is not a T is logged as "Config {0} is not of type {1}" and leaves a null element.
    // A key without a group is the caller's error (std::out_of_range).
    template <typename T>
    std::vector<std::shared_ptr<const T>> GetConfigs(std::string_view key) const {
        const AssetConfigsKeyValue& group = Group(key);
        std::vector<std::shared_ptr<const T>> configs;
        configs.reserve(group.Value.size());
        for (const auto& asset : group.Value) {
            auto typed = std::dynamic_pointer_cast<const T>(asset.Shared());
            if (!typed) {
                ReportMiss(group, asset, TypeName<T>());
            }
            configs.push_back(std::move(typed));
        }
        return configs;
    }

    static void Describe(engine::Schema<AssetCollectionConfig>& s);

private:
    const AssetConfigsKeyValue& Group(std::string_view key) const;
    static void ReportMiss(const AssetConfigsKeyValue& group,
                           const engine::AssetRef<engine::NamedAsset>& asset,
                           const std::string& typeName);
    template <typename T>
    static std::string TypeName();
};

}  // namespace game

#include "engine/schema/TypeRegistry.h"

template <typename T>
std::string game::AssetCollectionConfig::TypeName() {
    const engine::TypeEntry* entry = engine::TypeRegistry::Global().Find<T>();
    return entry != nullptr ? entry->name : typeid(T).name();
}
