/*
 * Gathers the widgets of a limited offer, binds them to one product and opens the dialog. Open
 * first fills the unset widget references from the shared layout, then sets up each widget it
 * finds. A missing widget is skipped, so a template may leave some out.
 */
#include "shop/offers/dialogs/limited/AbstractLimitedOfferDialog.h"

#include <utility>

#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "shop/offers/dialogs/limited/LimitedOfferDialogLayout.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/offers/ui/OfferRewardsGridWidget.h"
#include "shop/offers/ui/OfferStickerWidget.h"
#include "shop/offers/ui/OfferTimerWidget.h"
#include "ui/core/Button.h"

namespace game {
namespace {

// The dialog's own reference wins over the layout's. Once taken, a reference counts as set, so
// opening the dialog again does not replace it.
template <typename T>
void TakeUnset(engine::Ref<T>& own, const engine::Ref<T>& shared) {
    if (!own) {
        own = shared;
    }
}

}  // namespace

void AbstractLimitedOfferDialog::Describe(engine::Schema<AbstractLimitedOfferDialog>& s) {
    s.Base<OfferDialog>();
    s.Field("layout", &AbstractLimitedOfferDialog::layout);
    s.Field("purchaseButton", &AbstractLimitedOfferDialog::purchaseButton);
    s.Field("stickerWidget", &AbstractLimitedOfferDialog::stickerWidget);
    s.Field("rewardsGridWidget", &AbstractLimitedOfferDialog::rewardsGridWidget);
    s.Field("timerWidget", &AbstractLimitedOfferDialog::timerWidget);
    s.Field("gridLayoutGroup", &AbstractLimitedOfferDialog::gridLayoutGroup);
}

void AbstractLimitedOfferDialog::TakeLayoutWidgets() {
    const LimitedOfferDialogLayout* shared = layout.Get();
    if (shared == nullptr) {
        return;
    }
    TakeUnset(secondaryCloseButton, shared->closeButton);
    TakeUnset(purchaseButton, shared->purchaseButton);
    TakeUnset(stickerWidget, shared->stickerWidget);
    TakeUnset(rewardsGridWidget, shared->rewardsGridWidget);
    TakeUnset(timerWidget, shared->timerWidget);
    TakeUnset(gridLayoutGroup, shared->gridLayoutGroup);
}

void AbstractLimitedOfferDialog::Open(std::shared_ptr<const StoreProductConfig> config) {
    // Runs before the first Get below, as a template that relies on the layout leaves the dialog's
    // own references unset until now.
    TakeLayoutWidgets();
    if (OfferPurchaseButton* button = purchaseButton.Get()) {
        button->Setup(config, [this](PurchaseResult result) { OnPurchase(result); }, {});
    } else {
        // The error is only logged: the other widgets are still set up and the dialog still opens.
        engine::log::Error(Name() + " has no purchase button: its offer cannot be bought");
    }
    if (OfferStickerWidget* sticker = stickerWidget.Get()) {
        sticker->Setup(config);
    }
    if (OfferTimerWidget* timer = timerWidget.Get()) {
        timer->Setup(OfferType());
    }
    if (OfferRewardsGridWidget* grid = rewardsGridWidget.Get()) {
        // The grid's task is not awaited, so the dialog can open before the rewards have finished
        // loading.
        grid->Setup(OfferType(), config).Forget();
    }
    if (engine::GridLayoutGroup* grid = gridLayoutGroup.Get()) {
        grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        // Six reward packs give 3 columns and seven give 4. A null product counts as zero packs
        // and also gives 3.
        grid->SetConstraintCount(ColumnCount(config ? config->rewardPacks.size() : 0));
    }
    OfferDialog::Open();
}

}  // namespace game
