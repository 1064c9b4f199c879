/*
 * Places the widget above a tracked target and fades it by whether that point is on screen.
 * Construct starts it at zero alpha, matching a false visible_; each tracking call then moves it
 * and passes the on-screen flag to Fade, which starts a tween only when the flag changes.
 */
#include "items/EnhancerFloatingExpandingWidget.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/ISceneService.h"
#include "items/enhancer/EnhancerDialog.h"

namespace game {
namespace {

constexpr float kFadeDuration = 0.15f;

}  // namespace

void EnhancerFloatingExpandingWidget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &EnhancerFloatingExpandingWidget::Construct);
}

void EnhancerFloatingExpandingWidget::Construct(ITimeService& timeService,
                                                ISceneService& sceneService,
                                                IUIManager& uiManager) {
    ConstructBase(timeService, sceneService, uiManager);
    // Hidden until its target is first seen on screen.
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0.0f);
    }
}

void EnhancerFloatingExpandingWidget::OnActionClicked() {
    if (IUIManager* ui = UIManager()) {
        ui->OpenDialog<EnhancerDialog>();
    }
}

// The offset is added in world space before the conversion. Off screen the position is left alone,
// so the widget fades out where it last stood instead of jumping.
void EnhancerFloatingExpandingWidget::ProcessTargetTracking(engine::Transform& target) {
    BaseFloatingExpandingWidget::ProcessTargetTracking(target);
    IUIManager* ui = UIManager();
    if (ui == nullptr) {
        return;
    }
    const UiSpacePosition place =
        ui->ConvertWorldToUISpace(target.Position() + engine::Vector3(0.0f, yOffset, 0.0f));
    if (place.onScreen) {
        (rectTransform ? *rectTransform : *transform()).SetPosition(place.uiPosition);
    }
    Fade(place.onScreen);
}

// Tracking may ask for the same state repeatedly; the early return keeps a running fade from
// restarting each time.
void EnhancerFloatingExpandingWidget::Fade(bool in) {
    if (visible_ == in) {
        return;
    }
    visible_ = in;
    engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) {
        return;
    }
    // Ends a fade still running the other way, so two tweens never drive one alpha.
    engine::TweenManager::Current().KillTarget(group);
    fadeTween_ =
        engine::DoFade(*group, in ? 1.0f : 0.0f, kFadeDuration).SetEase(engine::Ease::OutSine);
}

void EnhancerFloatingExpandingWidget::OnDestroy() {
    // Stopped before the base teardown, so the tween doesn't outlive the widget.
    fadeTween_.Kill();
    BaseFloatingExpandingWidget::OnDestroy();
}

}  // namespace game
