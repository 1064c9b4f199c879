#pragma once

#include <string_view>
#include <vector>

#include "config/records/AssetCollectionConfig.h"

// Authoring of a collection's groups. Keys match by exact text and each operation acts on the
// first group of the key.
namespace game::AssetConfigsKeyValueExtensions {

using ConfigGroups = std::vector<AssetConfigsKeyValue>;
using ConfigAsset = engine::AssetRef<engine::NamedAsset>;

bool ContainsKey(const ConfigGroups& groups, std::string_view key);
// The group's members; null when no group has the key.
const std::vector<ConfigAsset>* GetValue(const ConfigGroups& groups, std::string_view key);
// Appends to the key's group, or adds a group of one member; an empty asset is refused
// (logged) and changes nothing.
void AddToLabel(ConfigGroups& groups, std::string_view key, const ConfigAsset& asset);
// The first occurrence of the asset leaves the key's group; nothing else changes.
void Remove(ConfigGroups& groups, std::string_view key, const ConfigAsset& asset);
// Empties the key's group; the group itself stays.
void Clear(ConfigGroups& groups, std::string_view key);

}  // namespace game::AssetConfigsKeyValueExtensions
