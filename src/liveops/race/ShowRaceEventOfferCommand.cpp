/*
 * Shows the race offer afresh, after clearing the purchase counts of its two products and removing
 * its earlier run.
 */
#include "liveops/race/ShowRaceEventOfferCommand.h"

#include "config/remote/OfferTypeId.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStoreSaveService.h"

namespace game {

namespace {
// The race offer's kind number.
constexpr auto kRaceEventOffer = static_cast<OfferTypeId>(5);
}  // namespace

void ShowRaceEventOfferCommand::Execute() {
    store_.Saves().ResetPurchaseCount(StoreProductTypeId::RaceEvent_01);
    store_.Saves().ResetPurchaseCount(StoreProductTypeId::RaceEvent_02);
    // Has to precede ShowOffer, or it would take away the offer just shown.
    offers_.RemoveLimitedOffer(kRaceEventOffer);
    offers_.ShowOffer(kRaceEventOffer);
}

}  // namespace game
