#include "ui/controls/Toggle.h"

namespace game {

void Toggle::Describe(engine::Schema<Toggle>& s) {
    s.Field("onStateObjects", &Toggle::onStateObjects);
    s.Field("offStateObjects", &Toggle::offStateObjects);
}

void Toggle::OnEnable() {
    engine::Toggle::OnEnable();
    valueChanged_ =
        engine::ScopedSubscription(OnValueChanged, [this](bool isOn) { ShowState(isOn); });
}

void Toggle::OnDisable() {
    engine::Toggle::OnDisable();
    valueChanged_.Reset();
}

void Toggle::MirrorState(bool isOn) {
    SetIsOnWithoutNotify(isOn);
    ShowState(isOn);
}

void Toggle::ShowState(bool isOn) {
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
