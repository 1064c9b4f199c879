/*
 * Moves an image's fill to a new value, either by tween in SetValue or at once in DirectValue.
 * Both first kill the tween already running on the image, so only one writer drives the fill.
 */
#include "ui/controls/FillProgressBar.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace game {

void FillProgressBar::Describe(engine::Schema<FillProgressBar>& s) {
    s.Field("fill", &FillProgressBar::fill);
    s.Field("fillDuration", &FillProgressBar::fillDuration);
    s.Field("ease", &FillProgressBar::ease);
    s.Field("delay", &FillProgressBar::delay);
    s.Field("animation", &FillProgressBar::animation);
    s.Field("fillBarAnimation", &FillProgressBar::fillBarAnimation);
}

void FillProgressBar::SetValue(float value) {
    // The target stays within 0 to 1, so 1.4 animates to a full bar. It is stored even without an
    // image.
    value_ = std::clamp(value, 0.0F, 1.0F);
    progress_ = value;
    engine::Image* image = fill.Get();
    if (image == nullptr) {
        return;
    }
    auto& tweens = engine::TweenManager::Current();
    tweens.KillTarget(image);
    if (engine::AnimationPlayer* player = animation.Get();
        player != nullptr && fillBarAnimation.clip.Get() != nullptr) {
        player->Play(fillBarAnimation);
    }
    // The tween reads and writes through a reference that is tested each time, so an image
    // destroyed midway is skipped.
    const engine::Ref<engine::Image> handle(image);
    engine::Tween tween = tweens.To<float>(
        [handle] { return handle.Get() != nullptr ? handle.Get()->FillAmount() : 0.0F; },
        [this, handle](const float& amount) {
            progress_ = amount;
            if (engine::Image* target = handle.Get()) {
                target->SetFillAmount(amount);
            }
        },
        value_, fillDuration);
    // Setting the target is what lets KillTarget(image) find this tween later.
    tween.SetTarget(*image).SetDelay(delay).SetUpdate(true);
    // A curve without length leaves the tween's default ease in place.
    if (ease.Length() > 0) {
        tween.SetEase(ease);
    }
}

void FillProgressBar::DirectValue(float value) {
    value_ = std::clamp(value, 0.0F, 1.0F);
    progress_ = value;
    if (engine::Image* image = fill.Get()) {
        engine::TweenManager::Current().KillTarget(image);
        image->SetFillAmount(value);
    }
}

// The tween's setter writes to this component, so it must not outlive it.
void FillProgressBar::OnDestroy() {
    if (engine::Image* image = fill.Get()) {
        engine::TweenManager::Current().KillTarget(image);
    }
}

}  // namespace game
