#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/frame/IAsyncInitializable.h"

namespace game {

class IPurchaseService;

// The store's one entry point: purchases, ownership, prices and the purchase event.
class StoreFacade final : public IStoreFacade, public IAsyncInitializable {
public:
    using Deps = engine::Deps<IPurchaseService, IStoreSaveService, IStoreInfoService>;
    using Contracts = engine::Contracts<IStoreFacade, IAsyncInitializable>;

    StoreFacade(IPurchaseService& purchaser, IStoreSaveService& saves, IStoreInfoService& info);

    IStorePurchaseService& Purchaser() override;
    IStoreSaveService& Saves() override { return saves_; }
    IStoreInfoService& Info() override { return info_; }
    void Purchase(StoreProductTypeId product, ResultCallback onResult) override;
    bool IsPurchased(StoreProductTypeId product) override;
    bool IsPurchasePending() const override;
    std::string GetProductPrice(StoreProductTypeId product, float multiplier) override;
    // Once: the handler table.
    engine::Task<void> InitializeAsync() override;

private:
    IPurchaseService& purchaser_;
    IStoreSaveService& saves_;
    IStoreInfoService& info_;
    bool initialized_ = false;
};

}  // namespace game
