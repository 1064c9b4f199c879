/*
 * Binds one product to the buy button and the sticker, then opens the dialog; an unset widget
 * reference is skipped.
 */
#include "shop/offers/dialogs/ScavengersBoostOfferDialog.h"

#include "config/records/StoreProductConfig.h"
#include "shop/offers/dialogs/ProductOfferWidgets.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/offers/ui/OfferStickerWidget.h"

namespace game {

void ScavengersBoostOfferDialog::Describe(engine::Schema<ScavengersBoostOfferDialog>& s) {
    s.Base<OfferDialog>();
    s.Field("purchaseButton", &ScavengersBoostOfferDialog::purchaseButton);
    s.Field("stickerWidget", &ScavengersBoostOfferDialog::stickerWidget);
}

void ScavengersBoostOfferDialog::Open(std::shared_ptr<const StoreProductConfig> config) {
    // The product is copied here, not moved, because the sticker still needs it on the next line.
    SetupBuyButton(*this, purchaseButton, config);
    SetupSticker(stickerWidget, config);
    Dialog::Open();
}

}  // namespace game
