#pragma once

#include "engine/tasks/Task.h"

namespace game {

// The boot screen: a progress bar moving towards the milestones the flow sets, and hints.
class ILoadingProgressCurtain {
public:
    virtual ~ILoadingProgressCurtain() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Moves the bar towards value at 1/duration per second; a duration at or below 0 jumps.
    virtual void SetProgress(float value, float duration) = 0;
    // Fills the bar, then hides once delay real seconds have passed.
    virtual engine::Task<void> HideWithDelay(float delay) = 0;
};

}  // namespace game
