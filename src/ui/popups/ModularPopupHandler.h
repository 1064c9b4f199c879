#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"

namespace game {

class Button;
class ModularPopupBase;
class ModularPopupBridge;
class ModularPopupDisplay;

// A component that adds one behaviour to the popup of its object. It finds the display and
// the bridge on its own object; the display comes first there, so the popup already exists
// when a handler is injected.
class ModularPopupHandler : public engine::Component, public engine::IInjectable {
protected:
    ModularPopupDisplay* Display() const;
    ModularPopupBridge* Bridge() const;
    // The popup copy; nullptr, logged with the handler's name, when the object has none.
    ModularPopupBase* Popup(const char* handler) const;
    // The popup's primary button through the bridge; nullptr when there is none (the bridge
    // logs a popup kind without one, this logs a missing bridge or display).
    Button* PrimaryButton(const char* handler) const;
    void ShowPopup() const;
    void HidePopup() const;
};

}  // namespace game
