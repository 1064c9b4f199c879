/*
 * Edits and queries a list of keyed asset groups, with every operation going through one linear
 * search. A missing key is an ordinary result here: queries give false or null, Remove and Clear
 * do nothing, and AddToLabel creates the group.
 */
#include "config/records/AssetConfigsKeyValueExtensions.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace game::AssetConfigsKeyValueExtensions {
namespace {

// Being a template over the list type, it gives a const pointer for the const queries and a
// mutable one for the edits.
template <typename Groups>
auto* Find(Groups& groups, std::string_view key) {
    const auto group = std::find_if(groups.begin(), groups.end(),
                                    [key](const AssetConfigsKeyValue& g) { return g.Key == key; });
    return group != groups.end() ? &*group : nullptr;
}

}  // namespace

bool ContainsKey(const ConfigGroups& groups, std::string_view key) {
    return Find(groups, key) != nullptr;
}

// The pointer aims inside the list, so adding a group may leave it dangling.
const std::vector<ConfigAsset>* GetValue(const ConfigGroups& groups, std::string_view key) {
    const AssetConfigsKeyValue* group = Find(groups, key);
    return group != nullptr ? &group->Value : nullptr;
}

void AddToLabel(ConfigGroups& groups, std::string_view key, const ConfigAsset& asset) {
    if (asset.Empty()) {
        engine::log::Error("Config group \"" + std::string(key) + "\" refuses an empty asset");
        return;
    }
    if (AssetConfigsKeyValue* group = Find(groups, key)) {
        // Duplicates are not checked: adding the same asset twice stores it twice.
        group->Value.push_back(asset);
        return;
    }
    groups.push_back({std::string(key), {asset}});
}

void Remove(ConfigGroups& groups, std::string_view key, const ConfigAsset& asset) {
    if (AssetConfigsKeyValue* group = Find(groups, key)) {
        // Only one occurrence goes and the order stays: removing a from {a, b, a} leaves {b, a}.
        const auto member = std::find(group->Value.begin(), group->Value.end(), asset);
        if (member != group->Value.end()) {
            group->Value.erase(member);
        }
    }
}

void Clear(ConfigGroups& groups, std::string_view key) {
    if (AssetConfigsKeyValue* group = Find(groups, key)) {
        group->Value.clear();
    }
}

}  // namespace game::AssetConfigsKeyValueExtensions
