/*
 * Binds one product to the buy button and the reward grid, then opens the dialog. The grid fills
 * in a task that isn't awaited, so opening doesn't wait for it; an unset widget reference is
 * skipped.
 */
#include "shop/offers/dialogs/VipOfferDialog.h"

#include "config/records/StoreProductConfig.h"
#include "shop/offers/dialogs/ProductOfferWidgets.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/offers/ui/OfferRewardsGridWidget.h"

namespace game {

void VipOfferDialog::Describe(engine::Schema<VipOfferDialog>& s) {
    s.Base<OfferDialog>();
    s.Field("purchaseButton", &VipOfferDialog::purchaseButton);
    s.Field("rewardsGridWidget", &VipOfferDialog::rewardsGridWidget);
}

void VipOfferDialog::Open(std::shared_ptr<const StoreProductConfig> config) {
    SetupBuyButton(*this, purchaseButton, config);
    FillRewardGrid(rewardsGridWidget, OfferType(), config);
    Dialog::Open();
}

}  // namespace game
