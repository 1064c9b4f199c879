#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"
#include "ui/input/FloatingJoystick.h"

namespace game {

// The dialog that holds the scene's one on-screen joystick.
class JoystickDialog : public Dialog {
public:
    engine::Ref<game::FloatingJoystick> floatingJoystick;  // set in the template

    static void Describe(engine::Schema<JoystickDialog>& s) {
        s.Field("floatingJoystick", &JoystickDialog::floatingJoystick);
    }

    // None when the template has no joystick or it has been destroyed.
    game::FloatingJoystick* FloatingJoystick() const { return floatingJoystick.Get(); }
};

}  // namespace game
