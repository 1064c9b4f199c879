/*
 * Shows a fraction by moving one horizontal anchor of the fill rectangle. Both setters pass
 * through Accept, which filters and stores the value; SetValue then starts a tween and DirectValue
 * places the anchor at once. The fill rectangle is also the tween target, so a new change first
 * ends the running animation.
 */
#include "ui/controls/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"

namespace game {

void ProgressBar::Describe(engine::Schema<ProgressBar>& s) {
    s.Implements<IProgressBar>();
    s.Field("fillDuration", &ProgressBar::fillDuration);
    s.Field("ease", &ProgressBar::ease);
    s.Field("delay", &ProgressBar::delay);
    s.Field("reverse", &ProgressBar::reverse);
    s.Field("fillImage", &ProgressBar::fillImage);
    s.Field("stripesImages", &ProgressBar::stripesImages);
    s.Field("fill", &ProgressBar::fill);
}

bool ProgressBar::Accept(float value) {
    // The first value passes whatever it is, so an initial 0 still places the anchor and raises
    // the event.
    if (initialValueChange_ && std::fabs(value - value_) <= kSmallestChange) {
        return false;
    }
    initialValueChange_ = true;
    value_ = std::clamp(value, 0.0F, 1.0F);
    return true;
}

void ProgressBar::SetValue(float value) {
    if (!Accept(value)) {
        return;
    }
    AnimateTo(value_);
    // Raised as the animation starts, with the final fraction; the anchor gets there later.
    OnProgressChange.Raise(value_, false);
}

void ProgressBar::DirectValue(float value) {
    if (!Accept(value)) {
        return;
    }
    if (engine::RectTransform* rect = fill.Get()) {
        // A running tween would overwrite the anchor placed below on its next step.
        engine::TweenManager::Current().KillTarget(rect);
    }
    PlaceAnchor(value_);
    OnProgressChange.Raise(value_, true);
}

void ProgressBar::PlaceAnchor(float fraction) {
    engine::RectTransform* rect = fill.Get();
    if (rect == nullptr) {
        return;
    }
    if (reverse) {
        // With the right anchor at 1, a fraction of 0.3 puts the left one at 0.7 and leaves 0.3 of
        // the width filled.
        rect->SetAnchorMin({1.0F - fraction, rect->AnchorMin().y});
    } else {
        rect->SetAnchorMax({fraction, rect->AnchorMax().y});
    }
}

void ProgressBar::AnimateTo(float fraction) {
    engine::RectTransform* rect = fill.Get();
    if (rect == nullptr) {
        return;
    }
    auto& tweens = engine::TweenManager::Current();
    tweens.KillTarget(rect);
    const float target = reverse ? 1.0F - fraction : fraction;
    // The tween may outlast the rectangle, so its callbacks look it up through a handle at each
    // step.
    const engine::Ref<engine::RectTransform> handle(rect);
    const bool moveLeft = reverse;
    engine::Tween tween = tweens.To<float>(
        [handle, moveLeft] {
            const engine::RectTransform* r = handle.Get();
            return r == nullptr ? 0.0F : (moveLeft ? r->AnchorMin().x : r->AnchorMax().x);
        },
        [handle, moveLeft](const float& x) {
            if (engine::RectTransform* r = handle.Get()) {
                if (moveLeft) {
                    r->SetAnchorMin({x, r->AnchorMin().y});
                } else {
                    r->SetAnchorMax({x, r->AnchorMax().y});
                }
            }
        },
        target, fillDuration);
    // The target set here is what KillTarget finds the tween by.
    tween.SetTarget(*rect).SetDelay(delay).SetUpdate(true);
    if (ease.Length() > 0) {
        tween.SetEase(ease);
    }
    // IsFilled reads the right anchor, which a reversed bar does not move, so a reversed bar
    // raises no filled event.
    if (!reverse) {
        tween.OnComplete([self = engine::Ref<ProgressBar>(this)] {
            if (ProgressBar* bar = self.Get(); bar != nullptr && bar->IsFilled()) {
                bar->OnProgressFilled.Raise();
            }
        });
    }
}

void ProgressBar::SetBarColor(const engine::Color& color) {
    if (engine::Image* image = fillImage.Get()) {
        image->SetColor(color);
    }
    for (const engine::Ref<engine::Image>& stripe : stripesImages) {
        if (engine::Image* image = stripe.Get()) {
            image->SetColor(color);
        }
    }
}

bool ProgressBar::IsFilled() const {
    const engine::RectTransform* rect = fill.Get();
    // Tells what is on screen, not the stored value: during an animation toward 1 it stays false
    // until the anchor reaches 0.99.
    return rect != nullptr && rect->AnchorMax().x >= kFilledAnchor;
}

void ProgressBar::OnDestroy() {
    if (engine::RectTransform* rect = fill.Get()) {
        engine::TweenManager::Current().KillTarget(rect);
    }
}

}  // namespace game
