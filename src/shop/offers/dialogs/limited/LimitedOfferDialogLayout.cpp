/*
 * Registers the shared layout's widget references with the schema. The component does no work of
 * its own: AbstractLimitedOfferDialog::TakeLayoutWidgets copies each reference into a dialog field
 * that is still unset, with closeButton going to secondaryCloseButton.
 */
#include "shop/offers/dialogs/limited/LimitedOfferDialogLayout.h"

#include "engine/ui/GridLayoutGroup.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/offers/ui/OfferRewardsGridWidget.h"
#include "shop/offers/ui/OfferStickerWidget.h"
#include "shop/offers/ui/OfferTimerWidget.h"
#include "ui/core/Button.h"

namespace game {

void LimitedOfferDialogLayout::Describe(engine::Schema<LimitedOfferDialogLayout>& s) {
    s.Field("closeButton", &LimitedOfferDialogLayout::closeButton);
    s.Field("purchaseButton", &LimitedOfferDialogLayout::purchaseButton);
    s.Field("stickerWidget", &LimitedOfferDialogLayout::stickerWidget);
    s.Field("rewardsGridWidget", &LimitedOfferDialogLayout::rewardsGridWidget);
    s.Field("timerWidget", &LimitedOfferDialogLayout::timerWidget);
    s.Field("gridLayoutGroup", &LimitedOfferDialogLayout::gridLayoutGroup);
}

}  // namespace game
