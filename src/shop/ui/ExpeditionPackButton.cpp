/*
 * Fills one expedition pack page from an offer config and decides whether the page is active.
 * Setup looks up the offer's store product, passes it to the price button, sticker and reward
 * grid, and takes the artwork from the offer's expedition setup. The price button reports back to
 * OnPurchase, which hides the page on success and then forwards the result to the callback given
 * to Setup.
 */
#include "shop/ui/ExpeditionPackButton.h"

#include <utility>

#include "config/records/OfferConfig.h"
#include "config/records/StoreProductConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOfferServices.h"
#include "shop/offers/dialogs/ProductOfferWidgets.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/offers/ui/OfferRewardsGridWidget.h"
#include "shop/offers/ui/OfferStickerWidget.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void ExpeditionPackButton::Describe(engine::Schema<ExpeditionPackButton>& s) {
    s.Base<PackPage>();
    s.Field("purchaseButton", &ExpeditionPackButton::purchaseButton);
    s.Field("stickerWidget", &ExpeditionPackButton::stickerWidget);
    s.Field("rewardsGridWidget", &ExpeditionPackButton::rewardsGridWidget);
    s.Field("frameImage", &ExpeditionPackButton::frameImage);
    s.Field("visualImage", &ExpeditionPackButton::visualImage);
    s.Field("nameText", &ExpeditionPackButton::nameText);
}

void ExpeditionPackButton::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpeditionPackButton::ConstructButton);
}

void ExpeditionPackButton::ConstructButton(ILocalizationService& localizationService,
                                           IOfferFacade& offerFacade,
                                           IOfferServices& offerServices) {
    localizationService_ = &localizationService;
    offerFacade_ = &offerFacade;
    offerServices_ = &offerServices;
}

void ExpeditionPackButton::Setup(const OfferConfig& offerConfig, PurchaseCallback onPurchase) {
    offerType_ = offerConfig.offerType;
    onPurchase_ = std::move(onPurchase);
    // Without the offer services the product is null as well, so both cases take the hiding path
    // below. Assigning here also drops the product of an earlier use of the page.
    productConfig_ = offerServices_ != nullptr
                         ? offerServices_->Info().GetStoreProductConfig(offerType_)
                         : nullptr;
    // A pack with nothing to sell stays out of the pages.
    if (!productConfig_) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetName(productConfig_->identifier);
    if (engine::Text* text = nameText.Get(); text != nullptr && localizationService_ != nullptr) {
        text->SetText(localizationService_->GetLocalizedString(productConfig_->name));
    }
    // The artwork comes from the offer, while the name above comes from the product.
    ShowSprite(visualImage.Get(), offerConfig.expeditionSetup.icon);
    ShowSprite(frameImage.Get(), offerConfig.expeditionSetup.background);
    if (OfferPurchaseButton* button = purchaseButton.Get()) {
        button->Setup(productConfig_, [this](PurchaseResult result) { OnPurchase(result); }, {});
    }
    SetupSticker(stickerWidget, productConfig_);
    FillRewardGrid(rewardsGridWidget, offerType_, productConfig_);
    // Decided anew on each Setup, so a page hidden by an earlier purchase can become active again
    // if its offer is displayable. With no offer facade it stays inactive.
    gameObject()->SetActive(offerFacade_ != nullptr && offerFacade_->CanBeDisplayed(offerType_));
}

void ExpeditionPackButton::OnPurchase(PurchaseResult result) {
    // Hiding comes before the callback because the group's handler counts the active pages. Were
    // the order reversed, the last bought page would still count and the group would stay open.
    if (result == PurchaseResult::Success) {
        gameObject()->SetActive(false);
    }
    // Results other than success are forwarded too; the receiver has to tell them apart.
    if (onPurchase_) {
        onPurchase_(result);
    }
}

}  // namespace game
