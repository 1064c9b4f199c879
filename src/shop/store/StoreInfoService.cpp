/*
 * Finds product configs and produces their price texts. The billing price is tried first, and the
 * config's debugPrice serves when no store text can be made.
 */
#include "shop/store/StoreInfoService.h"

#include <cstdio>

#include "config/IConfigsService.h"
#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/config/StoreProductTypeNames.h"
#include "shop/store/IStoreExtensionService.h"
#include "shop/store/IStorePlatformPurchaseService.h"

namespace game {

// A linear search that returns the first match and skips null entries. Callers must handle
// nullptr, as GrantOpenPurchases does.
std::shared_ptr<const StoreProductConfig> StoreInfoService::GetStoreProductConfigByIdentifier(
    const std::string& identifier) {
    for (const ConfigPtr<StoreProductConfig>& config : configs_.GetStoreProductConfigs()) {
        if (config && config->identifier == identifier) {
            return config;
        }
    }
    engine::log::Error("Store product config with identifier " + identifier + " not found");
    return nullptr;
}

std::string StoreInfoService::GetProductPrice(StoreProductTypeId type, float multiplier) {
    const ConfigPtr<StoreProductConfig> config = configs_.GetStoreProductConfigByType(type);
    if (!config) {
        engine::log::Error("Product (" + EnumText(type) + ") not found or not available");
        return "ERROR";
    }
    std::string priceText;
    // An empty identifier skips the billing lookup. The call also fails without a connection or a
    // billing price, and all of these fall through to the debug price.
    if (!config->identifier.empty() &&
        extensions_.TryGetProductPrice(platform_.Price(config->identifier), multiplier,
                                       priceText)) {
        return priceText;
    }
    char written[64];
    // A debugPrice of 4.99 at multiplier 2 gives "$9.98".
    std::snprintf(written, sizeof written, "$%.2f",
                  static_cast<double>(config->debugPrice) * static_cast<double>(multiplier));
    return written;
}

}  // namespace game
