/*
 * Keeps a toggle's value, its two sets of objects and an optional sliding switch in step. While
 * enabled, a value change leads to ShowState, and a report from the switch goes through SetIsOn to
 * take the same path.
 */
#include "ui/controls/Toggle.h"

#include "ui/controls/ToggleSlider.h"

namespace game {

void Toggle::Describe(engine::Schema<Toggle>& s) {
    s.Field("onStateObjects", &Toggle::onStateObjects);
    s.Field("offStateObjects", &Toggle::offStateObjects);
    s.Field("slider", &Toggle::slider);
}

void Toggle::OnEnable() {
    engine::Toggle::OnEnable();
    valueChanged_ =
        engine::ScopedSubscription(OnValueChanged, [this](bool isOn) { ShowState(isOn); });
    if (ToggleSlider* sliding = slider.Get()) {
        sliderChanged_ =
            engine::ScopedSubscription(sliding->OnValueChanged, [this](bool on) { SetIsOn(on); });
    }
}

void Toggle::OnDisable() {
    engine::Toggle::OnDisable();
    valueChanged_.Reset();
    sliderChanged_.Reset();
}

void Toggle::MirrorState(bool isOn) {
    SetIsOnWithoutNotify(isOn);
    // The silent set above does not reach the subscription, so the display is updated by hand.
    ShowState(isOn);
}

void Toggle::ShowState(bool isOn) {
    if (ToggleSlider* sliding = slider.Get()) {
        // SetState raises no event, so the switch does not call back into the toggle.
        sliding->SetState(isOn);
    }
    for (const engine::Ref<engine::GameObject>& object : onStateObjects) {
        if (object) {
            object->SetActive(isOn);
        }
    }
    for (const engine::Ref<engine::GameObject>& object : offStateObjects) {
        if (object) {
            object->SetActive(!isOn);
        }
    }
}

}  // namespace game
