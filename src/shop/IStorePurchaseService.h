#pragma once

#include "config/balance/StoreProductTypeId.h"
#include "engine/core/Event.h"

namespace game {

// The store's purchase flow.
class IStorePurchaseService {
public:
    virtual ~IStorePurchaseService() = default;
    // Raised when a store purchase has completed, with the bought product.
    virtual engine::Event<StoreProductTypeId>& OnPurchased() = 0;
};

}  // namespace game
