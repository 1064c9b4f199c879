#pragma once

#include <functional>

namespace game {

class Button;

// The look of a button while pressed, released and (not) interactable; a component on the
// button's own object. A callback is run when its animation has run to its end.
class IButtonAnimation {
public:
    using Callback = std::function<void()>;
    virtual ~IButtonAnimation() = default;
    virtual void Init(Button& button) = 0;
    virtual void PressAnimation(Callback callback) = 0;
    virtual void ReleaseAnimation(Callback callback) = 0;
    virtual void SetInteractable(bool interactable) = 0;
};

}  // namespace game
