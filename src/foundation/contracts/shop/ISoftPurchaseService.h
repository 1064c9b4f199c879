#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "foundation/contracts/shop/PurchaseResult.h"

namespace game {

struct ShopPurchase;

// Charges the shop's payments that are not money (free claims, rewarded ads, coins, gems,
// keys) and records what was bought. It only takes the price: the goods are granted by
// whoever asked.
class ISoftPurchaseService {
public:
    using ResultCallback = std::function<void(PurchaseResult)>;

    virtual ~ISoftPurchaseService() = default;
    // Raised after every successful charge, with the request.
    virtual engine::Event<const ShopPurchase&>& OnPurchase() = 0;
    // A null request does nothing; `purchaseGuid` only forms the source text; `onPurchase` may
    // be empty. An ad request reports when the ad has ended, every other at once.
    virtual void TryPurchase(const ShopPurchase* purchase, const std::string& purchaseGuid,
                             ResultCallback onPurchase) = 0;
    // Adds the purchase to the shop record and saves it.
    virtual void RecordPurchase(const std::string& guid, int count, bool singlePurchase) = 0;
    virtual void GainSoftCurrency(int amount, const std::string& source) = 0;
    virtual void GainHardCurrency(int amount, const std::string& source) = 0;
};

}  // namespace game
