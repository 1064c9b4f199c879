/*
 * Writes the remaining and maximum purchase counts of an offer, followed by a localized word, into
 * one text. Nothing here watches the counts, so after a purchase the owner has to call Setup again
 * to refresh them.
 */
#include "shop/offers/ui/OfferPurchaseLimitWidget.h"

#include <string>

#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOfferServices.h"

namespace game {

void OfferPurchaseLimitWidget::Describe(engine::Schema<OfferPurchaseLimitWidget>& s) {
    s.Field("amountText", &OfferPurchaseLimitWidget::amountText);
}

void OfferPurchaseLimitWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &OfferPurchaseLimitWidget::Construct);
}

void OfferPurchaseLimitWidget::Construct(ILocalizationService& localizationService,
                                         IOfferServices& offerFacade) {
    localizationService_ = &localizationService;
    offerFacade_ = &offerFacade;
}

// Leaves the text unchanged if the text or an injected service is missing, so Construct has to run
// first; a call made earlier is not caught up on later.
void OfferPurchaseLimitWidget::Setup(OfferTypeId typeId) {
    engine::Text* text = amountText.Get();
    if (text == nullptr || offerFacade_ == nullptr || localizationService_ == nullptr) {
        return;
    }
    IOfferInfoService& info = offerFacade_->Info();
    text->SetText(std::to_string(info.GetRemainingPurchaseAmount(typeId)) + "/" +
                  std::to_string(info.GetMaxPurchaseAmount(typeId)) + " " +
                  localizationService_->GetLocalizedString("AVAILABLE"));
}

}  // namespace game
