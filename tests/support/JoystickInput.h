/*
 * Reports as input whatever direction the test has stored, with input permanently enabled and no
 * taps. Setting or resetting the direction raises nothing, so a test whose listeners wait for the
 * change event raises `changed` itself.
 */
#pragma once

#include "engine/core/Event.h"
#include "ui/input/IInputService.h"

namespace test_support {

// The input service with a joystick the test holds or releases.
class JoystickInput : public game::IInputService {
public:
    engine::Event<bool>& OnInputToggle() override { return toggled; }
    // Derived from the direction, so the two cannot disagree: a zero vector means the joystick is
    // released.
    bool InputExists() const override { return direction != engine::Vector2{}; }
    engine::Vector2 InputDirection() const override { return direction; }
    bool Enabled() const override { return true; }
    bool InputChanged() const override { return false; }
    void SetInputChanged(bool) override {}
    void Toggle(bool) override {}
    void ResetInput() override { direction = {}; }
    bool IsTapReceived() const override { return false; }
    bool IsTapHeld() const override { return false; }
    bool IsTapReleased() const override { return false; }
    engine::Event<engine::Vector2>& OnInputDirectionChanged() override { return changed; }

    engine::Vector2 direction;
    engine::Event<bool> toggled;
    engine::Event<engine::Vector2> changed;
};

}  // namespace test_support
