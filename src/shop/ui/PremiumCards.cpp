/*
 * Fills four offer cards by handing a store product's configuration and a purchase callback to the
 * inherited ShowProduct. The cards differ in where the product comes from: the offer's own info,
 * the VIP purchase state, or the caller. They also differ in what follows a purchase: nothing,
 * closing the dialog, or hiding the card. Injection has to come before any Setup, because the
 * stored services are used there without a null check.
 */
#include "shop/ui/PremiumCards.h"

#include "config/IConfigsService.h"
#include "config/records/StoreProductConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOfferServices.h"
#include "shop/offers/dialogs/NoAdsAndPremiumOfferDialog.h"
#include "shop/offers/dialogs/PremiumTexts.h"

namespace game {

void PremiumShopWidget::Describe(engine::Schema<PremiumShopWidget>& s) {
    s.Base<OfferCardWidget>();
}

void PremiumShopWidget::InjectFrom(engine::IInstantiator& instantiator) {
    // The base card is injected first, then this class's own method, which keeps the services its
    // Setup reads.
    OfferCardWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PremiumShopWidget::ConstructCard);
}

void PremiumShopWidget::ConstructCard(IOfferServices& offerServices) {
    offers_ = &offerServices;
}

void PremiumShopWidget::Setup(OfferTypeId offer) {
    // The empty callback means this card does nothing of its own after a purchase. When
    // ShowProduct reports false, the card's visibility is left as it was.
    if (ShowProduct(offer, offers_->Info().GetStoreProductConfig(offer), {})) {
        SetShown(true);
    }
}

void PremiumPopupWidget::Describe(engine::Schema<PremiumPopupWidget>& s) {
    s.Base<OfferCardWidget>();
}

void PremiumPopupWidget::InjectFrom(engine::IInstantiator& instantiator) {
    OfferCardWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PremiumPopupWidget::ConstructCard);
}

void PremiumPopupWidget::ConstructCard(IOfferServices& offerServices) {
    offers_ = &offerServices;
}

void PremiumPopupWidget::Setup(OfferTypeId offer) {
    ShowProduct(offer, offers_->Info().GetStoreProductConfig(offer), [this](PurchaseResult result) {
        IUIManager* ui = GetUIManager();
        // A failed or cancelled purchase leaves the dialog open, so the player can try again.
        if (result == PurchaseResult::Success && ui != nullptr) {
            ui->CloseDialog<NoAdsAndPremiumOfferDialog>();
        }
    });
}

void VipOfferWidget::Describe(engine::Schema<VipOfferWidget>& s) {
    s.Base<OfferCardWidget>();
}

void VipOfferWidget::InjectFrom(engine::IInstantiator& instantiator) {
    OfferCardWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &VipOfferWidget::ConstructCard);
}

void VipOfferWidget::ConstructCard(IStoreFacade& storeFacade, IConfigsService& configsService) {
    store_ = &storeFacade;
    configs_ = &configsService;
}

void VipOfferWidget::Setup() {
    // Chosen anew on each Setup: with Vip not yet purchased the card sells Vip, and once
    // IsPurchased(Vip) is true the next Setup sells Vip_Extend under the same offer id.
    const StoreProductTypeId product = store_->IsPurchased(StoreProductTypeId::Vip)
                                           ? StoreProductTypeId::Vip_Extend
                                           : StoreProductTypeId::Vip;
    if (ShowProduct(kOffer, configs_->GetStoreProductConfigByType(product), {})) {
        SetShown(true);
    }
}

void VipV2OfferWidget::Describe(engine::Schema<VipV2OfferWidget>& s) {
    s.Base<OfferCardWidget>();
    s.Field("skipTimersText", &VipV2OfferWidget::skipTimersText);
    s.Field("headerText", &VipV2OfferWidget::headerText);
}

void VipV2OfferWidget::InjectFrom(engine::IInstantiator& instantiator) {
    OfferCardWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &VipV2OfferWidget::ConstructCard);
}

void VipV2OfferWidget::ConstructCard(ILocalizationService& localizationService,
                                     IConfigsService& configsService) {
    localization_ = &localizationService;
    configs_ = &configsService;
}

void VipV2OfferWidget::Setup(StoreProductTypeId product) {
    const bool shown = ShowProduct(kOffer, configs_->GetStoreProductConfigByType(product),
                                   [this](PurchaseResult result) {
                                       if (result == PurchaseResult::Success) {
                                           // Hides the card on success alone; after another result
                                           // it stays available.
                                           SetShown(false);
                                       }
                                   });
    // Leaves before the texts are touched, since Config() is dereferenced below and is relied on
    // only after ShowProduct has succeeded.
    if (!shown) {
        return;
    }
    if (engine::Text* text = skipTimersText.Get()) {
        text->SetText(premium_texts::SkipAllTimersText(*localization_, *configs_));
    }
    if (engine::Text* text = headerText.Get()) {
        text->SetText(localization_->GetLocalizedString(Config()->name));
    }
    // Made visible last, once both texts have been filled, so the card doesn't appear with the
    // texts of an earlier product.
    SetShown(true);
}

}  // namespace game
