/*
 * Places a floating widget over its target in UI space and fades it through its canvas group.
 * Tracking first runs the base class, then moves the widget and asks for a fade in or out; a
 * remembered visibility flag lets only a change start a tween.
 */
#include "hub/FadingFloatingWidget.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace game {

void FadingFloatingWidget::ProcessTargetTracking(engine::Transform& target) {
    BaseFloatingExpandingWidget::ProcessTargetTracking(target);
    IUIManager* ui = UIManager();
    if (ui == nullptr) {
        return;
    }
    // The offset is added in world space, before the conversion to UI space.
    const engine::Vector3 above(0.0f, yOffset, 0.0f);
    const UiSpacePosition place = ui->ConvertWorldToUISpace(target.Position() + above);
    if (place.onScreen && CanBeShown() && MayShowNow()) {
        engine::Transform& self = rectTransform ? *rectTransform : *transform();
        const engine::Transform* followed = FollowTransform();
        // The target decides whether to show, but a followed transform, if there is one, decides
        // where.
        self.SetPosition(followed != nullptr
                             ? ui->ConvertWorldToUISpace(followed->Position() + above).uiPosition
                             : place.uiPosition);
        Fade(true);
    } else {
        Fade(false);
    }
    // Faded out it is not there for the player: no tap may reach its button at its old place.
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetBlocksRaycasts(visible_ && Opened());
    }
}

void FadingFloatingWidget::Awake() {
    BaseFloatingExpandingWidget::Awake();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0.0f);
    }
}

void FadingFloatingWidget::Fade(bool in) {
    if (visible_ == in) {
        return;
    }
    // Set before the group check, so Visible() is right even without a canvas group.
    visible_ = in;
    engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) {
        return;
    }
    // Ends a fade still running on this group, or two tweens would write its alpha at once.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(group));
    fadeTween_ = engine::DoFade(*group, in ? 1.0f : 0.0f, FADE_SECONDS)
                     .SetEase(engine::Ease::OutSine)
                     .SetLink(Watch());
}

void FadingFloatingWidget::OnDestroy() {
    fadeTween_.Kill();
    BaseFloatingExpandingWidget::OnDestroy();
}

}  // namespace game
