#pragma once

namespace game {

// A bar showing a fraction from 0 to 1, as code below the UI (the loading curtain) drives it.
class IProgressBar {
public:
    virtual ~IProgressBar() = default;
    virtual float Value() const = 0;
    // Jumps to the fraction, limited to 0..1, without animation.
    virtual void DirectValue(float value) = 0;
};

}  // namespace game
