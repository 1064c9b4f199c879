#pragma once

#include "engine/core/Event.h"
#include "foundation/contracts/config/StoreProductTypeId.h"

namespace game {

// The store's purchase flow.
class IStorePurchaseService {
public:
    virtual ~IStorePurchaseService() = default;
    // Raised when a store purchase has completed, with the bought product.
    virtual engine::Event<StoreProductTypeId>& OnPurchased() = 0;
};

}  // namespace game
