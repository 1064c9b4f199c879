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

void ResourceOfferRewardCell::HandleClick() {
    if (offerDialog_ == nullptr) {
        return;
    }
    if (IsEmpty()) {
        if (isSelectedCell) {
            offerDialog_->ShowHint();
        }
        return;
    }
    if (isSelectedCell) {
        offerDialog_->RemoveReward(*Pack());
        SetEmpty();
        return;
    }
    if (offerDialog_->TryAddReward(*Pack())) {
        SetEmpty();
    }
}

}  // namespace game
