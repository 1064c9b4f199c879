/*
 * Adds an offer countdown to the paged dialog, leaving the paging itself to the base class through
 * ConstructPages.
 */
#include "shop/offers/dialogs/race/RaceEventOfferDialog.h"

#include "engine/di/Instantiator.h"
#include "shop/offers/IOfferServices.h"
#include "shop/offers/ui/OfferTimerWidget.h"

namespace game {

void RaceEventOfferDialog::Describe(engine::Schema<RaceEventOfferDialog>& s) {
    s.Base<PagedOfferDialog>();
    s.Field("timerWidget", &RaceEventOfferDialog::timerWidget);
}

void RaceEventOfferDialog::InjectFrom(engine::IInstantiator& instantiator) {
    OfferDialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RaceEventOfferDialog::Construct);
}

void RaceEventOfferDialog::Construct(IOfferServices& offerFacade) {
    ConstructPages(offerFacade);
}

// The product is ignored because the time left belongs to the whole offer, so each page sets up
// the same timer by offer type.
void RaceEventOfferDialog::SetupPage(const ProductPtr&) {
    if (OfferTimerWidget* timer = timerWidget.Get()) {
        timer->Setup(OfferType());
    }
}

}  // namespace game
