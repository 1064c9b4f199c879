/*
 * Shows the time left of one offer as formatted text. Setup chooses the offer and draws at once,
 * and each tick repeats the same drawing, asking the time service anew rather than counting down
 * here.
 */
#include "shop/offers/ui/OfferTimerWidget.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/TimeHelper.h"
#include "shop/offers/IOfferServices.h"
#include "shop/offers/IOffersTimeService.h"

namespace game {

void OfferTimerWidget::Describe(engine::Schema<OfferTimerWidget>& s) {
    s.Field("timerText", &OfferTimerWidget::timerText);
}

void OfferTimerWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &OfferTimerWidget::Construct);
}

void OfferTimerWidget::Construct(IOfferServices& offerFacade,
                                 ILocalizationService& localizationService) {
    offerFacade_ = &offerFacade;
    localizationService_ = &localizationService;
}

void OfferTimerWidget::Setup(OfferTypeId typeId) {
    typeId_ = typeId;
    // Drawn right away so that the text of an earlier offer does not linger until the next tick.
    UpdateTimer();
}

void OfferTimerWidget::UpdateTimer() {
    // Ticks come through here as well, so Setup has to precede them: until a type is set, each
    // tick logs this error.
    if (typeId_ == OfferTypeId::Unknown) {
        engine::log::Error("You forgot to setup OfferTimerWidget");
        return;
    }
    engine::Text* text = timerText.Get();
    if (text == nullptr || offerFacade_ == nullptr || localizationService_ == nullptr) {
        return;
    }
    text->SetText(Helper::Time().ConvertTimeSpanToFancyString(
        offerFacade_->Time().GetTimeLeft(typeId_), *localizationService_));
}

}  // namespace game
