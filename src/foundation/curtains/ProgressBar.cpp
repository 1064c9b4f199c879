/*
 * Clamps and stores the value, then passes it to the fill image and the change event.
 */
#include "foundation/curtains/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kSmallestChange = 0.001F;

}  // namespace

void ProgressBar::DirectValue(float newValue) {
    const float clamped = std::clamp(newValue, 0.0F, 1.0F);
    // The first call always passes, so even 0 reaches the image and the listeners.
    if (set_ && std::fabs(clamped - value_) <= kSmallestChange) {
        return;
    }
    set_ = true;
    value_ = clamped;
    if (engine::Image* image = fill.Get()) {
        image->SetFillAmount(value_);
    }
    OnProgressChange.Raise(value_, true);
}

}  // namespace game
