/*
 * Turns a tap into a tween of the slider's value, and flips the stored state only when that tween
 * completes in FinishSlide.
 */
#include "ui/controls/ToggleSlider.h"

#include "engine/ui/RectTransform.h"
#include "foundation/utils/FadeExtensions.h"

namespace game {

void ToggleSlider::Describe(engine::Schema<ToggleSlider>& s) {
    // The knob's fill, stretched to the value as it slides.
    s.Field("fillRect", static_cast<engine::Ref<engine::RectTransform> ToggleSlider::*>(
                            &engine::Slider::fillRect));
    s.Field("toggleDuration", &ToggleSlider::toggleDuration);
    s.Field("toggleTweenEase", &ToggleSlider::toggleTweenEase);
}

void ToggleSlider::SetState(bool on) {
    toggled_ = on;
    SetValueWithoutNotify(on ? 1.0f : 0.0f);
}

void ToggleSlider::OnPointerClick(engine::PointerEventData& eventData) {
    (void)eventData;
    if (toggleTween_.IsActive()) {
        return;
    }
    // toggled_ still holds the old state here, so the target is the opposite end. The link to
    // Watch ties the tween to this object's lifetime, as its callbacks capture this.
    toggleTween_ = Extensions::DoFloat(Value(), toggled_ ? 0.0f : 1.0f, toggleDuration,
                                       [this](float value) { SetValueWithoutNotify(value); })
                       .SetEase(toggleTweenEase)
                       .SetUpdate(true)
                       .SetLink(Watch())
                       .OnComplete([this] { FinishSlide(); });
}

void ToggleSlider::FinishSlide() {
    // The handle is cleared first, so listeners of the event below find IsSliding false and a new
    // tap can start.
    toggleTween_ = {};
    toggled_ = !toggled_;
    // Written from the flag, so knob and state agree even if SetState ran during the slide.
    SetValueWithoutNotify(toggled_ ? 1.0f : 0.0f);
    OnValueChanged.Raise(toggled_);
}

}  // namespace game
