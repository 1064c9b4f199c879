/*
 * Fills the boost cards and hides those whose offer can't be displayed. Setup checks the offer
 * first, then gives the purchase button its product and a callback, and last calls OnShown, where
 * a derived card adds its own content. Derived cards supply the offer id through Offer().
 * Injection must come before Setup, which uses both services.
 */
#include "shop/ui/SpecialOfferCards.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOfferServices.h"
#include "shop/offers/dialogs/ProductOfferWidgets.h"
#include "shop/offers/ui/OfferPurchaseButton.h"

namespace game {

void BoostOfferCard::Describe(engine::Schema<BoostOfferCard>& s) {
    s.Field("purchaseButton", &BoostOfferCard::purchaseButton);
}

void BoostOfferCard::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BoostOfferCard::ConstructCard);
}

void BoostOfferCard::ConstructCard(IOfferFacade& offerFacade, IOfferServices& offerServices) {
    offers_ = &offerFacade;
    services_ = &offerServices;
}

void BoostOfferCard::Setup() {
    // A hidden card returns early, so its button and pictures keep what they had.
    if (!offers_->CanBeDisplayed(Offer())) {
        gameObject()->SetActive(false);
        return;
    }
    // Brings back a card that an earlier Setup or purchase hid, once its offer can be displayed
    // again.
    gameObject()->SetActive(true);
    if (OfferPurchaseButton* button = purchaseButton.Get()) {
        button->Setup(services_->Info().GetStoreProductConfig(Offer()),
                      [this](PurchaseResult result) {
                          if (result == PurchaseResult::Success) {
                              gameObject()->SetActive(false);
                          }
                      },
                      {});
    }
    // Reached only for a displayable offer, whether or not the card has a purchase button.
    OnShown();
}

void ScavengersBoostOfferWidget::Describe(engine::Schema<ScavengersBoostOfferWidget>& s) {
    s.Base<BoostOfferCard>();
}

void TripleDamageOfferWidget::Describe(engine::Schema<TripleDamageOfferWidget>& s) {
    s.Base<BoostOfferCard>();
    s.Field("toolImage", &TripleDamageOfferWidget::toolImage);
    s.Field("toolGlowImage", &TripleDamageOfferWidget::toolGlowImage);
}

void TripleDamageOfferWidget::InjectFrom(engine::IInstantiator& instantiator) {
    // The base injects first, so the card's offer services are in place before the tool is.
    BoostOfferCard::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &TripleDamageOfferWidget::ConstructTool);
}

void TripleDamageOfferWidget::ConstructTool(IHarvestToolUpgrade& harvestToolUpgrade) {
    tool_ = &harvestToolUpgrade;
}

void TripleDamageOfferWidget::OnShown() {
    if (tool_ != nullptr) {
        ShowToolPicture(*tool_, toolImage.Get(), toolGlowImage.Get());
    }
}

}  // namespace game
