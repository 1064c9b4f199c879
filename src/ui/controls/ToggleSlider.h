#pragma once

#include "engine/core/Event.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Slider.h"

namespace game {

// A slider used as a switch: a tap slides the knob to the other end on unscaled time and only
// then reports the new state. Taps during a slide are ignored, so a double tap is one change.
// Dragging does not move it: the knob only ever rests at 0 or 1.
class ToggleSlider : public engine::Slider, public engine::IPointerClickHandler {
public:
    float toggleDuration = 0.2f;  // set in the scene
    engine::Ease toggleTweenEase = engine::Ease::InOutQuad;

    engine::Event<bool> OnValueChanged;

    ToggleSlider() { interactable = false; }

    static void Describe(engine::Schema<ToggleSlider>& s);

    // At once, without a slide or an event. A slide under way still flips at its end.
    void SetState(bool on);
    bool Toggled() const { return toggled_; }
    bool IsSliding() const { return toggleTween_.IsActive(); }

    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    void FinishSlide();

    engine::Tween toggleTween_;
    bool toggled_ = false;
};

}  // namespace game
