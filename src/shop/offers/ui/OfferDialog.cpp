/*
 * Wraps the base dialog's opening and closing with a pause of game time and a hidden HUD.
 * BeforeOpen records whether the game was already paused and BeforeClose reads that to decide
 * whether to resume, so the two have to run in pairs. The secondary close button is wired on
 * opening and unwired on closing.
 */
#include "shop/offers/ui/OfferDialog.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/ITimeService.h"
#include "ui/core/Button.h"
#include "ui/hud/ExpandableOfferWidget.h"
#include "ui/hud/GameplayDialog.h"

namespace game {

void OfferDialog::Describe(engine::Schema<OfferDialog>& s) {
    // closeButton is inherited, so its member pointer has the base class's type; the cast makes it
    // a pointer to a member of OfferDialog, like the field below.
    s.Field("closeButton",
            static_cast<engine::Ref<Button> OfferDialog::*>(&OfferDialog::closeButton));
    s.Field("secondaryCloseButton", &OfferDialog::secondaryCloseButton);
}

void OfferDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &OfferDialog::Construct);
}

void OfferDialog::Construct(IUIManager& uiManager, ITimeService& timeService) {
    offerUiManager_ = &uiManager;
    timeService_ = &timeService;
}

void OfferDialog::OnPurchase(PurchaseResult result) {
    if (result == PurchaseResult::Success) {
        Close();
    }
}

// Prefers the injected manager and falls back to the base's one. Null is a normal result: both
// callers then skip their HUD steps.
GameplayDialog* OfferDialog::Hud() const {
    IUIManager* manager = offerUiManager_ != nullptr ? offerUiManager_ : GetUIManager();
    return manager != nullptr ? manager->GetDialog<GameplayDialog>() : nullptr;
}

void OfferDialog::BeforeOpen() {
    if (Button* button = secondaryCloseButton.Get()) {
        // Remembers the button actually subscribed to, so that closing unsubscribes from that one
        // even if secondaryCloseButton has been pointed elsewhere meanwhile.
        subscribedSecondary_ = button;
        secondaryClose_ = button->OnClick.Subscribe(Watch(), [this] { Close(); });
    }
    Dialog::BeforeOpen();
    if (timeService_ != nullptr) {
        // Has to be read before PauseGame: afterwards it would report this dialog's own pause, and
        // BeforeClose would leave the game paused.
        gameWasPaused_ = timeService_->GameIsPaused();
        timeService_->PauseGame(0.0F);
    }
    if (GameplayDialog* hud = Hud()) {
        hud->Hide();
    }
}

void OfferDialog::BeforeClose() {
    if (Button* button = subscribedSecondary_.Get()) {
        button->OnClick.Unsubscribe(secondaryClose_);
    }
    subscribedSecondary_ = nullptr;
    Dialog::BeforeClose();
    if (timeService_ != nullptr && !gameWasPaused_) {
        timeService_->ResumeGame(0.0F);
    }
    if (GameplayDialog* hud = Hud()) {
        hud->Show();
        if (ExpandableOfferWidget* panel = hud->GetExpandableOfferWidget()) {
            panel->ReceiveOffer(OfferType());
        }
    }
}

}  // namespace game
