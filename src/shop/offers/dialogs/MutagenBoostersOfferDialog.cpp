/*
 * Presents one product through its rewards, sticker and buy button. Open hands the same product to
 * three shared helpers, which skip an unset widget reference, and opens the base dialog last.
 */
#include "shop/offers/dialogs/MutagenBoostersOfferDialog.h"

#include "config/records/StoreProductConfig.h"
#include "shop/offers/dialogs/ProductOfferWidgets.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/offers/ui/OfferRewardsGridWidget.h"
#include "shop/offers/ui/OfferStickerWidget.h"

namespace game {

void MutagenBoostersOfferDialog::Describe(engine::Schema<MutagenBoostersOfferDialog>& s) {
    s.Base<OfferDialog>();
    s.Field("rewardGridWidget", &MutagenBoostersOfferDialog::rewardGridWidget);
    s.Field("stickerWidget", &MutagenBoostersOfferDialog::stickerWidget);
    s.Field("purchaseButton", &MutagenBoostersOfferDialog::purchaseButton);
}

void MutagenBoostersOfferDialog::Open(std::shared_ptr<const StoreProductConfig> config) {
    // The grid's setup isn't awaited, so the dialog opens without waiting for the rewards.
    FillRewardGrid(rewardGridWidget, OfferType(), config);
    SetupSticker(stickerWidget, config);
    SetupBuyButton(*this, purchaseButton, config);
    Dialog::Open();
}

}  // namespace game
