/*
 * Starts account linking on a click and reboots the game when the answer is anything but a
 * failure. An unreachable network ends the attempt early with a short text at the button's
 * position. The collaborators arrive through Construct, which has to run before the first click.
 */
#include "persistence/dialogs/LoginButton.h"

#include "engine/core/Log.h"
#include "engine/device/INetworkReachability.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/states/IGameStateMachine.h"
#include "persistence/cloud/INakamaLinkingService.h"
#include "ui/core/ViewRefs.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {

void LoginButton::Describe(engine::Schema<LoginButton>& s) {
    s.Base<Button>();
    s.Field("loginButtonApple", &LoginButton::loginButtonApple);
    s.Field("loginButtonGoogle", &LoginButton::loginButtonGoogle);
}

void LoginButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &LoginButton::Construct);
}

void LoginButton::Construct(IGameStateMachine& stateMachine, UIManagerProvider& uiManagerProvider,
                            INakamaLinkingService& linkingService,
                            engine::INetworkReachability& reachability) {
    stateMachine_ = &stateMachine;
    uiManagerProvider_ = &uiManagerProvider;
    linkingService_ = &linkingService;
    reachability_ = &reachability;
}

void LoginButton::OnEnable() {
    SetShown(loginButtonApple, false);
    SetShown(loginButtonGoogle, true);
}

void LoginButton::ClickPerformed() {
    // Sign-in starts before the base handles the click, and the base runs in the offline case too,
    // since SignIn returns normally after showing the text.
    SignIn();
    Button::ClickPerformed();
}

void LoginButton::SignIn() {
    if (!reachability_->IsReachable()) {
        ShowOffline();
        return;
    }
    // The answer may come after the task, from a dialog; the state machine outlives buttons.
    IGameStateMachine* stateMachine = stateMachine_;
    // The callback captures the state machine's pointer and not the button, so an answer that
    // arrives after the button is destroyed touches nothing of it. Forget lets the click return
    // without waiting for the link.
    linkingService_
        ->LinkAccount([stateMachine](AccountLinkResult result) {
            if (result != AccountLinkResult::Failed) {
                stateMachine->RebootGame();
            }
        })
        .Forget();
}

void LoginButton::ShowOffline() {
    IUIManager* uiManager = uiManagerProvider_->UIManager;
    // A missing UI manager and a missing dialog both end as null here, so one check covers the two
    // cases and the offline notice is reduced to a log line.
    auto* dialog = uiManager != nullptr ? uiManager->GetDialog<InformationalDialog>() : nullptr;
    if (dialog == nullptr) {
        engine::log::Error("[LoginButton] No InformationalDialog to say the device is offline");
        return;
    }
    dialog->ShowLocalized(transform()->Position(), OFFLINE_TEXT, OFFLINE_TEXT_LIFETIME);
}

}  // namespace game
