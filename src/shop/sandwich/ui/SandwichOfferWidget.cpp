/*
 * Keeps a shop card in step with one offer. Setup stores the offer type, then fills the timer, the
 * progress bar and its caption and hands the type on to the carousel; Update renews only the
 * timer. OnEnable subscribes to purchases and to the button, and OnDisable drops both. A sandwich
 * purchase made while the card is enabled runs Setup again with the stored type.
 */
#include "shop/sandwich/ui/SandwichOfferWidget.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/format/TimeSpan.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStorePurchaseService.h"
#include "foundation/utils/TimeHelper.h"
#include "shop/sandwich/ISandwichOfferFacade.h"
#include "shop/sandwich/ui/SandwichOfferPreviewAutoScrollWidget.h"
#include "shop/store/StoreExtensions.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"

namespace game {

void SandwichOfferWidget::Describe(engine::Schema<SandwichOfferWidget>& s) {
    s.Field("autoSetup", &SandwichOfferWidget::autoSetup);
    s.Field("offerTypeId", &SandwichOfferWidget::offerTypeId);
    s.Field("showOfferButton", &SandwichOfferWidget::showOfferButton);
    s.Field("timerText", &SandwichOfferWidget::timerText);
    s.Field("elementsPreviewWidget", &SandwichOfferWidget::elementsPreviewWidget);
    s.Field("progressBar", &SandwichOfferWidget::progressBar);
    s.Field("progressBarText", &SandwichOfferWidget::progressBarText);
}

void SandwichOfferWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SandwichOfferWidget::ConstructCard);
}

void SandwichOfferWidget::ConstructCard(IOfferFacade& offerFacade, IStoreFacade& storeFacade,
                                        ISandwichOfferFacade& sandwichOfferFacade,
                                        ILocalizationService& localizationService) {
    offers_ = &offerFacade;
    store_ = &storeFacade;
    sandwich_ = &sandwichOfferFacade;
    localization_ = &localizationService;
}

void SandwichOfferWidget::OnEnable() {
    Widget::OnEnable();
    // The subscription is made only if the store is already injected, so injection has to come
    // before enabling; otherwise the card misses purchases until it is enabled again.
    if (store_ != nullptr) {
        purchased_ = engine::ScopedSubscription(
            store_->Purchaser().OnPurchased(),
            [this](StoreProductTypeId product) { OnPurchased(product); });
    }
    if (Button* button = showOfferButton.Get()) {
        // The offer type is read at the click, not captured here, so the button follows a later
        // Setup with another type.
        clicked_ = engine::ScopedSubscription(button->OnClick, [this] {
            if (offers_ != nullptr) {
                offers_->ShowOffer(offerTypeId);
            }
        });
    }
    // Without autoSetup the card stays unfilled until other code calls Setup.
    if (autoSetup) {
        Setup(offerTypeId);
    }
}

void SandwichOfferWidget::OnDisable() {
    // Both callbacks capture this, so their subscriptions must not outlive the widget.
    purchased_.Reset();
    clicked_.Reset();
    Widget::OnDisable();
}

void SandwichOfferWidget::OnPurchased(StoreProductTypeId product) {
    // Any sandwich product counts, whichever ladder it belongs to. The Unknown test keeps a card
    // that was never set up from logging Setup's error at each purchase.
    if (StoreExtensions::IsSandwichStoreProduct(product) && offerTypeId != OfferTypeId::Unknown) {
        Setup(offerTypeId);
    }
}

void SandwichOfferWidget::Setup(OfferTypeId kind) {
    if (kind == OfferTypeId::Unknown) {
        engine::log::Error("Trying to setup SandwichOfferWidget with Unknown OfferTypeId");
        return;
    }
    // Stored before the service check, so the type is kept for the button and for a later refresh
    // even when the facade is not there yet.
    offerTypeId = kind;
    if (sandwich_ == nullptr) {
        return;
    }
    // Called here as well, so the timer is right at once and need not wait for the next Update.
    UpdateTimer();
    const int bought = sandwich_->GetPurchasedProductsAmount(kind);
    const int total = static_cast<int>(sandwich_->GetStoreProducts(kind).size());
    if (ProgressBar* bar = progressBar.Get()) {
        // The casts avoid integer division, which would give 0 for any unfinished ladder: 3 of 12
        // bought gives 0.25. An empty ladder gives 0 instead of dividing by zero.
        bar->SetValue(total > 0 ? static_cast<float>(bought) / static_cast<float>(total) : 0.0F);
    }
    // For 3 of 12 the localized PROGRESS text receives "3/12" as its argument.
    if (engine::Text* caption = progressBarText.Get(); caption != nullptr && localization_) {
        caption->SetText(localization_->GetLocalizedString(
            "PROGRESS", {std::to_string(bought) + "/" + std::to_string(total)}));
    }
    // Setting the carousel up again rebuilds it from the steps still unbought, so a step just
    // bought drops out of the row.
    if (SandwichOfferPreviewAutoScrollWidget* carousel = elementsPreviewWidget.Get()) {
        carousel->Setup(kind);
    }
}

void SandwichOfferWidget::Update() {
    Widget::Update();
    UpdateTimer();
}

void SandwichOfferWidget::UpdateTimer() {
    engine::Text* text = timerText.Get();
    // While the offer is inactive, or something needed is missing, the text is left as it stands.
    if (text == nullptr || sandwich_ == nullptr || localization_ == nullptr ||
        !sandwich_->IsOfferActive()) {
        return;
    }
    // Localized in two stages: the time left is formatted first, then placed as the argument of
    // the ENDS_IN text.
    const std::string left = Extensions::ToFormattedString(
        engine::TimeSpan::FromSeconds(sandwich_->GetOfferSecondsLeft()), *localization_);
    text->SetText(localization_->GetLocalizedString("ENDS_IN", {left}));
}

}  // namespace game
