/*
 * Settles one steering direction per Tick, from the movement axes or the joystick, and publishes
 * it. Toggling, losing focus and finding no joystick zero the direction; the first two also
 * release the stick, since the next Tick would otherwise read its old deflection back.
 */
#include "ui/input/InputService.h"

#include "engine/input/Input.h"
#include "foundation/frame/FocusListener.h"
#include "ui/input/JoystickDialog.h"

namespace game {

InputService::InputService(UIManagerProvider& uiManagerProvider)
    : uiManagerProvider_(uiManagerProvider),
      focus_(FocusListener::OnApplicationFocused(), [this](bool focused) {
          if (!focused) {
              ResetInput();
          }
      }) {}

bool InputService::InputExists() const {
    return inputDirection_ != engine::Vector2::zero;
}

void InputService::Toggle(bool value) {
    enabled_ = value;
    if (FloatingJoystick* joystick = FindJoystick()) {
        joystick->gameObject()->SetActive(value);
    }
    onInputToggle_.Raise(value);
    // Runs for switching on as well as off, so steering restarts from zero either way.
    ResetInput();
}

void InputService::ResetInput() {
    if (FloatingJoystick* joystick = FindJoystick()) {
        joystick->OnPointerUp();
    }
    inputDirection_ = engine::Vector2::zero;
}

bool InputService::IsTapReceived() const {
    return engine::Input::PointerDown();
}

bool InputService::IsTapHeld() const {
    return engine::Input::PointerHeld();
}

bool InputService::IsTapReleased() const {
    return engine::Input::PointerUp();
}

void InputService::Tick() {
    FloatingJoystick* joystick = enabled_ ? FindJoystick() : nullptr;
    if (joystick == nullptr) {
        // Nothing is read on this path, so the direction event stays silent and inputChanged_
        // keeps its value.
        inputDirection_ = engine::Vector2::zero;
        return;
    }
    const engine::Vector2 axes(engine::Input::GetAxisRaw("Horizontal"),
                               engine::Input::GetAxisRaw("Vertical"));
    // The axes replace the stick and are not added to it: axes of (0, 1) with the stick at (0.6,
    // 0.8) give (0, 1).
    inputDirection_ = axes.x != 0.0F || axes.y != 0.0F ? axes : joystick->Direction();
    onInputDirectionChanged_.Raise(inputDirection_);
    if (InputExists()) {
        inputChanged_ = true;
    }
}

FloatingJoystick* InputService::FindJoystick() {
    // A destroyed joystick fails this test, which sends the search to the dialog that is there
    // now.
    if (!floatingJoystick_) {
        IUIManager* uiManager = uiManagerProvider_.UIManager;
        auto* dialog = uiManager != nullptr ? uiManager->GetDialog<JoystickDialog>() : nullptr;
        floatingJoystick_ = dialog != nullptr ? dialog->FloatingJoystick() : nullptr;
    }
    return floatingJoystick_.Get();
}

}  // namespace game
