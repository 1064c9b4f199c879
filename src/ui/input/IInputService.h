#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace game {

// The player's steering direction, read once per frame, and the switch that flows use to
// take player input away and give it back.
class IInputService {
public:
    virtual ~IInputService() = default;

    // Raised by Toggle with the new state.
    virtual engine::Event<bool>& OnInputToggle() = 0;
    // A direction is being given: InputDirection is not the zero vector.
    virtual bool InputExists() const = 0;
    // Components in -1..1, from the joystick or the movement axes.
    virtual engine::Vector2 InputDirection() const = 0;
    virtual bool Enabled() const = 0;
    // Set once any direction has been read; cleared only by whoever writes it.
    virtual bool InputChanged() const = 0;
    virtual void SetInputChanged(bool changed) = 0;
    virtual void Toggle(bool value) = 0;
    // Releases the stick and zeroes the direction without raising anything.
    virtual void ResetInput() = 0;
    // The primary pointer went down this frame / is down / went up this frame.
    virtual bool IsTapReceived() const = 0;
    virtual bool IsTapHeld() const = 0;
    virtual bool IsTapReleased() const = 0;
    // Raised every frame the direction is read, changed or not.
    virtual engine::Event<engine::Vector2>& OnInputDirectionChanged() = 0;
};

}  // namespace game
