/*
 * Decides when three boost offers may be shown and opens their dialogs. Each CanBeDisplayed
 * combines a purchase test with a test that the product is configured, and ShowOffer then fetches
 * the product afresh for the dialog. Two kinds find their product through the offer's record,
 * while TripleDamageOffer asks the configuration by product type.
 */
#include "shop/offers/kinds/BoostOffers.h"

#include "config/IConfigsService.h"
#include "config/records/FeatureUnlockConfig.h"
#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersOffersService.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/dialogs/IncreasedLootOfferDialog.h"
#include "shop/offers/dialogs/ScavengersBoostOfferDialog.h"
#include "shop/offers/dialogs/TripleDamageOfferDialog.h"
#include "shop/offers/kinds/OfferDialogOpening.h"
#include "shop/offers/kinds/OfferProducts.h"

namespace game {

OfferTypeId ScavengersBoostOffer::OfferType() const {
    return static_cast<OfferTypeId>(6);
}

bool ScavengersBoostOffer::CanBeDisplayed() {
    // The product lookup comes last because it logs an error when nothing is configured; a locked
    // feature or a purchased boost ends the check before that.
    return unlocks_.IsUnlocked(FeatureTypeId::Scavengers) &&
           !scavengers_.Offers().IsBoostPurchased() &&
           RequiredOfferProduct(info_, OfferType()) != nullptr;
}

void ScavengersBoostOffer::ShowOffer() {
    OpenOfferDialog<ScavengersBoostOfferDialog>(OfferType(), ui_,
                                                info_.GetStoreProductConfig(OfferType()))
        .Forget();
}

OfferTypeId TripleDamageOffer::OfferType() const {
    return static_cast<OfferTypeId>(7);
}

bool TripleDamageOffer::CanBeDisplayed() {
    // Either test alone hides the offer: a purchase ends it, and without a recorded refusal it has
    // not begun.
    if (store_.IsPurchased(StoreProductTypeId::TripleDamage) ||
        !saves_.LoadData<ShopSaveData>()->TripleDamageAnyRefused()) {
        return false;
    }
    // RequiredOfferProduct searches by offer kind and cannot serve a lookup by product type, so
    // the null test and the error are repeated here.
    if (!configs_.GetStoreProductConfigByType(StoreProductTypeId::TripleDamage)) {
        engine::log::Error("No store product configuration for offer " + EnumText(OfferType()));
        return false;
    }
    return true;
}

void TripleDamageOffer::ShowOffer() {
    // Asks by the same product type as CanBeDisplayed, so the check and the dialog concern the
    // same product.
    OpenOfferDialog<TripleDamageOfferDialog>(
        OfferType(), ui_, configs_.GetStoreProductConfigByType(StoreProductTypeId::TripleDamage))
        .Forget();
}

OfferTypeId IncreasedLootOffer::OfferType() const {
    return static_cast<OfferTypeId>(8);
}

bool IncreasedLootOffer::CanBeDisplayed() {
    // Ownership comes from the saved flag here, not from the store facade; once it is set, the
    // product lookup is skipped.
    return !saves_.LoadData<ShopSaveData>()->increasedLootPurchased &&
           RequiredOfferProduct(info_, OfferType()) != nullptr;
}

void IncreasedLootOffer::ShowOffer() {
    OpenOfferDialog<IncreasedLootOfferDialog>(OfferType(), ui_,
                                              info_.GetStoreProductConfig(OfferType()))
        .Forget();
}

}  // namespace game
