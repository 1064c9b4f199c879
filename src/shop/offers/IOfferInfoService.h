#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/contracts/config/StoreProductTypeId.h"

namespace game {

class OfferConfig;
class StoreProductConfig;
enum class OfferTypeId : int;

// What an offer sells and how often it may be bought. An offer is keyed and counted by its
// first product.
class IOfferInfoService {
public:
    virtual ~IOfferInfoService() = default;
    // The first product's store identifier; empty when the kind has no product.
    virtual std::string GetOfferIdentifier(OfferTypeId type) = 0;
    virtual std::shared_ptr<const StoreProductConfig> GetStoreProductConfig(OfferTypeId type) = 0;
    virtual std::vector<std::shared_ptr<const StoreProductConfig>> GetStoreProductConfigs(
        OfferTypeId type) = 0;
    virtual bool IsMaxPurchaseAmountReached(OfferTypeId type) = 0;
    // Null, logged, when no offer sells the product.
    virtual std::shared_ptr<const OfferConfig> GetOfferConfigByStoreProductType(
        StoreProductTypeId type) = 0;
    virtual std::shared_ptr<const OfferConfig> GetOfferConfigByIdentifier(
        const std::string& identifier) = 0;
    virtual int GetRemainingPurchaseAmount(OfferTypeId type) = 0;
    virtual int GetMaxPurchaseAmount(OfferTypeId type) = 0;
    virtual bool IsAllProductsPurchased(OfferTypeId type) = 0;
};

}  // namespace game
