/*
 * Offers a revive for gems and carries out the answer. Opening resets the view, shows the price
 * and holds back the decline button; the revive button then either opens the gems shop, when there
 * are too few gems, or spends them, closes the dialog and revives the player behind a fade.
 * Declining closes the dialog and reports the rejection. Subscriptions live from OnEnable to
 * OnDisable, and a purchase made meanwhile rewrites the price.
 */
#include "player/dialogs/PaidReviveDialog.h"

#include <string>

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/utils/Constants.h"
#include "persistence/records/Resource.h"
#include "ui/controls/FlexibleText.h"
#include "ui/core/Button.h"
#include "ui/dialogs/FadeDialog.h"
#include "ui/hud/CollectedResourceInfoWidget.h"

namespace game {

void PaidReviveDialog::Describe(engine::Schema<PaidReviveDialog>& s) {
    s.Field("canvasGroup", &PaidReviveDialog::canvasGroup);
    s.Field("noThanksButton", &PaidReviveDialog::noThanksButton);
    s.Field("noThanksButtonCanvasGroup", &PaidReviveDialog::noThanksButtonCanvasGroup);
    s.Field("hardCurrencyWidget", &PaidReviveDialog::hardCurrencyWidget);
    s.Field("gemReviveFlexText", &PaidReviveDialog::gemReviveFlexText);
    s.Field("reviveButton", &PaidReviveDialog::reviveButton);
}

void PaidReviveDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PaidReviveDialog::Construct);
}

void PaidReviveDialog::Construct(IConfigsService& configsService, IInventory& inventory,
                                 IPlayerGameplayFacade& playerGameplayFacade,
                                 IStoreFacade& storeFacade) {
    configsService_ = &configsService;
    inventory_ = &inventory;
    playerGameplayFacade_ = &playerGameplayFacade;
    storeFacade_ = &storeFacade;
    // The dialog may already have been enabled before injection, when storeFacade_ was still null
    // and the purchase subscription was skipped. Running OnEnable again makes it, and the click
    // subscriptions are assigned anew to the same members.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void PaidReviveDialog::Open(Callback onOpen, Callback onClose) {
    Dialog::Open(std::move(onOpen), std::move(onClose));
    if (IMusicController* music =
            GetSounds() != nullptr ? GetSounds()->MusicController() : nullptr) {
        music->HandleDefeat();
    }
    // Comes after the base Open, so every opening starts from a transparent dialog and a locked
    // decline button, whatever the last one left.
    RefreshView();
}

void PaidReviveDialog::OnEnable() {
    Dialog::OnEnable();
    if (Button* button = noThanksButton.Get()) {
        noThanksClick_ = engine::ScopedSubscription(button->OnClick, [this] { NoThanksClicked(); });
    }
    if (Button* button = reviveButton.Get()) {
        reviveClick_ =
            engine::ScopedSubscription(button->OnClick, [this] { ReviveButtonClicked(); });
    }
    // The store names no gems packs apart from other products, and the price text is the
    // configured one either way: any purchase writes it again.
    if (storeFacade_ != nullptr) {
        purchased_ = engine::ScopedSubscription(storeFacade_->Purchaser().OnPurchased(),
                                                [this](StoreProductTypeId) { RefreshPrice(); });
    }
}

void PaidReviveDialog::OnDisable() {
    Dialog::OnDisable();
    // The handlers capture a bare this, so they must not stay subscribed while the dialog is
    // disabled or after it has gone.
    noThanksClick_.Reset();
    reviveClick_.Reset();
    purchased_.Reset();
}

// Before injection, the cost is the default written in CombatBalance, so the price text and the
// check in ReviveButtonClicked still agree.
int PaidReviveDialog::ReviveCost() const {
    return configsService_ != nullptr
               ? configsService_->RemoteGameConfig().combatBalance.reviveGemCost
               : CombatBalance{}.reviveGemCost;
}

