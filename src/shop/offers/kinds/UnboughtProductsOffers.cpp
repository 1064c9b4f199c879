/*
 * Implements two offers that share one rule: the list of unbought products decides both whether
 * the offer can be displayed and what its dialog contains. The list is computed afresh on each
 * call, so showing does not reuse what an earlier CanBeDisplayed saw.
 */
#include "shop/offers/kinds/UnboughtProductsOffers.h"

#include "config/records/StoreProductConfig.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOffersTimeService.h"
#include "shop/offers/dialogs/combat/CombatPowerOfferDialog.h"
#include "shop/offers/dialogs/race/RaceEventOfferDialog.h"
#include "shop/offers/kinds/OfferDialogOpening.h"
#include "shop/offers/kinds/OfferProducts.h"

namespace game {

OfferTypeId CombatPowerOffer::OfferType() const {
    return static_cast<OfferTypeId>(4);
}

bool CombatPowerOffer::CanBeDisplayed() {
    return !UnboughtOfferProducts(info_, store_, OfferType()).empty();
}

// Does not check for an empty list itself; callers are expected to ask CanBeDisplayed first.
void CombatPowerOffer::ShowOffer() {
    OpenOfferDialog<CombatPowerOfferDialog>(OfferType(), ui_,
                                            UnboughtOfferProducts(info_, store_, OfferType()))
        .Forget();
}

OfferTypeId RaceEventOffer::OfferType() const {
    return static_cast<OfferTypeId>(5);
}

bool RaceEventOffer::CanBeDisplayed() {
    // The run's time is tested first, so a finished run hides the offer without looking at its
    // products.
    return !time_.IsTimeDepleted(OfferType()) &&
           !UnboughtOfferProducts(info_, store_, OfferType()).empty();
}

void RaceEventOffer::ShowOffer() {
    OpenOfferDialog<RaceEventOfferDialog>(OfferType(), ui_,
                                          UnboughtOfferProducts(info_, store_, OfferType()))
        .Forget();
}

}  // namespace game
