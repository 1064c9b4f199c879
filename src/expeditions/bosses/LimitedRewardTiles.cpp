/*
 * Folds reward packs into tiles in one pass: resource packs with the same non-empty key share the
 * first one's tile, while each equipment pack gets its own.
 */
#include "expeditions/bosses/LimitedRewardTiles.h"

#include <algorithm>

#include "config/records/ItemPacks.h"
#include "config/records/ResourcePack.h"

namespace game {

std::vector<LimitedRewardTile> PlanLimitedRewardTiles(
    const std::vector<std::shared_ptr<const ItemPack>>& packs,
    const std::function<std::string(const ResourcePack&)>& keyOf) {
    std::vector<LimitedRewardTile> tiles;
    std::vector<std::string> keys;  // per tile; empty for equipment
    for (const std::shared_ptr<const ItemPack>& pack : packs) {
        if (const auto* resource = dynamic_cast<const ResourcePack*>(pack.get())) {
            const std::string key = keyOf(*resource);
            // Both vectors grow together, so a key's position is its tile's index: keys a, b, a
            // give two tiles with maxAmount 2 and 1. An empty key could match an equipment entry,
            // so it never merges.
            const auto same = std::find(keys.begin(), keys.end(), key);
            if (same != keys.end() && !key.empty()) {
                ++tiles[static_cast<std::size_t>(same - keys.begin())].maxAmount;
                continue;
            }
            tiles.push_back({pack, false, 1});
            keys.push_back(key);
        } else if (dynamic_cast<const EquipmentPack*>(pack.get()) != nullptr) {
            tiles.push_back({pack, true, 1});
            keys.emplace_back();
        }
    }
    return tiles;
}

}  // namespace game
