/*
 * Folds one gain into a list in place, finding its entry by a linear search on the key.
 */
#include "items/tracker/CollectedResources.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace game {

void AddCollectedResource(std::vector<ResourceInfo>& collected, const std::string& key,
                          int amount) {
    auto entry =
        std::ranges::find_if(collected, [&](const ResourceInfo& info) { return info.Key == key; });
    if (entry == collected.end()) {
        // A key's first gain is stored as given, with no check of its sign.
        collected.emplace_back(key, amount, false);
    } else {
        entry->Amount = engine::Mathf::SaturatingAdd(entry->Amount, amount);
    }
}

}  // namespace game
