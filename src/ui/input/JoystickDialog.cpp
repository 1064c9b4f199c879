/*
 * Switches the joystick layer between transparent and opaque, and clears player input when the
 * dialog closes. Without a canvas group the switch does nothing, and without a prior Construct the
 * clearing is skipped.
 */
#include "ui/input/JoystickDialog.h"

#include "engine/di/Instantiator.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/input/IInputService.h"

namespace game {

void JoystickDialog::Describe(engine::Schema<JoystickDialog>& s) {
    s.Field("canvasGroup", &JoystickDialog::canvasGroup);
    s.Field("floatingJoystick", &JoystickDialog::floatingJoystick);
}

void JoystickDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &JoystickDialog::Construct);
}

void JoystickDialog::Construct(IInputService& input) {
    input_ = &input;
}

void JoystickDialog::Hide() {
    SetAlpha(0.0f);
}

void JoystickDialog::Show() {
    SetAlpha(1.0f);
}

void JoystickDialog::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
}

void JoystickDialog::BeforeClose() {
    Dialog::BeforeClose();
    if (input_ != nullptr) {
        // Goes through the service and not straight to this dialog's stick, because the service
        // also holds the last direction it read.
        input_->ResetInput();
    }
}

}  // namespace game
