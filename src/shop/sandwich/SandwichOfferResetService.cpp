/*
 * Clears the stored progress of the sandwich ladder whenever the type service raises its change
 * event. The constructor's subscription leads straight to ResetLadder, which walks the offer and
 * product enums, so nothing here holds a list of kinds or steps.
 */
#include "shop/sandwich/SandwichOfferResetService.h"

#include "config/records/OfferConfig.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "foundation/contracts/config/StoreProductTypeNames.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStoreSaveService.h"
#include "foundation/utils/EnumInfo.h"
#include "shop/offers/IOfferSaveService.h"
#include "shop/offers/IOfferServices.h"
#include "shop/store/StoreExtensions.h"

namespace game {

SandwichOfferResetService::SandwichOfferResetService(ISandwichOfferTypeService& types,
                                                     ISandwichOfferSaveService& saves,
                                                     IOfferServices& offerServices,
                                                     IStoreFacade& storeFacade)
    : saves_(saves),
      offers_(offerServices),
      store_(storeFacade),
      typeChanged_(types.OnOfferTypeChanged(), [this](OfferTypeId) { ResetLadder(); }) {}

// The reset covers the sandwich kinds and products as a whole, so it needs no kind passed in and
// can be run again with the same result.
void SandwichOfferResetService::ResetLadder() {
    // Entries that fail the sandwich test are passed over, so other offers and products keep their
    // runs and counts.
    for (const auto& [kind, name] : EnumInfo<OfferTypeId>::entries) {
        if (StoreExtensions::IsSandwichOffer(kind)) {
            offers_.Saves().RemoveLimitedOffer(kind);
        }
    }
    for (const auto& [product, name] : EnumInfo<StoreProductTypeId>::entries) {
        if (StoreExtensions::IsSandwichStoreProduct(product)) {
            store_.Saves().ResetPurchaseCount(product);
        }
    }
    saves_.SetScrollFromBottomToTopShown(false);
}

}  // namespace game
