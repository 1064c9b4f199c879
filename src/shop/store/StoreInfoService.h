/*
 * Declares the lookup of store products by identifier and of their price texts, built on the
 * configs, the billing platform and the price scaler.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/shop/IStoreInfoService.h"

namespace game {

class IConfigsService;
class IStoreExtensionService;
class IStorePlatformPurchaseService;

// Holds references to its three services and no state of its own, so they must outlive it.
class StoreInfoService final : public IStoreInfoService {
public:
    using Deps =
        engine::Deps<IConfigsService, IStorePlatformPurchaseService, IStoreExtensionService>;
    using Contracts = engine::Contracts<IStoreInfoService>;

    StoreInfoService(IConfigsService& configs, IStorePlatformPurchaseService& platform,
                     IStoreExtensionService& extensions)
        : configs_(configs), platform_(platform), extensions_(extensions) {}

    std::shared_ptr<const StoreProductConfig> GetStoreProductConfigByIdentifier(
        const std::string& identifier) override;
    // An unknown product yields the text "ERROR" instead of an exception, so the result can be
    // shown but does not prove that the product exists.
    std::string GetProductPrice(StoreProductTypeId type, float multiplier) override;

private:
    IConfigsService& configs_;
    IStorePlatformPurchaseService& platform_;
    IStoreExtensionService& extensions_;
};

}  // namespace game
