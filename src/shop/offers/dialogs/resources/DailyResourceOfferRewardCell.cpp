/*
 * Links one cell to the one-pack dialog, in both directions. The same class serves as a choice
 * cell and as the dialog's large cell, and isSelectedCell decides how an emptied cell looks. Setup
 * with the dialog must come before a hint is asked for or a pack offered, since those two paths
 * use the dialog pointer unchecked.
 */
#include "shop/offers/dialogs/resources/DailyResourceOfferRewardCell.h"

#include "shop/offers/dialogs/resources/DailyResources1xOfferDialog.h"
#include "ui/widgets/ItemWidget.h"

namespace game {

void DailyResourceOfferRewardCell::Describe(engine::Schema<DailyResourceOfferRewardCell>& s) {
    s.Base<ResourcePickCell>();
    s.Field("nonInteractableBackgroundColor",
            &DailyResourceOfferRewardCell::nonInteractableBackgroundColor);
    s.Field("nonInteractableIconColor", &DailyResourceOfferRewardCell::nonInteractableIconColor);
}

void DailyResourceOfferRewardCell::AskForHint() {
    offerDialog_->ShowHint();
}

bool DailyResourceOfferRewardCell::OfferToDialog(const OfferedResourcePack& pack) {
    return offerDialog_->TryAddReward(pack);
}

// The dialog is told first, while the pack is still here to name; SetEmpty drops it afterwards.
void DailyResourceOfferRewardCell::HandleRemove() {
    if (offerDialog_ != nullptr && Pack()) {
        offerDialog_->RemoveReward(*Pack());
    }
    SetEmpty();
}

// Leaves the cached pack alone, unlike ClearCell: the dialog finds a greyed choice cell again by
// that pack.
void DailyResourceOfferRewardCell::SetEmpty() {
    DropPack();
    if (isSelectedCell) {
        ShowItemWidget(false);
        Flash(kRemovedFlash);
        return;
    }
    if (ItemWidget* widget = itemWidget.Get()) {
        widget->SetTextActive(false);
        widget->SetBackgroundColor(nonInteractableBackgroundColor);
        widget->SetIconColor(nonInteractableIconColor);
    }
}

// Also resets the dialog's choice, so the buy button is disabled along with it.
void DailyResourceOfferRewardCell::ClearCell() {
    DropPack();
    ForgetCachedPack();
    if (offerDialog_ != nullptr) {
        offerDialog_->ClearSelectedRewardCell();
    }
    if (isSelectedCell) {
        ShowItemWidget(false);
    }
}

}  // namespace game
