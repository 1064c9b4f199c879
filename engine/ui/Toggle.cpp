/*
 * Flips the switch on an accepted left click, storing the new state before raising the event so
 * that handlers read the current value.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) {
        return;
    }
    isOn_ = value;
    OnValueChanged.Raise(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !interactable ||
        !CanvasGroup::AllowsInteraction(*gameObject())) {
        return;
    }
    SetIsOn(!isOn_);
}

}  // namespace engine
