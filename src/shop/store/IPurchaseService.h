#pragma once

#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStorePurchaseService.h"

namespace game {

// The store's purchase flow behind the facade.
class IPurchaseService : public IStorePurchaseService {
public:
    // Builds the handler table from the product configurations; once, before any purchase.
    // The purchases an earlier run paid but never acknowledged are granted, once each, when
    // the first scene after the boot is loaded: during the boot nothing is saved, so a grant
    // then could be lost while its purchase was already closed.
    virtual void Initialize() = 0;
    virtual void Purchase(StoreProductTypeId type, IStoreFacade::ResultCallback onResult) = 0;
    virtual bool IsPurchasePending() const = 0;
};

}  // namespace game
