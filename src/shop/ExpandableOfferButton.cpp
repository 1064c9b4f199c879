/*
 * Keeps one offer entry in step with its offer. RefreshOffer does the work: from the time left and
 * the facade's answer it sets the sort order, the active state and whether the expiry label is on.
 * It runs on Setup, on each tick, when the entry is put first and when it is disabled. OnOpen and
 * OnClose fade the label's alpha, separately from that switch. Construct has to precede Setup, or
 * the sticker is not filled.
 */
#include "shop/ExpandableOfferButton.h"

#include <algorithm>
#include <cstdint>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOfferServices.h"
#include "shop/offers/IOffersTimeService.h"
#include "shop/offers/ui/OfferStickerWidget.h"
#include "shop/offers/ui/OfferTimerWidget.h"

namespace game {

void ExpandableOfferButton::Describe(engine::Schema<ExpandableOfferButton>& s) {
    s.Base<ExpandableElementButton>();
    s.Field("timerWidget", &ExpandableOfferButton::timerWidget);
    s.Field("stickerWidget", &ExpandableOfferButton::stickerWidget);
    s.Field("expireLabel", &ExpandableOfferButton::expireLabel);
    s.Field("visualObject", &ExpandableOfferButton::visualObject);
}

void ExpandableOfferButton::InjectFrom(engine::IInstantiator& instantiator) {
    ExpandableElementButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpandableOfferButton::Construct);
}

void ExpandableOfferButton::Construct(IOfferFacade& offerFacade, IOfferServices& offerServices) {
    offerFacade_ = &offerFacade;
    offerServices_ = &offerServices;
}

void ExpandableOfferButton::Setup(OfferTypeId offerType) {
    offerTypeId_ = offerType;
    if (OfferTimerWidget* timer = timerWidget.Get()) {
        timer->Setup(offerType);
    }
    if (OfferStickerWidget* sticker = stickerWidget.Get(); sticker != nullptr && offerServices_) {
        sticker->Setup(offerServices_->Info().GetStoreProductConfig(offerType));
    }
    RefreshOffer();
}

void ExpandableOfferButton::SetAsFirstElement() {
    priorityOrder_ = FIRST_ELEMENT_PRIORITY;
    RefreshOffer();
}

// A lower order comes first: with priority 0, 90 minutes 40 seconds left gives 90 and sorts after
// an offer with 30. The sum is made in 64 bits because FIRST_ELEMENT_PRIORITY with -5 minutes
// would overflow an int; it is clamped to INT_MIN instead.
int ExpandableOfferButton::OrderFor(int priority, engine::TimeSpan timeLeft) {
    const auto minutes = static_cast<std::int64_t>(timeLeft.TotalMinutes());  // toward zero
    const std::int64_t order = static_cast<std::int64_t>(priority) + minutes;
    return static_cast<int>(std::clamp<std::int64_t>(order, INT_MIN, INT_MAX));
}

// Exactly 7200 seconds still counts, and so does a time of zero or below.
bool ExpandableOfferButton::ShouldShowExpireLabel() const {
    return offerServices_ != nullptr &&
           offerServices_->Time().GetTimeLeft(offerTypeId_).TotalSeconds() <= kExpireLabelSeconds;
}

void ExpandableOfferButton::RefreshOffer() {
    // Without services or an offer there is no time to read, so the order is the bare priority and
    // the rest stays unchanged.
    if (offerServices_ == nullptr || offerTypeId_ == OfferTypeId::Unknown) {
        SetOrder(priorityOrder_);
        return;
    }
    SetOrder(OrderFor(priorityOrder_, offerServices_->Time().GetTimeLeft(offerTypeId_)));
    // Construct sets both pointers together, so the check of the services above covers the facade
    // too.
    SetIsActive(offerFacade_->CanBeDisplayed(offerTypeId_));
    if (engine::CanvasGroup* label = expireLabel.Get()) {
        label->gameObject()->SetActive(ShouldShowExpireLabel());
    }
}

void ExpandableOfferButton::ClickPerformed() {
    ExpandableElementButton::ClickPerformed();
    if (offerFacade_ != nullptr) {
        offerFacade_->ShowOffer(offerTypeId_);
    }
}

void ExpandableOfferButton::FadeLabel(float alpha) {
    engine::CanvasGroup* label = expireLabel.Get();
    // The running fade is ended first, so that two tweens never drive the same alpha.
    labelFade_.Kill(true);
    if (label != nullptr) {
        labelFade_ =
            engine::DoFade(*label, alpha, kLabelFadeSeconds).SetUpdate(true).SetLink(Watch());
    }
}

void ExpandableOfferButton::OnOpen() {
    if (ShouldShowExpireLabel()) {
        FadeLabel(1.0F);
    } else {
        // With no label due, an earlier fade is ended and no new one started.
        labelFade_.Kill(true);
    }
}

void ExpandableOfferButton::OnClose() {
    FadeLabel(0.0F);
}

void ExpandableOfferButton::OnDisable() {
    // Gives up the first place before the refresh, which would otherwise set the order from the
    // old priority again.
    priorityOrder_ = 0;
    RefreshOffer();
    ExpandableElementButton::OnDisable();
}

void ExpandableOfferButton::OnDestroy() {
    // The tween writes to the label, so it is stopped before the base class is torn down.
    labelFade_.Kill();
    ExpandableElementButton::OnDestroy();
}

}  // namespace game
