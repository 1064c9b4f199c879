/*
 * Finds a configuration group by key and logs the entries that the typed lookup cannot use. The
 * GetConfigs template calls Group first, then ReportMiss for each asset whose cast gives null; the
 * logging lives here so that the template needs no log header.
 */
#include "config/records/AssetCollectionConfig.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace game {

// The reference points into Configs, so it must not be kept across a change to that vector.
const AssetConfigsKeyValue& AssetCollectionConfig::Group(std::string_view key) const {
    for (const AssetConfigsKeyValue& group : Configs) {
        if (group.Key == key) {
            return group;
        }
    }
    throw std::out_of_range("AssetCollectionConfig " + name + " has no group \"" +
                            std::string(key) + "\"");
}

void AssetCollectionConfig::ReportMiss(const AssetConfigsKeyValue& group,
                                       const engine::AssetRef<engine::NamedAsset>& asset,
                                       const std::string& typeName) {
    // A failed cast has two causes: an asset of another type, which can be named, or no asset at
    // all, for which only the group's key is known.
    if (const engine::NamedAsset* config = asset.Get()) {
        engine::log::Error("Config " + config->name + " is not of type " + typeName);
    } else {
        engine::log::Error("Config group \"" + group.Key + "\" holds an empty entry");
    }
}

void AssetConfigsKeyValue::Describe(engine::Schema<AssetConfigsKeyValue>& s) {
    s.Field("Key", &AssetConfigsKeyValue::Key);
    s.Field("Value", &AssetConfigsKeyValue::Value);
}

void AssetCollectionConfig::Describe(engine::Schema<AssetCollectionConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("Configs", &AssetCollectionConfig::Configs);
}

}  // namespace game
