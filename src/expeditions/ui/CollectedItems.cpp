/*
 * Builds two display lists from what a run collected. Both look up configurations, sort and then
 * filter by whether the configuration has a gatherable source: the loot list keeps what has none,
 * the resource list keeps what has one, plus coins on request. No state is kept between calls.
 */
#include "expeditions/ui/CollectedItems.h"

#include <algorithm>

#include "config/records/EquipmentConfigs.h"
#include "config/records/ResourceConfigs.h"
#include "persistence/records/ItemRecords.h"

namespace game {
namespace {

constexpr const char* kCoinsKey = "currency_coins";

// Lower groups come first. A dynamic_cast of a null pointer gives null, so an entry without
// configuration ends in group 2.
int SortGroup(const IItemConfig* config) {
    if (dynamic_cast<const MaterialResourceConfig*>(config) != nullptr) {
        return 0;
    }
    if (dynamic_cast<const EquipmentConfig*>(config) != nullptr) {
        return 1;
    }
    return 2;
}

bool IsGatheredConfig(const IItemConfig* config) {
    return config != nullptr && HasSource(config->Source(), SourceType::Gatherable);
}

void SortForDisplay(std::vector<CollectedItem>& items) {
    // The sort has to be stable: entries equal in group and quality stay in the order they were
    // collected.
    std::ranges::stable_sort(items, [](const CollectedItem& a, const CollectedItem& b) {
        const int groupA = SortGroup(a.config.get());
        const int groupB = SortGroup(b.config.get());
        if (groupA != groupB) {
            return groupA < groupB;
        }
        return static_cast<int>(a.quality) < static_cast<int>(b.quality);
    });
}

std::vector<CollectedItem> ResourceItems(const CollectedAmounts& resources,
                                         const ResourceLookup& lookup) {
    std::vector<CollectedItem> items;
    for (const auto& [key, amount] : resources) {
        // The lookup may find nothing; the entry is kept with a null configuration, which counts
        // as not gathered.
        items.push_back({lookup(key), key, amount, ItemQuality::Common});
    }
    return items;
}

}  // namespace

bool IsGathered(const CollectedItem& item) {
    return IsGatheredConfig(item.config.get());
}

std::vector<CollectedItem> CollectedLootItems(const std::vector<Equipment>& equipment,
                                              const CollectedAmounts& resources,
                                              const ResourceLookup& lookup) {
    std::vector<CollectedItem> items;
    for (const Equipment& piece : equipment) {
        items.push_back(
            {piece.cachedConfig, piece.configId.value_or(""), 1, piece.quality.quality});
    }
    std::ranges::move(ResourceItems(resources, lookup), std::back_inserter(items));
    SortForDisplay(items);
    std::erase_if(items,
                  [](const CollectedItem& item) { return IsGatheredConfig(item.config.get()); });
    return items;
}

std::vector<CollectedItem> CollectedResourceItems(const CollectedAmounts& resources,
                                                  const ResourceLookup& lookup, bool showCoins) {
    std::vector<CollectedItem> items = ResourceItems(resources, lookup);
    SortForDisplay(items);
    std::erase_if(items, [showCoins](const CollectedItem& item) {
        // Coins are matched by key, so with showCoins set they stay even when their configuration
        // is not gatherable.
        return !IsGatheredConfig(item.config.get()) && !(showCoins && item.key == kCoinsKey);
    });
    return items;
}

}  // namespace game
