/*
 * Turns a button's press, release and interactable state into visuals: one class scales the button
 * and swaps its sprite, the other only swaps sprites. Init has to come first, since it caches what
 * the later calls work on. Press and release share one helper that replaces the running tween, so
 * the latest request decides the final size.
 */
#include "ui/core/UIButtonAnimation.h"

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/Button.h"

namespace game {

void UIButtonAnimation::Describe(engine::Schema<UIButtonAnimation>& s) {
    s.Field("image", &UIButtonAnimation::image);
    s.Field("defaultSprite", &UIButtonAnimation::defaultSprite);
    s.Field("nonInteractableSprite", &UIButtonAnimation::nonInteractableSprite);
    s.Field("scaleDownDuration", &UIButtonAnimation::scaleDownDuration);
    s.Field("scaleUpDuration", &UIButtonAnimation::scaleUpDuration);
    s.Field("scaleFactor", &UIButtonAnimation::scaleFactor);
}

void UIButtonAnimation::Init(Button&) {
    // Stays null when the transform is not a RectTransform; a press or release then starts no
    // tween and its callback is not run.
    rectTransform_ = dynamic_cast<engine::RectTransform*>(transform());
    canvasGroup_ = GetComponent<engine::CanvasGroup>();
    // This becomes the resting size, so Init belongs at a moment when no press is shrinking the
    // button.
    originalScale_ = transform()->LocalScale();
}

void UIButtonAnimation::ScaleTo(const engine::Vector3& scale, float duration, Callback callback) {
    if (rectTransform_ == nullptr) {
        return;
    }
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(rectTransform_));
    engine::DoScale(*rectTransform_, scale, duration)
        .SetUpdate(true)
        .OnComplete([callback = std::move(callback)] {
            if (callback) {
                callback();
            }
        });
}

void UIButtonAnimation::PressAnimation(Callback callback) {
    // The target is derived from the resting scale, not the current one: from 1 with factor 0.9,
    // repeated presses aim at 0.9 each time and never compound to 0.81.
    ScaleTo(originalScale_ * scaleFactor, scaleDownDuration, std::move(callback));
}

void UIButtonAnimation::ReleaseAnimation(Callback callback) {
    ScaleTo(originalScale_, scaleUpDuration, std::move(callback));
}

void UIButtonAnimation::SetInteractable(bool interactable) {
    if (canvasGroup_ != nullptr) {
        canvasGroup_->SetInteractable(interactable);
    }
    if (engine::Image* target = image.Get()) {
        target->SetSprite((interactable ? defaultSprite : nonInteractableSprite).Shared());
    }
}

void SpriteSwitchButton::Init(Button& button) {
    button_ = &button;
}

void SpriteSwitchButton::SetInteractable(bool interactable) {
    // Before Init, or once the button is gone, this yields null and the call changes nothing.
    Button* button = button_.Get();
    engine::Image* image = button != nullptr ? button->GetImage() : nullptr;
    if (image != nullptr) {
        image->SetSprite(interactable ? enabledSprite : disabledSprite);
    }
}

}  // namespace game
