#pragma once

#include <string>

#include "foundation/contracts/shop/IStorePurchaseService.h"

namespace game {

// The store feature as the rest of the game reaches it.
class IStoreFacade {
public:
    virtual ~IStoreFacade() = default;
    virtual IStorePurchaseService& Purchaser() = 0;
    // True while the store is still completing a purchase.
    virtual bool IsPurchasePending() const = 0;
    // The product's price text for the multiplier; empty while the store has no prices.
    virtual std::string GetProductPrice(StoreProductTypeId product, float multiplier) {
        (void)product;
        (void)multiplier;
        return {};
    }
};

}  // namespace game
