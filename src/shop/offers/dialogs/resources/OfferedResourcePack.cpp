/*
 * Turns a product's reward packs into the list the player can pick from, and carries the picks
 * through a purchase as text. Each listed pack keeps its index in the product's full rewardPacks,
 * skipped rewards counted, so a place written by PicksPayload means the same reward when
 * ReadPicksPayload returns it.
 */
#include "shop/offers/dialogs/resources/OfferedResourcePack.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "config/records/RewardPack.h"
#include "config/records/StoreProductConfig.h"
#include "foundation/contracts/items/IInventory.h"

namespace game {

std::string OfferedResourcePack::Key() const {
    return pack ? pack->ToItemHolder().key : std::string();
}

std::vector<OfferedResourcePack> GatherableResourcePacks(const StoreProductConfig& product,
                                                         IInventory& inventory) {
    std::vector<OfferedResourcePack> offered;
    for (std::size_t i = 0; i < product.rewardPacks.size(); ++i) {
        std::unique_ptr<ItemPack> item = product.rewardPacks[i].ToItemPack();
        auto* resource = dynamic_cast<ResourcePack*>(item.get());
        if (resource == nullptr) {
            continue;
        }
        // The index is the one in rewardPacks, not in the result: if reward 0 is skipped, the
        // first pack offered has index 1. The pack is copied because item is destroyed at the end
        // of this pass.
        OfferedResourcePack candidate{static_cast<int>(i),
                                      std::make_shared<const ResourcePack>(*resource)};
        const std::string key = candidate.Key();
        if (!key.empty() && inventory.CanBeGathered(key)) {
            offered.push_back(std::move(candidate));
        }
    }
    return offered;
}

std::string PicksPayload(const std::vector<OfferedResourcePack>& picks) {
    std::string payload;
    for (const OfferedResourcePack& pick : picks) {
        if (!payload.empty()) {
            payload += ',';
        }
        payload += std::to_string(pick.rewardIndex);
    }
    return payload;
}

std::optional<std::vector<int>> ReadPicksPayload(const std::string& payload, std::size_t most,
                                                 std::size_t rewardCount) {
    constexpr std::size_t kMostDigits = 4;
    // Bounds the work before parsing: with most = 3, nothing longer than 15 characters is read,
    // four digits and a comma for each place.
    if (payload.empty() || payload.size() > most * (kMostDigits + 1)) {
        return std::nullopt;
    }
    std::vector<int> places;
    std::stringstream items(payload);
    std::string item;
    while (std::getline(items, item, ',')) {
        // Four digits at most keep std::stoi from overflowing, and the digit check turns away
        // signs and spaces, so "1, 2" fails at its second item.
        if (item.empty() || item.size() > kMostDigits ||
            !std::all_of(item.begin(), item.end(),
                         [](unsigned char c) { return std::isdigit(c) != 0; })) {
            return std::nullopt;
        }
        const int place = std::stoi(item);
        if (static_cast<std::size_t>(place) >= rewardCount) {
            return std::nullopt;
        }
        places.push_back(place);
    }
    // std::getline gives no empty item after a final comma, so without the last check "4,0," would
    // read as 4 and 0.
    if (places.empty() || places.size() > most || payload.back() == ',') {
        return std::nullopt;
    }
    return places;
}

}  // namespace game
