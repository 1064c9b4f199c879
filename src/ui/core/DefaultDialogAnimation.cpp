/*
 * Opens and closes a dialog by running its canvas group's alpha between 0 and 1, with both
 * directions sharing Fade. The tween handles are kept so that destruction can stop whatever is
 * still running or waiting out its delay. Init must have found the canvas group before a fade can
 * play.
 */
#include "ui/core/DefaultDialogAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace game {

void DefaultDialogAnimation::Describe(engine::Schema<DefaultDialogAnimation>& s) {
    s.Field("closeDuration", &DefaultDialogAnimation::closeDuration);
    s.Field("openDuration", &DefaultDialogAnimation::openDuration);
    s.Field("openDelay", &DefaultDialogAnimation::openDelay);
    s.Field("closeDelay", &DefaultDialogAnimation::closeDelay);
}

void DefaultDialogAnimation::Init() {
    canvasGroup_ = GetComponent<engine::CanvasGroup>();
}

void DefaultDialogAnimation::PlayOpenAnimation(Callback onComplete) {
    Fade(0.0f, 1.0f, openDuration, openDelay, std::move(onComplete));
}

void DefaultDialogAnimation::PlayCloseAnimation(Callback onComplete) {
    Fade(1.0f, 0.0f, closeDuration, closeDelay, std::move(onComplete));
}

void DefaultDialogAnimation::Fade(float from, float to, float duration, float delay,
                                  Callback onComplete) {
    if (canvasGroup_ == nullptr) {
        engine::log::Error("[DefaultDialogAnimation] " + Name() + " has no canvas group");
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Applied at once, not after the delay, so an opening dialog stays invisible while it waits. A
    // fade that interrupts another also starts from here: reopening at alpha 0.4 jumps to 0 first.
    canvasGroup_->SetAlpha(from);
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(canvasGroup_));
    // Drops the handles of finished and killed fades, so the list does not grow with each opening
    // and closing.
    std::erase_if(tweenGroup_, [](const engine::Tween& tween) { return !tween.IsActive(); });
    tweenGroup_.push_back(engine::DoFade(*canvasGroup_, to, duration)
                              .SetDelay(delay)
                              .SetEase(engine::Ease::InSine)
                              .SetUpdate(true)
                              .OnComplete([onComplete = std::move(onComplete)] {
                                  if (onComplete) {
                                      onComplete();
                                  }
                              }));
}

void DefaultDialogAnimation::OnDestroy() {
    // Without completion, so no caller's callback runs in the middle of the destruction.
    for (engine::Tween& tween : tweenGroup_) {
        tween.Kill(false);
    }
    tweenGroup_.clear();
}

}  // namespace game
