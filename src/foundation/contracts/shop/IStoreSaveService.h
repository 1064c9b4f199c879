#pragma once

#include "foundation/contracts/config/StoreProductTypeId.h"

namespace game {

struct ShopPurchaseInfo;

// The store's view of the shop record. A product without a configuration reads like one with
// an empty identifier: never purchased, nothing to reset, no record.
class IStoreSaveService {
public:
    virtual ~IStoreSaveService() = default;
    // Recorded with a count above 0 since its count was last reset.
    virtual bool IsProductPurchased(StoreProductTypeId type) = 0;
    // Sets the count to 0 and saves the record.
    virtual void ResetPurchaseCount(StoreProductTypeId type) = 0;
    // The entry in the shared record; null when there is none.
    virtual const ShopPurchaseInfo* LoadPurchaseInfo(StoreProductTypeId type) = 0;
};

}  // namespace game
