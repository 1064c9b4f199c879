/*
 * Empties a cell and passes its taps on to the three-pack dialog. Init must come first:
 * HandleClick asks HasDialog before it reaches the calls made here.
 */
#include "shop/offers/dialogs/resources/ResourceOfferRewardCell.h"

#include "shop/offers/dialogs/resources/DailyResources3xOfferDialog.h"

namespace game {

void ResourceOfferRewardCell::Cleanup() {
    DropPack();
    ShowItemWidget(false);
}

void ResourceOfferRewardCell::SetEmpty() {
    Cleanup();
    if (isSelectedCell) {
        Flash(kRemovedFlash);
    }
}

void ResourceOfferRewardCell::AskForHint() {
    offerDialog_->ShowHint();
}

bool ResourceOfferRewardCell::OfferToDialog(const OfferedResourcePack& pack) {
    return offerDialog_->TryAddReward(pack);
}

void ResourceOfferRewardCell::GiveBack() {
    // The dialog is told before SetEmpty, which resets the pack that Pack() refers to.
    offerDialog_->RemoveReward(*Pack());
    SetEmpty();
}

}  // namespace game
