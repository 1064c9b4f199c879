/*
 * Gives product cards a shared way to fill the price button, reward grid and sticker, and to show
 * or hide the card. ShowProduct keeps the product in config_, which Config() exposes, and its
 * result tells a derived card whether there is something to sell.
 */
#include "shop/ui/OfferCardWidget.h"

#include <utility>

#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "foundation/utils/EnumInfo.h"
#include "shop/offers/dialogs/ProductOfferWidgets.h"
#include "shop/offers/ui/OfferRewardsGridWidget.h"
#include "shop/offers/ui/OfferStickerWidget.h"

namespace game {

void OfferCardWidget::Describe(engine::Schema<OfferCardWidget>& s) {
    s.Field("purchaseButton", &OfferCardWidget::purchaseButton);
    s.Field("rewardsGridWidget", &OfferCardWidget::rewardsGridWidget);
    s.Field("stickerWidget", &OfferCardWidget::stickerWidget);
}

bool OfferCardWidget::ShowProduct(OfferTypeId offer,
                                  std::shared_ptr<const StoreProductConfig> config,
                                  OfferPurchaseButton::PurchaseCallback onPurchase) {
    // Stored before the check, so a failed call also drops the previous product and Config()
    // returns null.
    config_ = std::move(config);
    if (!config_) {
        engine::log::Error("No store product for the " + EnumText(offer) + " card on " +
                           gameObject()->Name() + "; the card is hidden");
        SetShown(false);
        return false;
    }
    if (OfferPurchaseButton* button = purchaseButton.Get()) {
        button->Setup(config_, std::move(onPurchase), {});
    }
    FillRewardGrid(rewardsGridWidget, offer, config_);
    SetupSticker(stickerWidget, config_);
    // Success leaves the active state alone: a card hidden earlier stays hidden until
    // SetShown(true) is called.
    return true;
}

void OfferCardWidget::SetShown(bool shown) {
    gameObject()->SetActive(shown);
}

}  // namespace game
