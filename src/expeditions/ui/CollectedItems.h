#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/balance/QualityGrade.h"
#include "expeditions/run/IResourceHandleService.h"

namespace game {

class IItemConfig;
class ResourceBaseConfig;

// One entry of the result's collected lists. The configuration may be missing (an unknown
// key): the entry then sorts last and shows in the loot list.
struct CollectedItem {
    std::shared_ptr<const IItemConfig> config;
    std::string key;
    int amount = 0;
    ItemQuality quality = ItemQuality::Common;
};

using ResourceLookup =
    std::function<std::shared_ptr<const ResourceBaseConfig>(const std::string& key)>;

// Everything the run collected that is not gathered from the world: equipment (one each) and
// resources, scrap materials first, then equipment, then the rest; lowest quality first within
// a group, the collection order kept between equals.
std::vector<CollectedItem> CollectedLootItems(const std::vector<Equipment>& equipment,
                                              const CollectedAmounts& resources,
                                              const ResourceLookup& lookup);

// The gathered resources, in the same order; coins too when the list shows them.
std::vector<CollectedItem> CollectedResourceItems(const CollectedAmounts& resources,
                                                  const ResourceLookup& lookup, bool showCoins);

// Gathered from the world: only these carry the loot bonus.
bool IsGathered(const CollectedItem& item);

// Fewer entries than this are centred; from this many on the list scrolls to each new one.
inline constexpr int kCollectedItemsToScroll = 4;
constexpr bool CentresCollectedItems(int count) {
    return count <= kCollectedItemsToScroll;
}

}  // namespace game
