#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/records/ResourcePack.h"

namespace game {

class IInventory;
class StoreProductConfig;

// One resource pack a product offers, named by its place among the product's reward packs:
// that place is what a purchase carries, so a grant can only be something the product sells.
struct OfferedResourcePack {
    int rewardIndex = -1;
    std::shared_ptr<const ResourcePack> pack;

    int Amount() const { return pack ? pack->amount : 0; }
    // The resource's key; empty without a configuration.
    std::string Key() const;
    bool operator==(const OfferedResourcePack& other) const {
        return rewardIndex == other.rewardIndex;
    }
};

// The product's packs of a resource the player can gather, in configured order; a reward that
// is not a resource pack, or names no resource, is skipped.
std::vector<OfferedResourcePack> GatherableResourcePacks(const StoreProductConfig& product,
                                                         IInventory& inventory);

// The picks as a purchase request carries them: "2" or "4,0,7".
std::string PicksPayload(const std::vector<OfferedResourcePack>& picks);
// The reward places of a payload, in order; none when it is not a list of at most `most`
// places within the product's `rewardCount` packs.
std::optional<std::vector<int>> ReadPicksPayload(const std::string& payload, std::size_t most,
                                                 std::size_t rewardCount);

}  // namespace game
