#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// An on/off switch flipped by a click while interactable. OnValueChanged is raised only when
// the value really changes, and never by SetIsOnWithoutNotify.
class Toggle : public Component, public IPointerClickHandler {
public:
    bool interactable = true;
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    bool isOn_ = false;
};

}  // namespace engine
