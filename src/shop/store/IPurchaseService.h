#pragma once

#include "engine/tasks/Task.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStorePurchaseService.h"

namespace game {

// The store's purchase flow behind the facade.
class IPurchaseService : public IStorePurchaseService {
public:
    // Builds the handler table from the product configurations; once, before any purchase.
    virtual void Initialize() = 0;
    virtual void Purchase(StoreProductTypeId type, IStoreFacade::ResultCallback onResult) = 0;
    virtual bool IsPurchasePending() const = 0;
    // Grants, once each, the purchases paid in an earlier run but never acknowledged.
    virtual engine::Task<void> GrantOpenPurchases() = 0;
};

}  // namespace game
