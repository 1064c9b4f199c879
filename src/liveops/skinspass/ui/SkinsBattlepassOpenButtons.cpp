/*
 * Two buttons lead into the pass: one opens its dialog and carries the claim dot, the other shows
 * the offer. The first reads the UI manager from its provider at each use, and updates its dot on
 * enable and when the pass's dialog closes. Its Construct repeats OnEnable when the button is
 * already active, since an enable before injection returns before it subscribes.
 */
#include "liveops/skinspass/ui/SkinsBattlepassOpenButtons.h"

#include "config/remote/OfferTypeId.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "liveops/skinspass/ISkinsBattlepassServices.h"
#include "liveops/skinspass/ui/SkinsBattlepassDialog.h"
#include "ui/core/ArrivalPunch.h"

namespace game {

void SkinsBattlepassOpenButton::Describe(engine::Schema<SkinsBattlepassOpenButton>& s) {
    s.Base<Button>();
    s.Field("notification", &SkinsBattlepassOpenButton::notification);
}

void SkinsBattlepassOpenButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkinsBattlepassOpenButton::Construct);
}

void SkinsBattlepassOpenButton::Construct(UIManagerProvider& uiManagerProvider,
                                          ISkinsBattlepass& skinsBattlepass) {
    uiManagerProvider_ = &uiManagerProvider;
    pass_ = &skinsBattlepass;
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void SkinsBattlepassOpenButton::OnEnable() {
    Button::OnEnable();
    IUIManager* uiManager = uiManagerProvider_ != nullptr ? uiManagerProvider_->UIManager : nullptr;
    // With no manager yet, neither the subscription nor the dot is set up until OnEnable runs
    // again.
    if (uiManager == nullptr) {
        return;
    }
    dialogClosed_ = engine::ScopedSubscription(uiManager->OnDialogClosed(), [this](Dialog& closed) {
        // The event reports other dialogs too, so they are filtered out by type; claims made
        // inside the pass can change the dot.
        if (dynamic_cast<SkinsBattlepassDialog*>(&closed) != nullptr) {
            UpdateNotification();
        }
    });
    UpdateNotification();
}

void SkinsBattlepassOpenButton::OnDisable() {
    dialogClosed_ = {};
    Button::OnDisable();
}

void SkinsBattlepassOpenButton::UpdateNotification() {
    // Without a pass the dot keeps its last state and isn't switched off.
    if (engine::GameObject* dot = notification.Get(); dot != nullptr && pass_ != nullptr) {
        dot->SetActive(pass_->Page().IsAnyRewardCanBeClaimed());
    }
}

void SkinsBattlepassOpenButton::ClickPerformed() {
    Button::ClickPerformed();
    IUIManager* uiManager = uiManagerProvider_ != nullptr ? uiManagerProvider_->UIManager : nullptr;
    if (uiManager != nullptr) {
        uiManager->OpenDialogAsync<SkinsBattlepassDialog>().Forget();
    }
}

void SkinsBattlepassOpenButton::OnCollectedMutagen() {
    PunchOnArrival(*transform());
}

void SkinsBattlepassOfferButton::Describe(engine::Schema<SkinsBattlepassOfferButton>& s) {
    s.Base<Button>();
}

void SkinsBattlepassOfferButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkinsBattlepassOfferButton::Construct);
}

void SkinsBattlepassOfferButton::Construct(IOfferFacade& offerFacade) {
    offerFacade_ = &offerFacade;
}

void SkinsBattlepassOfferButton::ClickPerformed() {
    Button::ClickPerformed();
    // The flag starts false, so until SetEnabled(true) a tap gets the base button's handling and
    // no offer.
    if (isEnabled_ && offerFacade_ != nullptr) {
        offerFacade_->ShowOffer(OfferTypeId::SkinsBattlepass);
    }
}

}  // namespace game
