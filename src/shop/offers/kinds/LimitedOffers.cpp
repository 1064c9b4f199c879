/*
 * Checks and shows an offer that sells one product for a limited run, whatever its kind. The
 * derived class supplies the kind and the dialog; lookup, purchase test and run test are shared.
 */
#include "shop/offers/kinds/LimitedOffers.h"

#include <exception>
#include <memory>

#include "config/records/OfferConfig.h"
#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOffersTimeService.h"
#include "shop/offers/kinds/OfferProducts.h"

namespace game {

bool AbstractLimitedOffer::CanBeDisplayed() {
    const std::shared_ptr<const StoreProductConfig> product =
        RequiredOfferProduct(info_, OfferType());
    if (!product || store_.IsPurchased(product->type)) {
        return false;
    }
    return !time_.IsTimeDepleted(OfferType());
}

void AbstractLimitedOffer::ShowOffer() {
    Show().Forget();
}

engine::Task<void> AbstractLimitedOffer::Show() {
    try {
        const std::shared_ptr<const StoreProductConfig> product =
            RequiredOfferProduct(info_, OfferType());
        // The lookup has logged the reason, so this ends quietly before a dialog is requested.
        if (!product) {
            co_return;
        }
        AbstractLimitedOfferDialog* dialog = co_await GetDialog();
        dialog->Open(product);
    } catch (const std::exception& error) {
        engine::log::Error("Showing offer " + EnumText(OfferType()) + " failed: " + error.what());
    }
}

}  // namespace game
