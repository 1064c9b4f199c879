/*
 * Declares the lookup behind the offers' product and purchase questions; it reads the configs and
 * the store on each call and keeps no results of its own.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "shop/offers/IOfferInfoService.h"

namespace game {

class IConfigsService;
class IStoreFacade;

class OfferInfoService final : public IOfferInfoService {
public:
    using Deps = engine::Deps<IConfigsService, IStoreFacade>;
    using Contracts = engine::Contracts<IOfferInfoService>;

    // Both services are borrowed and must outlive this object.
    OfferInfoService(IConfigsService& configsService, IStoreFacade& storeFacade)
        : configs_(configsService), store_(storeFacade) {}

    std::string GetOfferIdentifier(OfferTypeId type) override;
    std::shared_ptr<const StoreProductConfig> GetStoreProductConfig(OfferTypeId type) override;
    std::vector<std::shared_ptr<const StoreProductConfig>> GetStoreProductConfigs(
        OfferTypeId type) override;
    bool IsMaxPurchaseAmountReached(OfferTypeId type) override;
    std::shared_ptr<const OfferConfig> GetOfferConfigByStoreProductType(
        StoreProductTypeId type) override;
    std::shared_ptr<const OfferConfig> GetOfferConfigByIdentifier(
        const std::string& identifier) override;
    // GetMaxPurchaseAmount less the first product's purchase count, held at 0 once that count
    // passes the maximum.
    int GetRemainingPurchaseAmount(OfferTypeId type) override;
    int GetMaxPurchaseAmount(OfferTypeId type) override;
    // For an offer with several products each one must be bought; otherwise the first product
    // alone decides.
    bool IsAllProductsPurchased(OfferTypeId type) override;

private:
    // The first product's purchase record; null when never bought or without a product.
    const struct ShopPurchaseInfo* FirstProductPurchase(OfferTypeId type);

    IConfigsService& configs_;
    IStoreFacade& store_;
};

}  // namespace game
