/*
 * Runs the press and release scaling as two tweens on the button's rectangle, each remembered in a
 * handle that serves as its busy flag. Starting one first settles the other, and the end of either
 * clears both handles before the caller's callback runs, so that callback may start a new press or
 * release. Init must come first: without the rectangle, presses and releases return without
 * running their callbacks.
 */
#include "ui/core/DefaultButtonAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/audiofx/ISounds.h"

namespace game {

void DefaultButtonAnimation::Describe(engine::Schema<DefaultButtonAnimation>& s) {
    s.Field("scaleDownDuration", &DefaultButtonAnimation::scaleDownDuration);
    s.Field("scaleUpDuration", &DefaultButtonAnimation::scaleUpDuration);
    s.Field("clickSoundOverrideSE", &DefaultButtonAnimation::clickSoundOverrideSE);
    s.Field("scaleFactor", &DefaultButtonAnimation::scaleFactor);
    s.Field("originalScale", &DefaultButtonAnimation::originalScale);
    s.Field("blockedAlpha", &DefaultButtonAnimation::blockedAlpha);
}

void DefaultButtonAnimationNoCanvasGroup::Describe(
    engine::Schema<DefaultButtonAnimationNoCanvasGroup>& s) {
    s.Base<DefaultButtonAnimation>();
}

void DefaultButtonAnimation::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &DefaultButtonAnimation::Construct);
}

void DefaultButtonAnimation::Construct(ISounds& sounds) {
    sounds_ = &sounds;
}

void DefaultButtonAnimation::Init(Button&) {
    rectTransform_ = dynamic_cast<engine::RectTransform*>(transform());
    canvasGroup_ = UsesCanvasGroup() ? GetComponent<engine::CanvasGroup>() : nullptr;
}

void DefaultButtonAnimation::FinishRectTweens() const {
    // The `true` asks for completion, so the tweens jump to their end values and their completion
    // callbacks run inside this call.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(rectTransform_),
                                               true);
}

std::function<void()> DefaultButtonAnimation::ForgetTweensThen(Callback callback) {
    // The watch is tested before any member is touched, because the tween can outlive this
    // component.
    return [this, watch = Watch(), callback = std::move(callback)] {
        if (watch.Expired()) {
            return;
        }
        pressAnimationTween_ = {};
        unpressAnimationTween_ = {};
        if (callback) {
            callback();
        }
    };
}

void DefaultButtonAnimation::PressAnimation(Callback callback) {
    if (rectTransform_ == nullptr || pressAnimationTween_.IsActive()) {
        return;
    }
    // Has to precede the assignment below: completing a running release clears both handles, which
    // would wipe the new press tween's handle.
    FinishRectTweens();
    pressAnimationTween_ =
        engine::DoScale(*rectTransform_, originalScale * scaleFactor, scaleDownDuration)
            .SetUpdate(true)
            .OnComplete(ForgetTweensThen(std::move(callback)));
}

void DefaultButtonAnimation::ReleaseAnimation(Callback callback) {
    // Button calls this twice when a press ends, once for the up and once for the exit that
    // follows. The running tween turns the second call away, so the click sound plays once; the
    // callback of a refused call is dropped.
    if (rectTransform_ == nullptr || rectTransform_->LocalScale() == originalScale ||
        unpressAnimationTween_.IsActive()) {
        return;
    }
    // Killed without completion before the rectangle's tweens are finished, or the next call would
    // complete the press and run its callback. The scale stays where it was, so a press stopped at
    // 0.95 grows back from 0.95.
    pressAnimationTween_.Kill(false);
    FinishRectTweens();
    unpressAnimationTween_ = engine::DoScale(*rectTransform_, originalScale, scaleUpDuration)
                                 .SetUpdate(true)
                                 .OnComplete(ForgetTweensThen(std::move(callback)));
    PlayClickSound();
}

void DefaultButtonAnimation::PlayClickSound() const {
    if (sounds_ != nullptr) {
        sounds_->Play2D(clickSoundOverrideSE.empty() ? sounds_->Events().buttonClickSE
                                                     : clickSoundOverrideSE);
    }
}

void DefaultButtonAnimation::SetInteractable(bool interactable) {
    // Null when the object has no canvas group or the variant declines it; interactability then
    // has no visible effect.
    if (canvasGroup_ == nullptr) {
        return;
    }
    canvasGroup_->SetInteractable(interactable);
    canvasGroup_->SetBlocksRaycasts(interactable);
    canvasGroup_->SetAlpha(interactable ? 1.0f : blockedAlpha);
}

}  // namespace game
