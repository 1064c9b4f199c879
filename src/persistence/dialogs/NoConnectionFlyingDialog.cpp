/*
 * Animates a small offline notice open, leads from it to the full no-connection dialog and closes
 * it when the connection returns. Two sets of listeners have different lifetimes: the service
 * listeners run from injection to the next scene change, the button's from OnInit to OnDestruct.
 */
#include "persistence/dialogs/NoConnectionFlyingDialog.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/scenes/ISceneService.h"
#include "persistence/dialogs/NoConnectionDialog.h"
#include "ui/core/Button.h"

namespace game {

void NoConnectionFlyingDialog::Describe(engine::Schema<NoConnectionFlyingDialog>& s) {
    s.Field("canvasGroup", &NoConnectionFlyingDialog::canvasGroup);
    s.Field("openButton", &NoConnectionFlyingDialog::openButton);
}

void NoConnectionFlyingDialog::InjectFrom(engine::IInstantiator& instantiator) {
    FloatingDialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &NoConnectionFlyingDialog::ConstructNoConnection);
}

void NoConnectionFlyingDialog::ConstructNoConnection(ITimeService& timeService,
                                                     ISceneService& sceneService) {
    timeService_ = &timeService;
    // Makes a repeated injection replace the listeners instead of doubling them.
    serviceListeners_.Clear();
    serviceListeners_.Add(timeService.OnConnectionStateRefresh(),
                          [this] { OnConnectionRefresh(); });
    serviceListeners_.Add(sceneService.OnSceneChangeStarted(),
                          [this] { serviceListeners_.Clear(); });
}

void NoConnectionFlyingDialog::OnInit() {
    FloatingDialog::OnInit();
    // Ends the previous click listener first, so none remains if the button reference is now
    // empty.
    openClick_.Reset();
    if (Button* open = openButton.Get()) {
        openClick_ = engine::ScopedSubscription(open->OnClick, [this] {
            if (IUIManager* uiManager = GetUIManager()) {
                uiManager->OpenDialog<NoConnectionDialog>();
            }
        });
    }
}

void NoConnectionFlyingDialog::OnDestruct() {
    openClick_.Reset();
    FloatingDialog::OnDestruct();
}

void NoConnectionFlyingDialog::OnConnectionRefresh() {
    // The listener stays on while the notice is closed, so the active check keeps a refresh from
    // closing a dialog that is not open. A refresh that still reports no connection leaves it up.
    if (IsActive() && timeService_->HasConnection()) {
        Close();
    }
}

void NoConnectionFlyingDialog::BeforeOpen() {
    engine::Transform& own = *transform();
    // A notice reopened within the half second of its last growth may still have a running tween;
    // left alive, it would fight the new one over the same scale.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(&own));
    own.SetLocalScale(engine::Vector3::zero);
    // Growth starts from the zero scale set above, and OutBack carries it slightly past 1.0 before
    // it settles there.
    engine::DoScale(own, 1.0f, OPEN_SCALE_TIME).SetEase(engine::Ease::OutBack);
    FloatingDialog::BeforeOpen();
}

}  // namespace game
