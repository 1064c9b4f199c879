#pragma once

#include <functional>
#include <string>

#include "foundation/contracts/shop/IStoreInfoService.h"
#include "foundation/contracts/shop/IStorePurchaseService.h"
#include "foundation/contracts/shop/IStoreResetService.h"
#include "foundation/contracts/shop/IStoreSaveService.h"
#include "foundation/contracts/shop/IStoreTimeService.h"
#include "foundation/contracts/shop/PurchaseResult.h"

namespace game {

// The store feature as the rest of the game reaches it.
class IStoreFacade {
public:
    using ResultCallback = std::function<void(PurchaseResult)>;

    virtual ~IStoreFacade() = default;
    virtual IStoreResetService& Reset() = 0;
    virtual IStorePurchaseService& Purchaser() = 0;
    virtual IStoreSaveService& Saves() = 0;
    virtual IStoreTimeService& Time() = 0;
    virtual IStoreInfoService& Info() = 0;
    // Returns at once; `onResult` (may be empty) hears the end, except after a failed account
    // refresh, which shows its own dialog.
    virtual void Purchase(StoreProductTypeId product, ResultCallback onResult) = 0;
    virtual bool IsPurchased(StoreProductTypeId product) = 0;
    // True while a cash purchase is still being completed; never for a free product.
    virtual bool IsPurchasePending() const = 0;
    // The product's price text for the multiplier.
    virtual std::string GetProductPrice(StoreProductTypeId product, float multiplier) = 0;
};

}  // namespace game
