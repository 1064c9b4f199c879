/*
 * Sets up one card for offer 33 and one for offer 32, then opens the dialog; a card whose
 * reference is unset is skipped and the dialog still opens.
 */
#include "shop/offers/dialogs/NoAdsAndPremiumOfferDialog.h"

#include "shop/ui/PremiumCards.h"

namespace game {

void NoAdsAndPremiumOfferDialog::Describe(engine::Schema<NoAdsAndPremiumOfferDialog>& s) {
    s.Base<OfferDialog>();
    s.Field("noAdsPack", &NoAdsAndPremiumOfferDialog::noAdsPack);
    s.Field("vipPack", &NoAdsAndPremiumOfferDialog::vipPack);
}

void NoAdsAndPremiumOfferDialog::Setup() {
    if (PremiumPopupWidget* card = noAdsPack.Get()) {
        card->Setup(kOffer);
    }
    if (PremiumPopupWidget* card = vipPack.Get()) {
        card->Setup(kVipOffer);
    }
    Dialog::Open();
}

}  // namespace game
