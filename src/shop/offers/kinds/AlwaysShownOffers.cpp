/*
 * Decides whether two product-backed offers may be shown and opens the dialogs of three offers.
 * ProductDialogOffer finds the product by the kind its derived class reports, and ShowOffer looks
 * the product up again instead of keeping the checked one. Opening runs in a task that is not
 * awaited, so ShowOffer returns no sign of whether a dialog appeared.
 */
#include "shop/offers/kinds/AlwaysShownOffers.h"

#include "config/records/StoreProductConfig.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/dialogs/BossTokenOfferDialog.h"
#include "shop/offers/dialogs/MutagenBoostersOfferDialog.h"
#include "shop/offers/dialogs/piggy/PiggyBankOfferDialog.h"
#include "shop/offers/kinds/OfferDialogOpening.h"
#include "shop/offers/kinds/OfferProducts.h"

namespace game {

bool ProductDialogOffer::CanBeDisplayed() {
    // A missing product is logged by the lookup on each check, not just when showing.
    return RequiredOfferProduct(info_, OfferType()) != nullptr;
}

OfferTypeId BossTokenOffer::OfferType() const {
    return OfferTypeId::BossToken;
}

void BossTokenOffer::ShowOffer() {
    OpenOfferDialog<BossTokenOfferDialog>(OfferType(), ui_,
                                          info_.GetStoreProductConfig(OfferType()))
        .Forget();
}

OfferTypeId MutagenBoostersOffer::OfferType() const {
    return static_cast<OfferTypeId>(42);
}

void MutagenBoostersOffer::ShowOffer() {
    OpenOfferDialog<MutagenBoostersOfferDialog>(OfferType(), ui_,
                                                info_.GetStoreProductConfig(OfferType()))
        .Forget();
}

OfferTypeId PiggyBankOffer::OfferType() const {
    return static_cast<OfferTypeId>(43);
}

void PiggyBankOffer::ShowOffer() {
    // No product is passed, so the dialog's Open runs without arguments.
    OpenOfferDialog<PiggyBankOfferDialog>(OfferType(), ui_).Forget();
}

}  // namespace game
