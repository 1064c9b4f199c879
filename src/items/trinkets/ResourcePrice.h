#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/records/ResourcePack.h"

namespace game {

class IConfigsService;
class IInventory;

namespace trinkets {

// One pack per upgrade currency in the currency order; zero amounts stay in. Apart from the
// balance's gem price of a resource, hence its own namespace.
struct ResourcePrice {
    std::vector<ResourcePack> resourcePacks;

    // A pack per key with the matching amount.
    static ResourcePrice Of(IConfigsService& configs, const std::vector<std::string>& keys,
                            const std::vector<int>& amounts);
    // The first pack the inventory cannot pay; null when every pack can be paid.
    const ResourcePack* FirstUnaffordable(IInventory& inventory) const;
    // Spends every pack in order, zero amounts included; or, when one cannot be paid, spends
    // nothing and names that resource and the full amount the price asks of it.
    bool TryPay(IInventory& inventory, std::string_view source, std::string& missingKey,
                float& missingAmount) const;
};

}  // namespace trinkets
}  // namespace game
