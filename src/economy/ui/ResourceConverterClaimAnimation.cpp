/*
 * Runs the expand and collapse of a converter panel as a group of parallel tweens kept in one
 * list. Open() and Close() animate the same scales, fade and width, so each first kills what is
 * still running and then fills the list anew. Open() resets the scales and the width to their
 * closed values before animating; Close() sets no start values. Parts that are not assigned are
 * skipped.
 */
#include "economy/ui/ResourceConverterClaimAnimation.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace game {

void ResourceConverterClaimAnimation::Describe(engine::Schema<ResourceConverterClaimAnimation>& s) {
    using A = ResourceConverterClaimAnimation;
    s.Field("popupOpenedWidth", &A::popupOpenedWidth);
    s.Field("popupClosedWidth", &A::popupClosedWidth);
    s.Field("claimButtonOpenCurve", &A::claimButtonOpenCurve);
    s.Field("widgetExpandOpenCurve", &A::widgetExpandOpenCurve);
    s.Field("claimButtonOpenDelay", &A::claimButtonOpenDelay);
    s.Field("claimButtonOpenDuration", &A::claimButtonOpenDuration);
    s.Field("widgetExpandOpenDuration", &A::widgetExpandOpenDuration);
    s.Field("upgradeInfo", &A::upgradeInfo);
    s.Field("infoRect", &A::infoRect);
    s.Field("timerRectTransform", &A::timerRectTransform);
    s.Field("actionBtnTextRectTransform", &A::actionBtnTextRectTransform);
    s.Field("highlightImage", &A::highlightImage);
}

// Without this, a quick close after an open would leave two sets of tweens pulling the same parts
// towards different ends. The list is cleared too, so it holds only the latest run.
void ResourceConverterClaimAnimation::KillTweens() {
    for (engine::Tween& tween : tweens_) {
        tween.Kill();
    }
    tweens_.clear();
}

// Sets the width at once and keeps the panel's height.
void ResourceConverterClaimAnimation::SetWidth(float width) {
    if (engine::RectTransform* panel = upgradeInfo.Get()) {
        panel->SetSizeDelta({width, panel->SizeDelta().y});
    }
}

// Dereferences upgradeInfo unchecked, so callers test it first. The easing is left to them,
// because opening uses a curve and closing a fixed ease.
engine::Tween ResourceConverterClaimAnimation::Widen(float width, float duration) {
    engine::RectTransform& panel = *upgradeInfo;
    return engine::DoSizeDelta(panel, {width, panel.SizeDelta().y}, duration).SetLink(Watch());
}

void ResourceConverterClaimAnimation::Open() {
    KillTweens();
    // With an expand of 0.5 s and a delay of 0.1 s, the timer and the button text grow from 0.1 s
    // to 0.35 s, ending before the panel is fully wide.
    const float halfExpand = widgetExpandOpenDuration / 2.0F;
    for (const engine::Ref<engine::RectTransform>& part :
         {timerRectTransform, actionBtnTextRectTransform}) {
        if (engine::RectTransform* live = part.Get()) {
            // Set at once, not by the tween, so the part is hidden during the delay as well.
            live->SetLocalScale(engine::Vector3::zero);
            tweens_.push_back(engine::DoScale(*live, engine::Vector3::one, halfExpand)
                                  .SetDelay(claimButtonOpenDelay)
                                  .SetEase(engine::Ease::OutSine)
                                  .SetLink(Watch()));
        }
    }
    if (engine::RectTransform* info = infoRect.Get()) {
        info->SetLocalScale(engine::Vector3::zero);
        tweens_.push_back(engine::DoScale(*info, engine::Vector3::one, claimButtonOpenDuration)
                              .SetDelay(claimButtonOpenDelay)
                              .SetEase(claimButtonOpenCurve)
                              .SetLink(Watch()));
    }
    if (engine::Image* highlight = highlightImage.Get()) {
        tweens_.push_back(engine::DoFade(*highlight, 0.0F, halfExpand)
                              .SetEase(engine::Ease::OutSine)
                              .SetLink(Watch()));
    }
    if (upgradeInfo) {
        // Starts from the closed width even if the panel is still wide from an earlier run, so the
        // second opening of a batch is visible too.
        SetWidth(static_cast<float>(popupClosedWidth));
        tweens_.push_back(Widen(static_cast<float>(popupOpenedWidth), widgetExpandOpenDuration)
                              .SetEase(widgetExpandOpenCurve));
    }
}

void ResourceConverterClaimAnimation::Close() {
    KillTweens();
    for (const engine::Ref<engine::RectTransform>& part :
         {timerRectTransform, actionBtnTextRectTransform, infoRect}) {
        if (engine::RectTransform* live = part.Get()) {
            // Contents shrink in 0.125 s while the panel takes 0.25 s, so they are gone when half
            // of the narrowing time has passed.
            tweens_.push_back(engine::DoScale(*live, engine::Vector3::zero, CLOSE_DURATION)
                                  .SetEase(engine::Ease::OutSine)
                                  .SetLink(Watch()));
        }
    }
    if (engine::Image* highlight = highlightImage.Get()) {
        tweens_.push_back(engine::DoFade(*highlight, 1.0F, CLOSE_DURATION)
                              .SetEase(engine::Ease::OutSine)
                              .SetLink(Watch()));
    }
    if (upgradeInfo) {
        tweens_.push_back(Widen(static_cast<float>(popupClosedWidth), NARROW_DURATION)
                              .SetEase(engine::Ease::OutSine));
    }
}

}  // namespace game