void PaidReviveDialog::RefreshView() {
    if (CollectedResourceInfoWidget* gems = hardCurrencyWidget.Get()) {
        gems->Init(std::string(Constants::HARD_CURRENCY_KEY), true);
    }
    engine::TweenManager& tweens = engine::TweenManager::Current();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // Stops a fade from an earlier opening, which would otherwise go on changing the alpha
        // just set to 0.
        tweens.KillTarget(static_cast<const engine::Object*>(group));
        group->SetAlpha(0.0F);
        engine::DoFade(*group, 1.0F, kFadeInTime).SetLink(Watch());
    }
    ShowNoThanksLater();
    RefreshPrice();
}

void PaidReviveDialog::ShowNoThanksLater() {
    Button* button = noThanksButton.Get();
    if (button != nullptr) {
        // Locked at once, before the button fades, because a transparent button could still take a
        // tap.
        button->SetInteractable(false, false);
    }
    engine::CanvasGroup* group = noThanksButtonCanvasGroup.Get();
    if (group == nullptr) {
        return;
    }
    // Killing the earlier tween also matters for its completion step, which could otherwise unlock
    // the button too early in a new opening.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(group));
    group->SetAlpha(0.0F);
    const engine::Ref<Button> shown(button);
    // The button starts to appear after 1.5 s, takes 0.5 s to fade in and accepts taps only on
    // completion, so about 2 s after opening.
    engine::DoFade(*group, 1.0F, kNoThanksFadeTime)
        .SetDelay(NO_THANKS_DELAY)
        .SetUpdate(true)
        .SetLink(Watch())
        .OnComplete([shown] {
            // Empty when no button was set or when it was destroyed during the wait; the
            // completion step then does nothing.
            if (Button* target = shown.Get()) {
                target->SetInteractable(true, false);
            }
        });
}

void PaidReviveDialog::RefreshPrice() {
    if (FlexibleText* price = gemReviveFlexText.Get()) {
        price->SetText(std::to_string(ReviveCost()));
    }
}

void PaidReviveDialog::NoThanksClicked() {
    // Closed first, so whatever the rejection starts runs after this dialog's own Close call.
    Close();
    if (playerGameplayFacade_ != nullptr) {
        playerGameplayFacade_->Reviving().ReviveRejected();
    }
}

void PaidReviveDialog::ReviveButtonClicked() {
    // Read once, so the check and the spending below use the same number even if the config
    // changes.
    const int cost = ReviveCost();
    Resource* gems = inventory_ != nullptr
                         ? inventory_->GetResource(std::string(Constants::HARD_CURRENCY_KEY))
                         : nullptr;
    // A missing resource counts as too few gems. With a cost of 10, a player holding 9 is sent to
    // the shop, while one holding exactly 10 goes on to pay.
    if (gems == nullptr || gems->Amount() < cost) {
        IUIManager* ui = GetUIManager();
        Dialog* shop = ui != nullptr ? ui->FindDialogNamed(kCompactGemsDialog) : nullptr;
        if (shop == nullptr) {
            engine::log::Error(kNoGemsShopError);
        } else {
            // Needs no null check of ui, since shop can be non-null only if ui was. This dialog is
            // not closed here, so the player can come back from the shop and press revive again.
            ui->OpenDialog(*shop);
        }
        return;
    }
    // Spending comes before closing: if it's refused, the method returns with the dialog still
    // open and no revive started.
    if (!gems->TrySpend(cost, kSpendSource)) {
        return;
    }
    Close();
    IUIManager* ui = GetUIManager();
    FadeDialog* fade = ui != nullptr ? ui->GetDialog<FadeDialog>() : nullptr;
    if (fade == nullptr) {
        engine::log::Error(kNoFadeError);
        // The gems are already spent here, so a missing fade must not cost the player the revive.
        RevivePlayer();
        return;
    }
    // The fade outlasts this call, so its callback checks that the dialog still exists before
    // using it.
    const engine::Ref<PaidReviveDialog> self(this);
    fade->StartFade({}, [self] {
        if (PaidReviveDialog* dialog = self.Get()) {
            dialog->RevivePlayer();
        }
    });
}

// Closing again is harmless when closed: it keeps a dialog reopened meanwhile from lingering.
void PaidReviveDialog::RevivePlayer() {
    if (playerGameplayFacade_ != nullptr) {
        playerGameplayFacade_->Reviving().RevivePlayer();
    }
    Close();
}

}  // namespace game
