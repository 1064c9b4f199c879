#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Toggle.h"

namespace game {

class ToggleSlider;

// The engine's on/off switch that also shows one set of objects for on and another for off.
// The sets follow value changes only: enabling the toggle leaves them as the scene put them.
// With a sliding switch, the switch takes the taps: the state it reports once its knob arrives
// becomes the toggle's value, and every value the toggle shows is put on the switch at once
// (scene files bind no events, so the toggle names the switch it follows).
class Toggle : public engine::Toggle {
public:
    std::vector<engine::Ref<engine::GameObject>> onStateObjects;  // set in the scene
    std::vector<engine::Ref<engine::GameObject>> offStateObjects;
    engine::Ref<ToggleSlider> slider;  // optional

    static void Describe(engine::Schema<Toggle>& s);
    // Shows a stored value without raising OnValueChanged, so its listeners do not act on it.
    void MirrorState(bool isOn);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState(bool isOn);

    engine::ScopedSubscription valueChanged_;
    engine::ScopedSubscription sliderChanged_;
};

}  // namespace game
