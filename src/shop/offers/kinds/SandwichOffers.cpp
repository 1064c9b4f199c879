/*
 * Shows a multi-step offer when the sandwich facade is active and names this kind as the current
 * one. The derived classes supply the feature that must be unlocked, and the checks and the dialog
 * are shared.
 */
#include "shop/offers/kinds/SandwichOffers.h"

#include "config/records/FeatureUnlockConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/utils/EnumInfo.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/dialogs/SandwichOfferDialog.h"
#include "shop/offers/kinds/OfferDialogOpening.h"
#include "shop/sandwich/ISandwichOfferFacade.h"

namespace game {

bool SandwichOffer::HasSteps() {
    if (!info_.GetStoreProductConfigs(OfferType()).empty()) {
        return true;
    }
    // The flag belongs to the offer object, so repeated checks of an empty kind log one error
    // instead of one each time.
    if (!noStepsLogged_) {
        noStepsLogged_ = true;
        engine::log::Error("Sandwich offer " + EnumText(OfferType()) +
                           " lists no step and cannot be displayed");
    }
    return false;
}

bool SandwichOffer::CanBeDisplayed() {
    // HasSteps comes after the active, unlock and current-kind tests, so an empty list is reported
    // just for the kind whose turn it is.
    return sandwich_.IsOfferActive() && unlocks_.IsUnlocked(RequiredFeature()) &&
           sandwich_.CurrentOfferTypeId() == OfferType() && HasSteps() &&
           !info_.IsAllProductsPurchased(OfferType());
}

void SandwichOffer::ShowOffer() {
    // Captured by value, so the callback does not need this offer once the dialog arrives.
    const OfferTypeId kind = OfferType();
    UseOfferDialog<SandwichOfferDialog>(kind, ui_, [kind](SandwichOfferDialog& dialog) {
        dialog.Setup(kind);
    }).Forget();
}

FeatureTypeId SandwichExpeditionGoldKeyOffer::RequiredFeature() const {
    return FeatureTypeId::Expeditions;
}

FeatureTypeId SandwichEnhancerV2Offer::RequiredFeature() const {
    return FeatureTypeId::Enhancer;
}

FeatureTypeId SandwichCharmsV2Offer::RequiredFeature() const {
    return FeatureTypeId::Charms;
}

}  // namespace game
