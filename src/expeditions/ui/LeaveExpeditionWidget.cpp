/*
 * Opens the result dialog on a click and follows that dialog's opening and closing to adjust the
 * HUD. Subscriptions are made once the scene is ready and dropped when a scene change starts.
 * Because it listens to the dialog's events, it reacts in the same way when something else opens
 * the result.
 */
#include "expeditions/ui/LeaveExpeditionWidget.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "expeditions/progress/IExpeditionProgress.h"
#include "expeditions/ui/ExpeditionPauseDialog.h"
#include "expeditions/ui/ExpeditionResultDialog.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/Scene.h"
#include "ui/core/Button.h"

namespace game {

void LeaveExpeditionWidget::Describe(engine::Schema<LeaveExpeditionWidget>& s) {
    s.Field("doDisableOnClick", &LeaveExpeditionWidget::doDisableOnClick);
    s.Field("completeExpeditionButton", &LeaveExpeditionWidget::completeExpeditionButton);
    s.Field("canvasGroup", &LeaveExpeditionWidget::canvasGroup);
}

void LeaveExpeditionWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &LeaveExpeditionWidget::Construct);
}

void LeaveExpeditionWidget::Construct(IExpeditionProgress& expeditionProgress,
                                      ISceneService& sceneService) {
    expeditionProgress_ = &expeditionProgress;
    // The ready callback may come after this widget is gone, so it goes through a Ref and not
    // through this.
    const engine::Ref<LeaveExpeditionWidget> self(this);
    Scene::Ready([self] {
        if (LeaveExpeditionWidget* widget = self.Get()) {
            widget->Subscribe();
        }
    });
    sceneChangeSubscription_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { Unsubscribe(); });
}

void LeaveExpeditionWidget::Subscribe() {
    if (Button* button = completeExpeditionButton.Get()) {
        clickSubscription_ = engine::ScopedSubscription(button->OnClick, [this] { HandleClick(); });
    }
    IUIManager* ui = GetUIManager();
    auto* result = ui != nullptr ? ui->GetDialog<ExpeditionResultDialog>() : nullptr;
    // Without a result dialog only the click is wired, and HandleClick then opens nothing.
    if (result == nullptr) {
        return;
    }
    resultOpenSubscription_ =
        engine::ScopedSubscription(result->OnBeforeOpen, [this] { BeforeResultOpen(); });
    resultCloseSubscription_ =
        engine::ScopedSubscription(result->OnBeforeClose, [this] { BeforeResultClose(); });
}

void LeaveExpeditionWidget::Unsubscribe() {
    clickSubscription_.Reset();
    resultOpenSubscription_.Reset();
    resultCloseSubscription_.Reset();
    sceneChangeSubscription_.Reset();
}

void LeaveExpeditionWidget::Show() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0.0F);
    }
    // HandleClick may have switched the button off. A completed run gets it back here, still
    // unseen at alpha 0.
    if (expeditionProgress_ != nullptr && expeditionProgress_->IsExpeditionCompleted()) {
        SetButtonVisible(true);
    }
}

void LeaveExpeditionWidget::Hide() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(1.0F);
    }
}

void LeaveExpeditionWidget::HandleClick() {
    // The button is hidden before the result opens, so that the handlers of that opening can
    // switch it on again for a completed run. The other order would undo them.
    if (doDisableOnClick) {
        SetButtonVisible(false);
    }
    IUIManager* ui = GetUIManager();
    if (auto* result = ui != nullptr ? ui->GetDialog<ExpeditionResultDialog>() : nullptr) {
        result->Open();
    }
}

void LeaveExpeditionWidget::BeforeResultOpen() {
    SetPauseDialogVisible(false);
    Show();
}

void LeaveExpeditionWidget::BeforeResultClose() {
    Hide();
    SetPauseDialogVisible(true);
    // Checked again on closing, since the player may stay in the level and need the button to
    // return to the result.
    if (expeditionProgress_ != nullptr && expeditionProgress_->IsExpeditionCompleted()) {
        SetButtonVisible(true);
    }
}

void LeaveExpeditionWidget::SetButtonVisible(bool visible) {
    if (Button* button = completeExpeditionButton.Get()) {
        button->gameObject()->SetActive(visible);
    }
}

// Changes visibility only; the pause dialog is neither opened nor closed here.
void LeaveExpeditionWidget::SetPauseDialogVisible(bool visible) {
    IUIManager* ui = GetUIManager();
    if (auto* pause = ui != nullptr ? ui->GetDialog<ExpeditionPauseDialog>() : nullptr) {
        pause->SetVisible(visible);
    }
}

}  // namespace game
