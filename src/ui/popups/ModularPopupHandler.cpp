/*
 * Gives popup handlers access to the display, bridge, popup and primary button of their own
 * object. Components are looked up on each call and nothing is cached, so the result reflects the
 * object at that moment. Popup and PrimaryButton log what is missing, while ShowPopup and
 * HidePopup skip it silently.
 */
#include "ui/popups/ModularPopupHandler.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/popups/ModularPopupBase.h"
#include "ui/popups/ModularPopupBridge.h"
#include "ui/popups/ModularPopupDisplay.h"

namespace game {

ModularPopupDisplay* ModularPopupHandler::Display() const {
    return gameObject()->GetComponent<ModularPopupDisplay>();
}

ModularPopupBridge* ModularPopupHandler::Bridge() const {
    return gameObject()->GetComponent<ModularPopupBridge>();
}

// A missing display and a display whose popup could not be made give the same message and the same
// nullptr.
ModularPopupBase* ModularPopupHandler::Popup(const char* handler) const {
    const ModularPopupDisplay* display = Display();
    ModularPopupBase* popup = display != nullptr ? display->ModularPopup() : nullptr;
    if (popup == nullptr) {
        engine::log::Error(std::string("[") + handler + "] " + gameObject()->Name() +
                           " has no popup display with a popup before it; it does nothing");
    }
    return popup;
}

Button* ModularPopupHandler::PrimaryButton(const char* handler) const {
    const ModularPopupBridge* bridge = Bridge();
    // The popup is checked before the bridge, so an object lacking both logs only the missing
    // popup.
    if (Popup(handler) == nullptr) {
        return nullptr;
    }
    if (bridge == nullptr) {
        engine::log::Error(std::string("[") + handler + "] " + gameObject()->Name() +
                           " has no popup bridge; it does nothing");
        return nullptr;
    }
    // This can still be nullptr, so callers test the button before they subscribe to it.
    return bridge->GetPrimaryButton();
}

// It does not go through Popup(), which would log an error on each call for an object without a
// popup.
void ModularPopupHandler::ShowPopup() const {
    const ModularPopupDisplay* display = Display();
    if (ModularPopupBase* popup = display != nullptr ? display->ModularPopup() : nullptr) {
        popup->Show();
    }
}

void ModularPopupHandler::HidePopup() const {
    const ModularPopupDisplay* display = Display();
    if (ModularPopupBase* popup = display != nullptr ? display->ModularPopup() : nullptr) {
        popup->Hide();
    }
}

}  // namespace game
