#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/frame/IAsyncInitializable.h"

namespace game {

class IPurchaseService;

// The store's one entry point: purchases, ownership, prices and the purchase event.
class StoreFacade final : public IStoreFacade, public IAsyncInitializable {
public:
    using Deps = engine::Deps<IStoreResetService, IPurchaseService, IStoreSaveService,
                              IStoreTimeService, IStoreInfoService>;
    using Contracts = engine::Contracts<IStoreFacade, IAsyncInitializable>;

    StoreFacade(IStoreResetService& reset, IPurchaseService& purchaser, IStoreSaveService& saves,
                IStoreTimeService& time, IStoreInfoService& info);

    IStoreResetService& Reset() override { return reset_; }
    IStorePurchaseService& Purchaser() override;
    IStoreSaveService& Saves() override { return saves_; }
    IStoreTimeService& Time() override { return time_; }
    IStoreInfoService& Info() override { return info_; }
    void Purchase(StoreProductTypeId product, ResultCallback onResult) override;
    bool IsPurchased(StoreProductTypeId product) override;
    bool IsPurchasePending() const override;
    std::string GetProductPrice(StoreProductTypeId product, float multiplier) override;
    // Once: the handler table, then the resets (those missed while the game was closed run
    // now).
    engine::Task<void> InitializeAsync() override;

private:
    IStoreResetService& reset_;
    IPurchaseService& purchaser_;
    IStoreSaveService& saves_;
    IStoreTimeService& time_;
    IStoreInfoService& info_;
    bool initialized_ = false;
};

}  // namespace game
