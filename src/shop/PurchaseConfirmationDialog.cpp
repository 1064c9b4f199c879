#include "shop/PurchaseConfirmationDialog.h"

#include <utility>

namespace game {

void PurchaseConfirmationDialog::Setup(Done onDone) {
    onDone_ = std::move(onDone);
    Open();
}

void PurchaseConfirmationDialog::PurchaseClicked(PurchaseResult result) {
    OnPurchase.Raise(result);
    // Taken out first, so a callback that sets up the next purchase keeps its own.
    Done done = std::exchange(onDone_, nullptr);
    if (done) {
        done(result);
    }
    Close();
}

}  // namespace game
