#pragma once

#include <functional>

namespace game {

// An object that turns, one step per call, through a fixed list of headings (a puzzle piece).
class IRotationStepsSequence {
public:
    virtual ~IRotationStepsSequence() = default;
    // Turns to the next step; `onComplete` runs once, when that turn ends.
    virtual void Rotate(std::function<void()> onComplete) = 0;
};

}  // namespace game
