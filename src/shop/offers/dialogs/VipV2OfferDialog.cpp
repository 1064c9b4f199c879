/*
 * Fills the dialog from one store product and then opens it. Open keeps the product in config_,
 * passes it to the button, sticker and rewards grid, then sets the texts and picks the art by
 * product type. InjectFrom has to run before Open: the two texts are built through the
 * localization and configs pointers it stores, and Open uses these without a null check.
 */
#include "shop/offers/dialogs/VipV2OfferDialog.h"

#include <utility>

#include "config/IConfigsService.h"
#include "config/records/StoreProductConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "shop/offers/dialogs/PremiumTexts.h"
#include "shop/offers/dialogs/ProductOfferWidgets.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/offers/ui/OfferRewardsGridWidget.h"
#include "shop/offers/ui/OfferStickerWidget.h"

namespace game {

void VipV2OfferDialog::Describe(engine::Schema<VipV2OfferDialog>& s) {
    s.Base<OfferDialog>();
    s.Field("skipTimersText", &VipV2OfferDialog::skipTimersText);
    s.Field("headerText", &VipV2OfferDialog::headerText);
    s.Field("purchaseButton", &VipV2OfferDialog::purchaseButton);
    s.Field("stickerWidget", &VipV2OfferDialog::stickerWidget);
    s.Field("rewardsGridWidget", &VipV2OfferDialog::rewardsGridWidget);
    s.Field("noAdsInfo", &VipV2OfferDialog::noAdsInfo);
    s.Field("vipArt", &VipV2OfferDialog::vipArt);
    s.Field("noAdsArt", &VipV2OfferDialog::noAdsArt);
}

void VipV2OfferDialog::InjectFrom(engine::IInstantiator& instantiator) {
    OfferDialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &VipV2OfferDialog::ConstructVipV2);
}

void VipV2OfferDialog::ConstructVipV2(ILocalizationService& localizationService,
                                      IConfigsService& configsService) {
    localization_ = &localizationService;
    configs_ = &configsService;
}

void VipV2OfferDialog::Open(std::shared_ptr<const StoreProductConfig> config) {
    config_ = std::move(config);
    SetupBuyButton(*this, purchaseButton, config_);
    SetupSticker(stickerWidget, config_);
    FillRewardGrid(rewardsGridWidget, OfferType(), config_);
    if (engine::Text* text = skipTimersText.Get()) {
        text->SetText(premium_texts::SkipAllTimersText(*localization_, *configs_));
    }
    // Unlike the timer text, the header needs the product's name, so with a null product it keeps
    // the text it already had.
    if (engine::Text* text = headerText.Get(); text != nullptr && config_) {
        text->SetText(localization_->GetLocalizedString(config_->name));
    }
    // A VipV2_NoAds product shows the no-ads note and art and hides the VIP art. Any other type,
    // or a null product, does the reverse.
    const bool withNoAds = config_ && config_->type == StoreProductTypeId::VipV2_NoAds;
    for (engine::GameObject* shown : {noAdsInfo.Get(), noAdsArt.Get()}) {
        if (shown != nullptr) {
            shown->SetActive(withNoAds);
        }
    }
    if (engine::GameObject* art = vipArt.Get()) {
        art->SetActive(!withNoAds);
    }
    // Opening comes last, when the widgets, texts and art have already been given this product.
    Dialog::Open();
}

}  // namespace game
