#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace game {

// Clicks as soon as the pointer goes down on it; no release needed.
class ButtonClickOnPointerDown : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Event<> OnClick;

    virtual void ClickPerformed() { OnClick.Raise(); }
    void ForceClick() { ClickPerformed(); }
    void OnPointerDown(engine::PointerEventData&) override { ClickPerformed(); }
};

}  // namespace game
