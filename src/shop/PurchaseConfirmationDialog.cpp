#include "shop/PurchaseConfirmationDialog.h"

#include <utility>

namespace game {

void PurchaseConfirmationDialog::Describe(engine::Schema<PurchaseConfirmationDialog>& s) {
    s.Field("shopBackpack", &PurchaseConfirmationDialog::shopBackpack);
}

void PurchaseConfirmationDialog::Setup(Done onDone) {
    onDone_ = std::move(onDone);
    Open();
}

void PurchaseConfirmationDialog::PurchaseClicked(PurchaseResult result) {
    OnPurchase.Raise(result);
    // Taken out and closed first, so a callback that sets up the next purchase keeps its own
    // callback and its dialog open.
    Done done = std::exchange(onDone_, nullptr);
    Close();
    if (done) {
        done(result);
    }
}

void PurchaseConfirmationDialog::CloseOver() {
    if (engine::GameObject* backpack = shopBackpack.Get()) {
        backpack->SetActive(false);
    }
    Dialog::CloseOver();
}

}  // namespace game
