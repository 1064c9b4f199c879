#pragma once

namespace game {

// The circle on the ground that shows a weapon's reach.
class IRangeIndicator {
public:
    virtual ~IRangeIndicator() = default;
    // 0 hides the circle.
    virtual void SetRange(float range) = 0;
};

}  // namespace game
