/*
 * Pauses the game while the dialog is open and picks its text and reload button from two facts:
 * whether the network is reachable and whether the server time has arrived. Construct wires the
 * buttons, opening refreshes the view and pauses, and closing resumes. The view is computed once
 * per opening, so a change of connection does not alter an open dialog.
 */
#include "persistence/dialogs/NoConnectionDialog.h"

#include "engine/device/INetworkReachability.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/scenes/ISceneService.h"
#include "ui/core/Button.h"

namespace game {

void NoConnectionDialog::Describe(engine::Schema<NoConnectionDialog>& s) {
    s.Field("reloadGameButton", &NoConnectionDialog::reloadGameButton);
    s.Field("backgroundCloseButton", &NoConnectionDialog::backgroundCloseButton);
    s.Field("informationalText", &NoConnectionDialog::informationalText);
}

void NoConnectionDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &NoConnectionDialog::Construct);
}

void NoConnectionDialog::Construct(ISceneService& sceneService, ITimeService& timeService,
                                   ILocalizationService& localizationService,
                                   engine::INetworkReachability& reachability) {
    timeService_ = &timeService;
    localizationService_ = &localizationService;
    reachability_ = &reachability;
    // Drops the listeners of an earlier injection; without this a second Construct would make one
    // click ask for the time twice.
    connections_.Clear();
    if (Button* reload = reloadGameButton.Get()) {
        connections_.Add(reload->OnClick, [this] { timeService_->ForceTryCacheTime(); });
    }
    if (Button* background = backgroundCloseButton.Get()) {
        connections_.Add(background->OnClick, [this] { Close(); });
    }
    connections_.Add(sceneService.OnSceneChangeStarted(), [this] { connections_.Clear(); });
}

void NoConnectionDialog::OpenOver() {
    Dialog::OpenOver();
    RefreshView();
    // Paired with ResumeGame in BeforeClose. The two calls have to stay balanced, or the game
    // would remain paused after the dialog is gone.
    timeService_->PauseGame(0.0f);
}

void NoConnectionDialog::BeforeClose() {
    timeService_->ResumeGame(0.0f);
    Dialog::BeforeClose();
}

void NoConnectionDialog::RefreshView() {
    // Reachable without server time gives the server text and shows the reload button. Unreachable
    // gives the connection text and hides the button, even if the time is missing too, as asking
    // again could not succeed.
    const bool serverTimeMissing =
        reachability_->IsReachable() && !timeService_->ServerTimeReceived();
    if (engine::Text* text = informationalText.Get()) {
        text->SetText(localizationService_->GetLocalizedString(
            serverTimeMissing ? NO_SERVER_TIME_TEXT : NO_CONNECTION_TEXT));
    }
    if (Button* reload = reloadGameButton.Get()) {
        reload->gameObject()->SetActive(serverTimeMissing);
    }
}

}  // namespace game
