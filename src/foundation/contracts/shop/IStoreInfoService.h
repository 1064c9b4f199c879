#pragma once

#include <memory>
#include <string>

#include "foundation/contracts/config/StoreProductTypeId.h"

namespace game {

class StoreProductConfig;

// Product look-ups and price texts.
class IStoreInfoService {
public:
    virtual ~IStoreInfoService() = default;
    // The first configuration with exactly that identifier; null, logged, when none has it.
    virtual std::shared_ptr<const StoreProductConfig> GetStoreProductConfigByIdentifier(
        const std::string& identifier) = 0;
    // The store's price text times the multiplier, "$" and the configured debug price when the
    // store has none, "ERROR" for a product without a configuration.
    virtual std::string GetProductPrice(StoreProductTypeId type, float multiplier) = 0;
};

}  // namespace game
