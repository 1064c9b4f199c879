/*
 * Finds the store products configured for an offer kind and logs an error when there are none, so
 * callers need not log it again.
 */
#include "shop/offers/kinds/OfferProducts.h"

#include "config/records/OfferConfig.h"
#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "shop/offers/IOfferInfoService.h"

namespace game {

std::shared_ptr<const StoreProductConfig> RequiredOfferProduct(IOfferInfoService& info,
                                                               OfferTypeId kind) {
    std::shared_ptr<const StoreProductConfig> product = info.GetStoreProductConfig(kind);
    // Logging does not stop the call: null is still returned, and callers must test it before
    // dereferencing.
    if (!product) {
        engine::log::Error("No store product configuration for offer " + EnumText(kind));
    }
    return product;
}

std::vector<std::shared_ptr<const StoreProductConfig>> UnboughtOfferProducts(
    IOfferInfoService& info, IStoreFacade& store, OfferTypeId kind) {
    const auto products = info.GetStoreProductConfigs(kind);
    // Just a missing configuration is an error; when all products are bought, the result is also
    // empty but nothing is logged.
    if (products.empty()) {
        engine::log::Error("No store product configuration for offer " + EnumText(kind));
    }
    std::vector<std::shared_ptr<const StoreProductConfig>> unbought;
    for (const auto& product : products) {
        // Null entries are skipped before their type is read.
        if (product && !store.IsPurchased(product->type)) {
            unbought.push_back(product);
        }
    }
    return unbought;
}

}  // namespace game
