/*
 * Keeps the sandwich offer's HUD button up to date. Injection fills the base button first and then
 * the three services used here. After that each Tick runs the base button's update, rewrites the
 * countdown while the window is active and switches the object off when the offer facade refuses
 * the current kind.
 */
#include "shop/sandwich/ui/ExpandableSandwichOfferButton.h"

#include "engine/di/Instantiator.h"
#include "engine/format/TimeSpan.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/utils/TimeHelper.h"
#include "shop/sandwich/ISandwichOfferFacade.h"
#include "shop/sandwich/ISandwichOfferServices.h"

namespace game {

void ExpandableSandwichOfferButton::Describe(engine::Schema<ExpandableSandwichOfferButton>& s) {
    s.Base<ExpandableOfferButton>();
    s.Field("timerText", &ExpandableSandwichOfferButton::timerText);
}

void ExpandableSandwichOfferButton::InjectFrom(engine::IInstantiator& instantiator) {
    ExpandableOfferButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpandableSandwichOfferButton::ConstructSandwich);
}

// The pointers are not owned. They are null until injection runs, which is why the methods below
// test them.
void ExpandableSandwichOfferButton::ConstructSandwich(ISandwichOfferFacade& sandwichOfferFacade,
                                                      ILocalizationService& localizationService,
                                                      IOfferFacade& offerFacade) {
    sandwich_ = &sandwichOfferFacade;
    localization_ = &localizationService;
    offers_ = &offerFacade;
}

// The limit is 7201 and the test is strict, so the label first shows at exactly 7200 seconds, two
// hours before the end.
bool ExpandableSandwichOfferButton::ShouldShowExpireLabel() const {
    return sandwich_ != nullptr && sandwich_->IsOfferActive() &&
           sandwich_->Time().GetOfferSecondsLeft() < kExpireLabelBelowSeconds;
}

void ExpandableSandwichOfferButton::Tick() {
    ExpandableOfferButton::Tick();
    if (sandwich_ == nullptr) {
        return;
    }
    // Outside an active window the text is left as it was, not set to zero.
    if (engine::Text* text = timerText.Get();
        text != nullptr && localization_ != nullptr && sandwich_->IsOfferActive()) {
        text->SetText(Extensions::ToFormattedString(
            engine::TimeSpan::FromSeconds(sandwich_->GetOfferSecondsLeft()), *localization_));
    }
    // Asked on every tick, so the button also goes when the kind changes or stops being
    // displayable while it is on screen. Nothing in this class switches it on again.
    if (offers_ != nullptr && !offers_->CanBeDisplayed(sandwich_->CurrentOfferTypeId())) {
        gameObject()->SetActive(false);
    }
}

}  // namespace game
