/*
 * Forwards store calls to the services behind them and starts purchases and resets once.
 */
#include "shop/store/StoreFacade.h"

#include "shop/store/IPurchaseService.h"

namespace game {

StoreFacade::StoreFacade(IStoreResetService& reset, IPurchaseService& purchaser,
                         IStoreSaveService& saves, IStoreTimeService& time, IStoreInfoService& info)
    : reset_(reset), purchaser_(purchaser), saves_(saves), time_(time), info_(info) {}

// Defined here because converting to the base interface needs the full IPurchaseService, which the
// header only forward-declares.
IStorePurchaseService& StoreFacade::Purchaser() {
    return purchaser_;
}

void StoreFacade::Purchase(StoreProductTypeId product, ResultCallback onResult) {
    purchaser_.Purchase(product, std::move(onResult));
}

bool StoreFacade::IsPurchased(StoreProductTypeId product) {
    return saves_.IsProductPurchased(product);
}

bool StoreFacade::IsPurchasePending() const {
    return purchaser_.IsPurchasePending();
}

std::string StoreFacade::GetProductPrice(StoreProductTypeId product, float multiplier) {
    return info_.GetProductPrice(product, multiplier);
}

engine::Task<void> StoreFacade::InitializeAsync() {
    if (initialized_) {
        co_return;
    }
    // Set before the work, so a second call returns at once. If either Initialize throws, a later
    // call does not try again.
    initialized_ = true;
    purchaser_.Initialize();
    reset_.Initialize();
    co_return;
}

}  // namespace game
